// Which help file the Help menu and F1 open, and the play timers around the menu.

#include <gtest/gtest.h>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "shell/HelpCommands.h"
#include "tests/support/FakeHost.h"

namespace tavro::testing {
namespace {

// Logs into the host's log, so the order against the timers shows.
class RecordingWindows : public HelpWindows {
 public:
  // Writes into the host's own log, so window calls and the engine's timer entries form one
  // ordered list.
  explicit RecordingWindows(FakeHost& host) : host_(host) {}
  void BringMainWindowToFront() override { host_.log.emplace_back("main to front"); }
  void OpenAtContents(std::string_view file) override { host_.log.push_back("help " + std::string(file)); }

 private:
  FakeHost& host_;
};

// Members are built in declaration order: host before the engine and windows that take it, both
// before the help commands.
struct HelpFixture : ::testing::Test {
  FakeHost host;
  Engine engine{host, Volume1()};
  RecordingWindows windows{host};
  HelpCommands help{engine, windows};

  // Refreshes are kept out of the log so it shows only timers, windows and help files.
  HelpFixture() { host.logRefreshes = false; }
};

TEST_F(HelpFixture, F1FollowsTheLastHelpMenuChoice) {
  using Step = void (HelpCommands::*)();
  const struct {
    std::vector<Step> steps;
    std::string_view f1Opens;
  } cases[] = {
      {{}, "TAVRO.HLP"},
      {{&HelpCommands::UsingHelp}, "Winhelp.hlp"},
      {{&HelpCommands::UsingHelp, &HelpCommands::HelpKey, &HelpCommands::HelpKey}, "Winhelp.hlp"},
      {{&HelpCommands::UsingHelp, &HelpCommands::HowToPlay}, "TAVRO.HLP"},
      {{&HelpCommands::HowToPlay, &HelpCommands::UsingHelp}, "Winhelp.hlp"},
  };
  for (const auto& c : cases) {
    // A new HelpCommands per case, so no earlier choice carries over; with no choice F1 opens
    // TAVRO.HLP.
    HelpCommands fresh(engine, windows);
    for (Step step : c.steps) (fresh.*step)();
    host.ClearLog();
    // HelpKey opens the file the last menu choice named and leaves that choice as it was.
    fresh.HelpKey();
    EXPECT_EQ(host.log, std::vector<std::string>{"help " + std::string(c.f1Opens)}) << c.steps.size() << " steps";
    EXPECT_EQ(fresh.CurrentFile(), c.f1Opens);
  }
}

TEST_F(HelpFixture, MenuHoldsThePlayTimersOnlyDuringAGame) {
  Arrange(engine).session().GameInProgress = 1;
  engine.StartPlayTimers();
  host.ClearLog();
  help.UsingHelp();
  // During a game the timers go off before the window comes forward and on again after the help
  // file opens.
  EXPECT_EQ(host.log, (std::vector<std::string>{"timer Game off", "timer Points off", "main to front",
                                                "help Winhelp.hlp", "timer Game on", "timer Points on"}));
  EXPECT_TRUE(engine.model().GameTimer.enabled);
  EXPECT_TRUE(engine.model().Tmr_Points.enabled);

  engine.StopPlayTimers();
  Arrange(engine).session().GameInProgress = 0;
  host.ClearLog();
  help.HowToPlay();
  // Without a game no timer entries appear, and the stopped timers stay off.
  EXPECT_EQ(host.log, (std::vector<std::string>{"main to front", "help TAVRO.HLP"}));
  EXPECT_FALSE(engine.model().GameTimer.enabled);
}

}  // namespace
}  // namespace tavro::testing
