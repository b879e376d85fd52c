// Save Game and Load Game: the dialog, the messages, the file written, the game
// a load puts back, and a failed load that leaves the running game alone.

#include <gtest/gtest.h>

#include <filesystem>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "games/SaveLoad.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FileBytes.h"

namespace tavro::testing {
namespace {

// The header and nine values, each ended by CR LF, with the header and the caption in quotes:
// score 3250000, halted 1, in progress 1, game over 0, level 3, theme 2, caption, difficulty 2,
// gravity 1. The fixture's options plus WaitingAt(3, 2, 3250000) produce exactly these bytes, and
// loading them gives that level back.
const std::string kExampleBytes =
    "\"TAVRO Vol 1 -- Saved Game\"\r\n3250000\r\n1\r\n1\r\n0\r\n3\r\n2\r\n\"TAVRO - CITY\"\r\n2\r\n1\r\n";
// The log line FakeHost records for the save dialog. The open dialog's line differs only in its
// verb, so a test can tell which dialog a command showed.
const std::string kSaveDialog = "file save All Files (*.*)|*.*|Game Files (*.gam)|*.gam 2";
const std::string kOpenDialog = "file open All Files (*.*)|*.*|Game Files (*.gam)|*.gam 2";
// Expected alone for a file that cannot be opened, and for a write that fails. After
// kNotASavedGame it also follows a file that opens but does not read as a game.
const std::string kOpenError = "message Text Editor: Error encountered while trying to open file, please retry.";
const std::string kNotASavedGame = "message File Error: This is NOT a TAVRO saved game file.";
// Shown alone, without kOpenError, when the first item is another volume's header.
const std::string kOtherFile = "message File Error: THE FILE YOU SELECTED TO LOAD IS NOT A TAVRO SAVED GAME!";

// Each test gets its own empty temporary folder, named after the test, and an engine reset with
// its word table loaded. Sounds are on, difficulty is 2 and gravity is on, so saves match
// kExampleBytes.
class SaveLoadTest : public ::testing::Test {
 protected:
  // The volume parameter lets SaveLoadVolume2Test reuse this set-up. Members are built in
  // declaration order, so dir and host exist before engine takes host, and saveLoad is built last
  // from both.
  explicit SaveLoadTest(const VolumeContent& volume = Volume1()) : engine(host, volume) {
    dir = std::filesystem::temp_directory_path() /
          ("tavro-saveload-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removing first clears files left by an earlier run of the same test. A stale GAME1.GAM, for
    // example, would bring up the overwrite question.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine.Reset();
    engine.LoadWordTable();
    // Arrange writes the session fields directly, so no menu handler runs and no tick is changed
    // here.
    Arrange(engine).session().SoundsOn = 1;
    Arrange(engine).session().Difficulty = 2;
    Arrange(engine).session().GravityOn = 1;
  }
  ~SaveLoadTest() override { std::filesystem::remove_all(dir); }

  // A level set up and waiting for GO, as a game reaches it.
  void WaitingAt(int level, int theme, double score, int inProgress = 1) {
    // Level and Theme are 16-bit fields in the session, hence the casts.
    Arrange(engine).session().Theme = static_cast<std::int16_t>(theme);
    Arrange(engine).session().Level = static_cast<std::int16_t>(level);
    Arrange(engine).session().Score = score;
    Arrange(engine).session().GameInProgress = static_cast<std::int16_t>(inProgress);
    Arrange(engine).model().Caption = "TAVRO - " + std::string(engine.volume().Theme(theme).name);
    // Upper-cases the caption byte by byte, so theme 2 of volume 1 gives "TAVRO - CITY". The cast
    // to unsigned char keeps std::toupper away from negative char values, which it does not
    // accept.
    for (char& c : Arrange(engine).model().Caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // SetUpLevel runs after the fields are set, so it builds this level. Clearing the log keeps
    // its messages and sounds out of what each test checks.
    engine.SetUpLevel();
    host.ClearLog();
  }

  // A level being played with letters in the well.
  void Playing(int level, int theme, double score) {
    WaitingAt(level, theme, score);
    // PressGo starts play, which the failed-load test sees as a hidden GO button and running
    // timers.
    engine.PressGo();
    // Rows are kColumns characters wide, and row 19 is the bottom. The dots are turned into blanks
    // below, so "COW..ABC......" leaves letters in columns 1–3 and 6–8.
    Arrange(engine).well().Board[19] = "COW..ABC......";
    Arrange(engine).well().Board[18] = "..X...........";
    for (auto* row : {&Arrange(engine).well().Board[18], &Arrange(engine).well().Board[19]})
      for (char& c : *row) c = c == '.' ? ' ' : c;
    // Paints the bottom-left cell a marked colour. A load must redraw it from Picture1, which
    // proves the screen was rebuilt.
    Arrange(engine).model().GameScreen.Fill(CellX(1), CellY(19), kCell, kCell, 0xFF123456);
    host.ClearLog();
  }

  std::string Path(const std::string& name) const { return (dir / name).string(); }
  std::string Bytes(const std::string& name) const { return ReadAll(dir / name); }
  void Put(const std::string& name, const std::string& bytes) const {
    WriteAll(dir / name, bytes);
  }

  void Save(const std::string& chosen) {
    // The one path the fake dialog returns. An empty host.files acts as a cancelled dialog.
    host.files = {chosen};
    saveLoad.SaveGame();
  }
  void Load(const std::string& chosen) {
    host.files = {chosen};
    saveLoad.LoadGame();
  }

  std::filesystem::path dir;
  FakeHost host;
  Engine engine;
  SaveLoad saveLoad{engine, host};
};

// "GAME1" has no dot, so ".GAM" is added. The save leaves the level waiting for GO, with Save
// still enabled.
TEST_F(SaveLoadTest, SaveAtALevelsStartWritesTheTenItemsAndChangesNothing) {
  WaitingAt(3, 2, 3250000);

  Save(Path("GAME1"));

  EXPECT_EQ(Bytes("GAME1.GAM"), kExampleBytes);
  EXPECT_EQ(engine.session().SavedGamePath, Path("GAME1.GAM"));
  EXPECT_EQ(host.log,
            (std::vector<std::string>{kSaveDialog, "message Game Saved: Your game has been saved.", "refresh"}));
  EXPECT_TRUE(engine.model().GoButtonVisible);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Save).enabled);
  EXPECT_EQ(engine.session().GameHalted, 1);
  EXPECT_EQ(engine.model().MousePointer, Cursor::Default);
}

// Once GO is pressed, Save shows no dialog, gives no message and writes no file.
TEST_F(SaveLoadTest, SaveIsRefusedUnlessALevelWaitsForGo) {
  Playing(3, 2, 1000);
  Save(Path("GAME1"));
  EXPECT_TRUE(host.log.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "GAME1.GAM"));
}

// The running game differs from the file in level, theme, score, difficulty, ticks and background.
// Each of these must come from the file or from level set-up.
TEST_F(SaveLoadTest, LoadReplacesARunningGameWithTheSavedLevelWaitingForGo) {
  Put("CITY.GAM", kExampleBytes);
  Playing(7, 5, 99000);
  Arrange(engine).session().Difficulty = 3;
  Arrange(engine).model().MenuAt(MenuItem::Hard).checked = true;
  Arrange(engine).model().MenuAt(MenuItem::Norm).checked = false;
  // A background other than the level's, so the load must set it back to "Back1.bmp".
  Arrange(engine).model().Background = "title.bmp";

  Load(Path("CITY.GAM"));

  EXPECT_EQ(host.Lines({"file", "message"}),
            (std::vector<std::string>{kOpenDialog, "message Game Loaded: Your game has been loaded."}));
  EXPECT_EQ(engine.session().Level, 3);
  EXPECT_EQ(engine.session().Theme, 2);
  EXPECT_EQ(engine.session().Score, 3250000);
  EXPECT_EQ(engine.model().Caption, "TAVRO - CITY");
  // The score label groups digits in threes with commas: 3250000 shows as "3,250,000".
  EXPECT_EQ(engine.model().Label3, "Score: 3,250,000");
  EXPECT_EQ(engine.model().Label4, "Level: 3");
  EXPECT_EQ(engine.model().Label5, "Words: 4");
  EXPECT_EQ(engine.model().LabWordList, UpperCase(engine.words().WordList(1, 3, 2)));
  EXPECT_EQ(engine.model().Points, "3,000,000");
  EXPECT_EQ(engine.words().LevelWords[0], 0);
  // The load empties every row of the well, including the rows Playing filled.
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(engine.well().Board[row], std::string(kColumns, ' ')) << row;
  EXPECT_EQ(engine.model().GameScreen.At(CellX(1), CellY(19)), engine.model().Picture1.At(CellX(1), CellY(19)));
  EXPECT_TRUE(engine.model().GoButtonVisible);
  EXPECT_FALSE(engine.model().MainBox[0].visible);
  EXPECT_FALSE(engine.model().GameTimer.enabled);
  EXPECT_FALSE(engine.model().Tmr_Points.enabled);
  EXPECT_EQ(engine.session().GameHalted, 1);
  EXPECT_EQ(engine.session().GameInProgress, 1);
  EXPECT_EQ(engine.session().GameOverState, 0);
  EXPECT_EQ(engine.session().LoadingGame, 0);
  // Difficulty 3 and the Hard tick set before the load give way to the file's 2, with Norm ticked.
  EXPECT_EQ(engine.session().Difficulty, 2);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Easy).checked);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Norm).checked);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Hard).checked);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Gravity).checked);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Save).enabled);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::TopTen).enabled);
  EXPECT_EQ(engine.model().Background, "Back1.bmp");
  EXPECT_EQ(engine.model().MousePointer, Cursor::Default);

  // Saved again, the file is the same to the byte.
  host.answers = {Answer::Yes};
  // Saving right after the load gives the file's bytes again, so every item, halted and game-over
  // included, comes back unchanged.
  Save(Path("AGAIN.GAM"));
  EXPECT_EQ(Bytes("AGAIN.GAM"), kExampleBytes);
}

TEST_F(SaveLoadTest, LoadSetsOptionsTicksScoreLabelAndCaptionFromTheFile) {
  struct Case {
    const char* lines;  // score, halted, in progress, game over, level, theme, caption, difficulty, gravity
    const char* scoreLabel;
    const char* caption;
    int difficulty, gravity;
  };
  // Case one has a lower-case caption, which is shown upper-cased, and score 0, which shows as six
  // zeros. Case two has in progress 1, game over 2 and level 10, the top level a file may hold.
  const Case cases[] = {
      {"0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n\"tavro - animals\"\r\n3\r\n0", "Score: 000000", "TAVRO - ANIMALS", 3, 0},
      {"1234567\r\n1\r\n1\r\n2\r\n10\r\n6\r\n\"TAVRO - History\"\r\n1\r\n1", "Score: 1,234,567", "TAVRO - HISTORY",
       1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // The header is added in front and a CR LF at the end, so each case holds all ten items.
    Put("G.GAM", "\"TAVRO Vol 1 -- Saved Game\"\r\n" + std::string(c.lines) + "\r\n");
    // Each case starts again from level 2, theme 4, rather than from the game the previous case
    // loaded.
    WaitingAt(2, 4, 5000);
    Load(Path("G.GAM"));
    EXPECT_EQ(engine.model().Label3, c.scoreLabel);
    EXPECT_EQ(engine.model().Caption, c.caption);
    EXPECT_EQ(engine.session().Difficulty, c.difficulty);
    EXPECT_EQ(engine.session().GravityOn, c.gravity);
    EXPECT_EQ(engine.model().MenuAt(MenuItem::Easy).checked, c.difficulty == 1);
    EXPECT_EQ(engine.model().MenuAt(MenuItem::Norm).checked, c.difficulty == 2);
    EXPECT_EQ(engine.model().MenuAt(MenuItem::Hard).checked, c.difficulty == 3);
    EXPECT_EQ(engine.model().MenuAt(MenuItem::Gravity).checked, c.gravity == 1);
    // Whatever the file says, the loaded game is in progress and not over.
    EXPECT_EQ(engine.session().GameInProgress, 1);
    EXPECT_EQ(engine.session().GameOverState, 0);
  }
}

// The cheat flags are not in the file, so they survive the load. The active SuperCheat doubles the
// loaded 3250000 to 6500000 once and reports the doubled value.
TEST_F(SaveLoadTest, LoadKeepsTheCheatStatesAndAnActiveSuperCheatDoublesTheScoreOnce) {
  Put("CITY.GAM", kExampleBytes);
  Playing(7, 5, 99000);
  Arrange(engine).session().SuperCheat = 1;
  Arrange(engine).session().CheatUsed = 1;
  Arrange(engine).session().PointsFrozen = 1;
  Arrange(engine).session().LettersFromWord = 1;

  Load(Path("CITY.GAM"));

  EXPECT_EQ(engine.session().Score, 6500000);
  EXPECT_EQ(engine.model().Label3, "Score: 6,500,000");
  EXPECT_EQ(host.Lines({"message"}),
            (std::vector<std::string>{"message Game Loaded: Your game has been loaded.",
                                      "message TAVRO: Super Cheat Code Active!\r\rScore X 2 = 6500000"}));
  EXPECT_EQ(engine.session().SuperCheat, 1);
  EXPECT_EQ(engine.session().CheatUsed, 1);
  EXPECT_EQ(engine.session().PointsFrozen, 1);
  EXPECT_EQ(engine.session().LettersFromWord, 1);
}

TEST_F(SaveLoadTest, FailedLoadLeavesTheRunningGameAndItsWellAsTheyWere) {
  std::size_t sixLines = 0;
  // Steps past six line ends, which keeps the header through the level line and drops theme,
  // caption, difficulty and gravity.
  for (int line = 0; line < 6; ++line) sixLines = kExampleBytes.find('\n', sixLines) + 1;
  const std::string cutAfterSix = kExampleBytes.substr(0, sixLines);
  std::string levelEleven = kExampleBytes;
  // The first "\r\n3\r\n" is the level line, since the score line continues with 2. This gives a
  // level of 11.
  levelEleven.replace(levelEleven.find("\r\n3\r\n"), 5, "\r\n11\r\n");
  std::string volumeTwo = kExampleBytes;
  volumeTwo.replace(volumeTwo.find("Vol 1"), 5, "Vol 2");

  struct Case {
    const char* name;
    std::string bytes;  // empty: no such file
    std::vector<std::string> messages;
  };
  // A missing file and another volume's file each give one message. Files that open but do not
  // read give the format message and then the open error. The 64 KiB of blanks push the file past
  // the size cap.
  const Case cases[] = {
      {"missing.gam", "", {kOpenError}},
      {"vol2.gam", volumeTwo, {kOtherFile}},
      {"cut.gam", cutAfterSix, {kNotASavedGame, kOpenError}},
      {"level11.gam", levelEleven, {kNotASavedGame, kOpenError}},
      {"big.gam", kExampleBytes + std::string(64 * 1024, ' '), {kNotASavedGame, kOpenError}},
      {"picture.bmp", std::string("BM\x36\0\0\0\0\0", 8), {kNotASavedGame, kOpenError}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No bytes means no file is written, so "missing.gam" stays absent.
    if (!c.bytes.empty()) Put(c.name, c.bytes);
    // Playing starts every case from the same running game. WordPoints is set afterwards so it is
    // among the values checked.
    Playing(5, 3, 1000000);
    Arrange(engine).session().WordPoints = 2500000;
    // Copies taken before the load, so each field can be compared after it.
    const Session before = engine.session();
    const tavro::Well wellBefore = engine.well();
    const Words wordsBefore = engine.words();
    const Image screen = engine.model().GameScreen;
    const std::string caption = engine.model().Caption, label3 = engine.model().Label3;
    const std::string word = engine.model().LabWordList;

    Load(Path(c.name));

    EXPECT_EQ(host.Lines({"message"}), c.messages);
    EXPECT_EQ(host.Lines({"timer"}),
              (std::vector<std::string>{"timer Game off", "timer Points off", "timer Game on", "timer Points on"}));
    EXPECT_TRUE(engine.model().GameTimer.enabled && engine.model().Tmr_Points.enabled);
    EXPECT_EQ(engine.well().Board, wellBefore.Board);
    EXPECT_EQ(engine.session().Score, before.Score);
    EXPECT_EQ(engine.session().Level, before.Level);
    EXPECT_EQ(engine.session().Theme, before.Theme);
    EXPECT_EQ(engine.session().Difficulty, before.Difficulty);
    EXPECT_EQ(engine.session().GravityOn, before.GravityOn);
    EXPECT_EQ(engine.session().WordPoints, before.WordPoints);
    EXPECT_EQ(engine.words().LevelWords, wordsBefore.LevelWords);
    EXPECT_EQ(engine.well().PairRow, wellBefore.PairRow);
    EXPECT_EQ(engine.model().GameScreen, screen);
    EXPECT_EQ(engine.model().Caption, caption);
    EXPECT_EQ(engine.model().Label3, label3);
    EXPECT_EQ(engine.model().LabWordList, word);
    // GO stays hidden because the game is still being played, not waiting at a level's start.
    EXPECT_FALSE(engine.model().GoButtonVisible);
    EXPECT_EQ(engine.session().LoadingGame, 0);
    EXPECT_EQ(engine.model().MousePointer, Cursor::Default);
  }
}

TEST_F(SaveLoadTest, CancelledDialogsDoNothingAndTheTimersRunOnAsTheyWere) {
  WaitingAt(3, 2, 0);
  // An empty list makes the dialog return nothing. Only the dialog is logged, and the folder stays
  // empty.
  host.files.clear();
  saveLoad.SaveGame();
  EXPECT_EQ(host.log, std::vector<std::string>{kSaveDialog});
  EXPECT_TRUE(std::filesystem::is_empty(dir));

  // Waiting for GO the timers are off and stay off.
  host.ClearLog();
  // host.files is still empty, so this load is cancelled too.
  saveLoad.LoadGame();
  EXPECT_FALSE(engine.model().GameTimer.enabled || engine.model().Tmr_Points.enabled);

  // Playing leaves host.files empty, so this load is cancelled while the timers run. They stop
  // around the dialog and restart after it, and the level is unchanged.
  Playing(3, 2, 0);
  saveLoad.LoadGame();
  EXPECT_EQ(host.log, (std::vector<std::string>{"timer Game off", "timer Points off", kOpenDialog, "timer Game on",
                                                "timer Points on"}));
  EXPECT_EQ(engine.session().Level, 3);
  EXPECT_FALSE(engine.model().GoButtonVisible);
}

TEST_F(SaveLoadTest, SavingOverAFileAsksFirst) {
  WaitingAt(3, 2, 3250000);
  Put("OLD.GAM", "old");
  const std::string question = "message File Exits: The file " + Path("OLD.GAM") + " already exits!  Over write?";

  // Answering No ends the save after the question, with no "Game Saved" message, and the old bytes
  // stay.
  host.answers = {Answer::No};
  Save(Path("OLD.GAM"));
  EXPECT_EQ(host.log, (std::vector<std::string>{kSaveDialog, question}));
  EXPECT_EQ(Bytes("OLD.GAM"), "old");

  host.ClearLog();
  host.answers = {Answer::Yes};
  // "OLD." ends in a dot, so only "GAM" is added. The path names the existing file, and the same
  // question is asked.
  Save(Path("OLD."));  // the same file once the extension is added
  EXPECT_EQ(host.Lines({"message"}),
            (std::vector<std::string>{question, "message Game Saved: Your game has been saved."}));
  EXPECT_EQ(Bytes("OLD.GAM"), kExampleBytes);
}

TEST_F(SaveLoadTest, AFailedWriteSaysSoAndKeepsWhatWasThere) {
  WaitingAt(3, 2, 3250000);
  // A save into a folder that does not exist fails with kOpenError, and no folder is created for
  // it.
  Save(Path("no-such-folder/GAME1"));
  EXPECT_EQ(host.Lines({"message"}), std::vector<std::string>{kOpenError});
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));

  // A folder in the way cannot be replaced by the file.
  std::filesystem::create_directories(dir / "IN.GAM");
  Put("IN.GAM/keep", "kept");
  host.ClearLog();
  host.answers = {Answer::Yes};
  Save(Path("IN.GAM"));
  // back() skips the overwrite question that comes first.
  EXPECT_EQ(host.Lines({"message"}).back(), kOpenError);
  EXPECT_EQ(Bytes("IN.GAM/keep"), "kept");
  // The failed save still leaves the level waiting for GO, with Save enabled.
  EXPECT_TRUE(engine.model().GoButtonVisible);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Save).enabled);
}

class SaveLoadVolume2Test : public SaveLoadTest {
 protected:
  // Passes Volume2() to the base constructor's volume parameter in place of the default Volume1().
  SaveLoadVolume2Test() : SaveLoadTest(Volume2()) {}
};

TEST_F(SaveLoadVolume2Test, EachVolumeReadsOnlyItsOwnFiles) {
  WaitingAt(4, 6, 800000);
  Save(Path("WEST"));
  // 29 bytes: the opening quote, the 25-character header, the closing quote, and CR LF.
  EXPECT_EQ(Bytes("WEST.GAM").substr(0, 29), "\"TAVRO Vol 2 -- Saved Game\"\r\n");

  // Volume 1 refuses it ...
  FakeHost otherHost;
  // A second engine, host and SaveLoad for volume 1, not reset by the fixture. Its level is 0
  // before the load and stays 0.
  Engine volume1(otherHost, Volume1());
  SaveLoad volume1Load(volume1, otherHost);
  otherHost.files = {Path("WEST.GAM")};
  volume1Load.LoadGame();
  EXPECT_EQ(otherHost.Lines({"message"}), std::vector<std::string>{kOtherFile});
  EXPECT_EQ(volume1.session().Level, 0);

  // ... and Volume 2 refuses Volume 1's.
  Put("CITY.GAM", kExampleBytes);
  host.ClearLog();
  Load(Path("CITY.GAM"));
  EXPECT_EQ(host.Lines({"message"}), std::vector<std::string>{kOtherFile});
  // Level 4 is what WaitingAt set, so the refused load changed nothing.
  EXPECT_EQ(engine.session().Level, 4);

  // A volume's own file loads back the values WaitingAt(4, 6, 800000) saved, with theme 6's
  // caption.
  Load(Path("WEST.GAM"));
  EXPECT_EQ(engine.session().Level, 4);
  EXPECT_EQ(engine.session().Theme, 6);
  EXPECT_EQ(engine.session().Score, 800000);
  EXPECT_EQ(engine.model().Caption, "TAVRO - PLACES");
}

}  // namespace
}  // namespace tavro::testing
