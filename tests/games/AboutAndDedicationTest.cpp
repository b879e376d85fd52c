// The About command's hold on the play timers, the two contact blocks, and the
// dedication behind the hidden corner of the main window.

#include <gtest/gtest.h>

#include "content/Credits.h"
#include "tests/support/EngineTestAccess.h"
#include "content/VolumeContent.h"
#include "engine/Engine.h"
#include "games/AboutBox.h"
#include "games/Dedication.h"
#include "tests/support/FakeHost.h"

namespace tavro::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs the About command once with a game in progress and once without. Only the in-game run
// should pause the Game and Points timers around the form and restart them afterwards. In both
// runs the pointer must be the hourglass while the form is up and the default pointer once the
// command returns.
TEST(AboutBox, HoldsThePlayTimersOnlyDuringAGameAndLeavesTheMusic) {
  for (const bool playing : {true, false}) {
    FakeHost host;
    host.logRefreshes = false;
    Engine engine{host, Volume1()};
    host.ClearLog();
    Arrange(engine).session().GameInProgress = playing ? 1 : 0;
    if (playing) engine.StartPlayTimers();
    Cursor whileOpen = Cursor::Default;
    // The form callback fires while the About form is showing, so it samples the pointer at that
    // moment and not after the command ends.
    host.onForm = [&](Form) { whileOpen = engine.model().MousePointer; };
    // The log is cleared a second time so that it starts at the command itself, leaving out the
    // timer starts made during setup.
    host.ClearLog();

    AboutBox(engine, host).Command();

    const Lines expected = playing ? Lines{"timer Game off", "timer Points off", "form AboutForm", "timer Game on",
                                           "timer Points on"}
                                   : Lines{"form AboutForm"};
    EXPECT_EQ(host.log, expected) << playing;
    EXPECT_EQ(whileOpen, Cursor::Hourglass);
    EXPECT_EQ(engine.model().MousePointer, Cursor::Default);
  }
}

// Each block is compared whole: its lines are joined by newlines, with a blank line before the
// telephone line.
TEST(AboutBox, ContactBlocksListNameAddressAndTelephone) {
  EXPECT_EQ(MakerContactBlock(),
            "Pellimar Software\n4187 Lanternfield Road, Suite 12\nCedar Bluff, MO 63999  U.S.A.\n\n"
            "Telephone:  (314) 555-0142");
  EXPECT_EQ(PublisherContactBlock(),
            "The Kestlow Partnership\nOrchard House, 27 Wrenbury Lane\nLittle Haddow, Wessex HD9 4QX\nEngland\n\n"
            "Telephone:  01632 960412");
}

TEST(Dedication, ShowsAtTheThirdClickThenEvery3002nd) {
  FakeHost host;
  Dedication corner(host, "TAVRO");
  std::vector<int> shownAt;
  // Loops to 3 + 2 × 3002 + 10 = 6017 clicks. That covers the third click, the two later showings
  // at 3005 and 6007, and a few clicks past the last. A click is recorded whenever it adds a line
  // to the host log.
  for (int click = 1; click <= 3 + 2 * 3002 + 10; ++click) {
    const std::size_t before = host.log.size();
    corner.Click();
    if (host.log.size() != before) shownAt.push_back(click);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{3, 3005, 6007}));
  // The first logged line must be the dedication text from the credits, shown as a message under
  // the game's title.
  EXPECT_EQ(host.log.front(), "message TAVRO: " + std::string(credits::kDedication));
}

}  // namespace
}  // namespace tavro::testing
