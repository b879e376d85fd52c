/*
 * Runs the top ten feature end to end through the fixture's TopTen object. GameOverWith sets up a
 * finished game, names holds the answers typed into the AskName form, and Open reads the theme's
 * table, places the score, asks the name, writes the file and fills what Show reports. The host's
 * log, filtered by kind, shows which forms, sounds, music commands and messages came out and in
 * what order. Table files are compared byte for byte as CRLF lines, three per entry: name, score
 * and tag. A second engine on the same folder covers two games ending at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "games/TopTenTable.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileFaults.h"
#include "tests/support/GamesFixture.h"

namespace tavro::testing {
namespace {

class TopTen : public GamesTest {
 protected:
  // Ten entries, best first, as the installation ships them (leading blanks kept).
  void PutFullAnimals() const {
    PutTable("An.dat", {{"Ann", 900}, {"Bob", 800}, {"Cy", 700}, {"Di", 600}, {"Ed", 500},
                        {"Flo", 400}, {"Gus", 300}, {"Hal", 200}, {"Ida", 100}, {"Jo", 50}});
  }
};

// Builds one entry as the file stores it, so the tests can compare whole files: three CRLF-ended
// lines of name, score and tag.
std::string Entry(const std::string& name, const std::string& score, const std::string& tag) {
  return name + "\r\n" + score + "\r\n" + tag + "\r\n";
}

TEST_F(TopTen, GameOverScoreTiedWithFourthPlaceGoesAboveItUnderTheTypedName) {
  PutFullAnimals();
  // The second argument is the level, which becomes the tag " 0-7"; with no theme given, the table
  // is An.dat.
  GameOverWith(600, 7);
  // TopTenName refuses the empty and one-space answers, so "sPELL kING" is the one stored,
  // capitalised as "Spell king"; the log still shows only one AskName form.
  names = {"", " ", "sPELL kING"};
  topTen.Open();

  EXPECT_EQ(host.Lines({"form"}), std::vector<std::string>{"form AskName"});
  EXPECT_EQ(engine.session().PlayerName, "Spell king");
  // 600 ties with Di and goes above her into fourth place, and Jo (50) drops off the end. The new
  // entry is written from the number, so its score and tag carry a leading blank.
  const std::string expected = Entry("Ann", "900", "0-1") + Entry("Bob", "800", "0-1") + Entry("Cy", "700", "0-1") +
                               Entry("Spell king", " 600", " 0-7") + Entry("Di", "600", "0-1") +
                               Entry("Ed", "500", "0-1") + Entry("Flo", "400", "0-1") + Entry("Gus", "300", "0-1") +
                               Entry("Hal", "200", "0-1") + Entry("Ida", "100", "0-1");
  EXPECT_EQ(Bytes("An.dat"), expected);
  EXPECT_EQ(topTen.Show().Caption, "Word Top Ten - Animals Theme");
  EXPECT_EQ(topTen.Show().Names, "Best Player:  Ann");
  // The slot shows the first place's score while its name is on display.
  EXPECT_EQ(topTen.Show().Slot, "900");
  EXPECT_EQ(host.Lines({"cue", "music"}),
            (std::vector<std::string>{"cue TopTen.wav async", "music STOP", "music CLOSE"}));
}

TEST_F(TopTen, NoPointsOrNoGameOverLeavesTheFileUntouched) {
  // LF line ends and extra blanks make any rewrite visible in the bytes, because a rewritten file
  // uses CRLF and stored values lose their leading blanks.
  const std::string original = "  Ann\r\n   900\r\n 0-1\r\nBob\n 800\n";  // a rewrite would drop the blanks
  // Each pair is a score and a GameOverState: no points after a game over, then points with no
  // game over.
  const std::pair<double, int> cases[] = {{0, 1}, {5000, 0}};
  for (auto [score, over] : cases) {
    Put("Ci.dat", original);
    // The third argument picks the theme, here the one stored in Ci.dat.
    GameOverWith(score, 3, 2);
    Arrange(engine).session().GameOverState = static_cast<std::int16_t>(over);
    host.ClearLog();
    topTen.Open();
    EXPECT_EQ(Bytes("Ci.dat"), original) << score;
    EXPECT_TRUE(host.Lines({"form"}).empty());
    // The untouched file still parses for display: the blanks before "Ann" are dropped and the LF
    // lines are read.
    EXPECT_EQ(topTen.Show().Names, "Best Player:  Ann");
    EXPECT_EQ(topTen.Show().Entries[1].score, "800");
  }
}

TEST_F(TopTen, ScoreBelowTheTableAsksNoNameAndRewritesTheSameEntries) {
  PutFullAnimals();
  // 49 is below Jo's 50, so no place is earned and no name is asked, yet the file is still written
  // with the same ten entries.
  GameOverWith(49);
  topTen.Open();
  EXPECT_TRUE(host.Lines({"form"}).empty());
  const std::string bytes = Bytes("An.dat");
  // 15 bytes is exactly one entry: "Ann", "900" and "0-1" plus three CRLFs.
  EXPECT_EQ(bytes.substr(0, 15), Entry("Ann", "900", "0-1"));
  EXPECT_NE(bytes.find(Entry("Jo", "50", "0-1")), std::string::npos);
}

TEST_F(TopTen, ScoreEarningTenthPlaceAsksTheNameAndTakesTheLastPlace) {
  PutFullAnimals();
  // 75 lies between Ida (100) and Jo (50), so it earns tenth place and pushes Jo out.
  GameOverWith(75, 2);
  names = {"tenth"};
  topTen.Open();
  EXPECT_EQ(host.Lines({"form"}), std::vector<std::string>{"form AskName"});
  const std::string bytes = Bytes("An.dat");
  const std::string lastTwo = Entry("Ida", "100", "0-1") + Entry("Tenth", " 75", " 0-2");
  EXPECT_EQ(bytes.substr(bytes.size() - lastTwo.size()), lastTwo);
  EXPECT_EQ(bytes.find("Jo\r\n"), std::string::npos);
}

TEST_F(TopTen, CompletedThemeFillsAMissingTableWithLevelTag127) {
  // A missing table is read as ten empty entries; kThemeCompletedLevel produces the tag " 0-127",
  // and theme 4 writes Eg.dat.
  GameOverWith(3250000, kThemeCompletedLevel, 4);
  names = {"quiz"};
  topTen.Open();
  std::string expected = Entry("Quiz", " 3250000", " 0-127");
  // Each of the nine empty places is still written as three empty CRLF lines, so the file always
  // holds thirty lines.
  for (int i = 1; i < kTopTenPlaces; ++i) expected += "\r\n\r\n\r\n";
  EXPECT_EQ(Bytes("Eg.dat"), expected);
  // Scores are shown with thousands separators.
  EXPECT_EQ(topTen.Show().Slot, "3,250,000");
}

TEST_F(TopTen, OutOfOrderTableStillAsksTheNewEntrysName) {
  // Place 2, but the entry that ends up tenth scores above the new one.
  PutTable("An.dat", {{"Ann", 900}, {"Low", 10}, {"C", 20}, {"D", 30}, {"E", 40},
                      {"F", 50}, {"G", 60}, {"H", 70}, {"I", 800}, {"J", 90}});
  // 500 first beats Low (10), so it takes place 2. After the shift the tenth entry is I (800), yet
  // the name is still asked and the entry kept.
  GameOverWith(500);
  names = {"mine"};
  topTen.Open();
  EXPECT_EQ(host.Lines({"form"}), std::vector<std::string>{"form AskName"});
  EXPECT_EQ(topTen.Show().Entries[1].name, "Mine");
}

TEST_F(TopTen, UnwritableTableIsReportedAndKeepsTheOldFile) {
  Put("Hi.dat", "Old\r\n 5\r\n 0-1\r\n");
  GameOverWith(100, 2, 6);
  names = {"me"};
  {
    // Writes fail once a file passes 8 bytes; the limit is lifted when this block ends, before the
    // file is read back.
    FileSizeLimit full(8);  // the disk fills up part way
    topTen.Open();
  }
  // The failure is shown to the player, and the old bytes remain because the write never replaces
  // the file.
  EXPECT_EQ(host.Lines({"message"}), std::vector<std::string>{"message File Error: The top ten table could not be saved."});
  EXPECT_EQ(Bytes("Hi.dat"), "Old\r\n 5\r\n 0-1\r\n");
}

TEST_F(TopTen, TableThatIsThereButCannotBeReadIsToldAndNeverRewritten) {
  // A scoring game ends while the table cannot be read: it must not shrink to the
  // new entry alone.
  const std::function<void(const std::filesystem::path&)> tables[] = {
      [](const std::filesystem::path& file) { std::filesystem::create_directories(file / "inside"); },
      // A read error after the file was opened.
      [](const std::filesystem::path& file) { std::filesystem::create_symlink("/proc/self/mem", file); },
  };
  // The table is recreated each round so the second kind of damage does not meet leftovers from
  // the first.
  for (const auto& makeTable : tables) {
    std::filesystem::remove_all(dir / "An.dat");
    makeTable(dir / "An.dat");
    // symlink_status does not follow the link, so this also catches a link being replaced by a
    // regular file.
    const auto before = std::filesystem::symlink_status(dir / "An.dat").type();
    GameOverWith(5000);
    names = {"me"};
    host.ClearLog();
    topTen.Open();
    // Only the message and no AskName form appear, so a table that cannot be read is never
    // replaced by one holding only the new entry.
    EXPECT_EQ(host.Lines({"message", "form"}),
              std::vector<std::string>{"message File Error: The top ten table could not be read."});
    EXPECT_EQ(std::filesystem::symlink_status(dir / "An.dat").type(), before) << "the table is left alone";
    // The empty table is shown in its place.
    EXPECT_EQ(topTen.Show().Names, "Best Player:  ");
    EXPECT_EQ(host.Lines({"music"}), (std::vector<std::string>{"music STOP", "music CLOSE"})) << "the game goes on";

    // Opened from the menu during play, the table is only shown: the same word.
    Arrange(engine).session().GameOverState = 0;
    host.ClearLog();
    topTen.Open();
    EXPECT_EQ(host.Lines({"message"}),
              std::vector<std::string>{"message File Error: The top ten table could not be read."});
  }
}

TEST_F(TopTen, NameDisplayFlashesTheFirstPlaceThenStepsThroughTheOthers) {
  PutTable("An.dat", {{"Ann", 900}, {"Bob", 800}, {"Cy", 3250000}});
  Arrange(engine).session().Theme = 1;
  topTen.Open();
  struct Step {
    const char* names;
    const char* slot;
    std::size_t flashWaits;
  };
  // The first place flashes for 20 waits of 0.1 s on its tick. Each later tick shows the next
  // place without waiting, with empty places showing only their label and an empty slot. After the
  // tenth, the cycle wraps back to the first place.
  const Step steps[] = {
      {"Best Player:  Ann", "900", 20}, {" 2nd  Bob", "800", 0}, {" 3rd  Cy", "3,250,000", 0}, {" 4th  ", "", 0},
      {" 5th  ", "", 0},  {" 6th  ", "", 0},  {" 7th  ", "", 0},  {" 8th  ", "", 0},  {" 9th  ", "", 0},
      {" 10th  ", "", 0}, {"Best Player:  Ann", "900", 20},
  };
  for (const Step& step : steps) {
    host.ClearLog();
    const double before = host.clock;
    topTen.NameTimerTick();
    // The fake host's clock advances only through waits, so 20 waits show up as 2.0 s.
    EXPECT_DOUBLE_EQ(host.clock - before, step.flashWaits * 0.1);
    EXPECT_EQ(topTen.Show().Names, step.names);
    EXPECT_EQ(topTen.Show().Slot, step.slot);
    EXPECT_EQ(host.Lines({"wait 0.1"}).size(), step.flashWaits) << step.names;
    EXPECT_FALSE(topTen.Show().NamesFlash);
  }
}

TEST_F(TopTen, ClosingAfterAGameWindsItUpAndFromTheMenuChangesNothing) {
  NewGameWithTheme(1);
  engine.PressGo();
  Arrange(engine).session().Score = 700;
  Arrange(engine).session().GameOverState = 1;
  Arrange(engine).model().Command3D1Visible = Arrange(engine).model().Command3D2Visible = true;
  host.ClearLog();
  // After a game over, Close resets the session, the word list, the screen and the menus and
  // returns to the title music.
  topTen.Close();
  EXPECT_EQ(engine.session().GameHalted, 1);
  EXPECT_EQ(engine.session().GameOverState, 0);
  EXPECT_EQ(engine.session().GameInProgress, 0);
  EXPECT_EQ(engine.session().Score, 0);
  EXPECT_EQ(engine.session().Level, 0);
  EXPECT_EQ(engine.words().LevelWords[0], 0);
  EXPECT_EQ(engine.model().Background, "title.bmp");
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::TopTen).enabled);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Save).enabled);
  EXPECT_FALSE(engine.model().GameScreenVisible || engine.model().StatPanVisible || engine.model().GoButtonVisible ||
               engine.model().Command3D1Visible || engine.model().Command3D2Visible);
  EXPECT_FALSE(engine.model().KeyPreview);
  EXPECT_FALSE(engine.model().GameTimer.enabled || engine.model().Tmr_Points.enabled);
  EXPECT_EQ(host.Lines({"cue", "music"}),
            (std::vector<std::string>{"cue Click.wav async", "music Stop", "music CLOSE", "cue Title.wav async",
                                      "music Stop", "music CLOSE"}));

  NewGameWithTheme(3);
  engine.PressGo();
  host.ClearLog();
  // With a game still running and no game over, Close only clicks and leaves the level and game as
  // they were.
  topTen.Close();
  EXPECT_EQ(host.Lines({"cue", "music", "timer"}), std::vector<std::string>{"cue Click.wav async"});
  EXPECT_EQ(engine.session().Level, 1);
  EXPECT_EQ(engine.session().GameInProgress, 1);
}

TEST_F(TopTen, MenuCommandDuringPlayShowsTheTableAndResumes) {
  PutFullAnimals();
  const std::string before = Bytes("An.dat");
  NewGameWithTheme(1);
  engine.PressGo();
  Arrange(engine).session().Score = 5000;
  host.ClearLog();
  // Opened during play, the table is shown between a pause and a resume of the music and both
  // timers. With no game over, the score of 5000 is neither placed nor written.
  topTen.Command();
  EXPECT_EQ(host.Lines({"music", "timer", "form"}),
            (std::vector<std::string>{"music Pause", "timer Game off", "timer Points off", "form TopTen", "music STOP",
                                      "music CLOSE", "music Play", "timer Game on", "timer Points on"}));
  EXPECT_EQ(Bytes("An.dat"), before);
  EXPECT_EQ(engine.session().GameInProgress, 1);
  EXPECT_EQ(engine.model().MousePointer, Cursor::Default);
}

TEST_F(TopTen, PlayerWithoutTheirOwnCopyReadsTheShippedTableAndWritesTheirOwn) {
  PutFullAnimals();
  const std::string shipped = Bytes("An.dat");
  const auto own = dir / "player";
  std::filesystem::create_directories(own);
  // Built with a player folder and the shipped folder: the player's own copy is tried first, and
  // the shipped table is read when there is none.
  tavro::TopTen players{engine, host, own, dir};
  GameOverWith(600, 7);
  names = {"Speller"};
  players.Open();

  EXPECT_EQ(players.Show().Names, "Best Player:  Ann");
  EXPECT_EQ(Bytes("An.dat"), shipped);
  const std::string written = ReadAll(own / "An.dat");
  EXPECT_EQ(written.substr(0, 15), Entry("Ann", "900", "0-1"));
  // 600 ties with Di and goes above her, as in the shipped table.
  EXPECT_NE(written.find(Entry("Speller", " 600", " 0-7") + Entry("Di", "600", "0-1")), std::string::npos);

  // From then on the player's copy is the table: the shipped one is not read again.
  Put("An.dat", "");
  GameOverWith(0);
  players.Open();
  EXPECT_EQ(players.Show().Entries[3].name, "Speller");
}

// A second copy of the game on the same folder: its own engine, host and name.
struct OtherCopy {
  // The engine's constructor takes host, which is already built because host is declared before
  // engine.
  OtherCopy(const std::filesystem::path& dir, std::string typed) : engine(host, Volume1()), topTen(engine, host, dir) {
    engine.Reset();
    // Answers this copy's AskName form at once with its own typed name, so EndGame runs a whole
    // end of game without waiting.
    host.onForm = [this, typed](Form form) {
      if (form == Form::AskName) topTen.SubmitName(typed);
    };
  }
  void EndGame(double score, int level) {
    // Theme 1 makes this copy write the same An.dat as the fixture's copy.
    Arrange(engine).session().Theme = 1;
    Arrange(engine).session().Level = static_cast<std::int16_t>(level);
    Arrange(engine).session().GameInProgress = 1;
    Arrange(engine).session().GameOverState = 1;
    Arrange(engine).session().Score = score;
    topTen.Open();
  }
  // The declaration order sets construction order: host, then engine, then topTen, each built from
  // those above it.
  FakeHost host;
  Engine engine;
  tavro::TopTen topTen;
};

TEST_F(TopTen, TwoCopiesEndingAtOnceBothKeepTheirEntries) {
  // Copy A reads the table and asks its name; meanwhile copy B ends a game, takes
  // its name and writes the table. A's entry then goes into B's table.
  struct Case {
    double scoreA, scoreB;
    std::vector<std::string> names;  // the table's names afterwards, best first
  };
  // Case one: B's 750 goes above Cy and A's 650 then goes above Di. Case three: B's 60 takes tenth
  // place over Jo, and A's 55, now below Bea's 60, earns no place.
  const Case cases[] = {
      {650, 750, {"Ann", "Bob", "Bea", "Cy", "Al", "Di", "Ed", "Flo", "Gus", "Hal"}},
      {750, 650, {"Ann", "Bob", "Al", "Cy", "Bea", "Di", "Ed", "Flo", "Gus", "Hal"}},
      {55, 60, {"Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ida", "Bea"}},  // B takes the place A earned
  };
  // Kept before the loop so the wrapper below can hand each form on to the fixture's own answerer;
  // reading host.onForm inside the lambda would call the wrapper itself.
  const auto answerForms = host.onForm;
  for (const Case& c : cases) {
    // Each case starts from the full table again, since the previous case rewrote it.
    PutFullAnimals();
    OtherCopy b(dir, "bea");
    names = {"al"};
    host.onForm = [&](Form form) {
      // While A waits on its AskName form, B reads, places, names and writes a whole game, so A
      // must place its entry in B's newer table.
      if (form == Form::AskName) b.EndGame(c.scoreB, 4);
      answerForms(form);
    };
    GameOverWith(c.scoreA, 7);
    topTen.Open();

    const TopTenTable table = ReadTopTen(dir / "An.dat");
    std::vector<std::string> written;
    for (const auto& entry : table) written.push_back(entry.name);
    EXPECT_EQ(written, c.names) << c.scoreA << " and " << c.scoreB;
    std::vector<std::string> shown;
    for (const auto& entry : topTen.Show().Entries) shown.push_back(entry.name);
    // A's display must match the file it wrote and not the table it read before asking its name.
    EXPECT_EQ(shown, c.names) << "A shows the table it wrote";
    host.ClearLog();
  }
}

}  // namespace
}  // namespace tavro::testing
