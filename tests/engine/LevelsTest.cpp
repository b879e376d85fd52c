// Setting up each level, the super cheat's doubling, and the end of a theme with
// its reward or refusal.

#include <algorithm>

#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// Opening of the theme-completion message; each expected reward is this text followed by the
// theme's code, logged after "message TAVRO: ".
const std::string kReward =
    "You have earned a peek at one of TAVRO' Secret Cheat Codes!  Be sure to write it down and remember which "
    "theme you played when you received the Secret Cheat Code.  Collect all six Secret Cheat Codes and use them "
    "to enter the Super Secret Cheat Code!\r\rSecret Cheat Code: ";
// Shown instead of the reward when CheatUsed is set, with no code after it; SuperCheat alone does
// not cause it.
const std::string kRefusal =
    "Normally you would receive a Secret Cheat Code for completing a theme.  However, TAVRO has detected that you "
    "'cheated' to complete this theme and therefore will NOT receive a Secret Cheat Code.  Sorry, try again!";
// The colour of the whole field when the host has no pictures; checks compare against an image
// filled with it.
constexpr std::uint32_t kGrey = 0xFFC0C0C0;

class LevelsTest : public EngineTest {
 protected:
  // Every test starts with GameInProgress at 1, so set-ups behave as later levels of a running
  // game; at 0 the level cue stays silent.
  LevelsTest() { Arrange(engine).session().GameInProgress = 1; }
  // Clears the host log before SetUpLevel so that log checks, including the first and last
  // entries, see only this set-up's output.
  void SetUpAt(int level, int theme) {
    Arrange(engine).session().Level = static_cast<std::int16_t>(level);
    Arrange(engine).session().Theme = static_cast<std::int16_t>(theme);
    host.ClearLog();
    engine.SetUpLevel();
  }
  // A level in full swing: tiles in the well, words spelled, the pair falling.
  void MidLevel() {
    // Each value set here is one that SetUpLevel must reset or keep, so a reset can be told from
    // an untouched field: well rows, two words spelled, 5000 word points, running timers, visible
    // pair boxes and buttons, a hidden GO button and a disabled Save item.
    SetWell({"..Q...........", "AB-CD........."});
    Arrange(engine).words().LevelWords[0] = 2;
    Arrange(engine).session().WordPoints = 5000;
    Arrange(engine).model().Points = "5,000";
    // Starts GameTimer and Tmr_Points so the set-up can be seen switching both off.
    engine.StartPlayTimers();
    Arrange(engine).model().MainBox[0].visible = Arrange(engine).model().MainBox[1].visible = true;
    Arrange(engine).model().GoButtonVisible = false;
    Arrange(engine).model().Command3D1Visible = Arrange(engine).model().Command3D2Visible = true;
    Arrange(engine).model().MenuAt(MenuItem::Save).enabled = false;
    Arrange(engine).model().KeyPreview = true;
  }
};

// Each iteration first rebuilds a mid-level state, so every case checks a full reset and not only
// what the previous set-up left.
TEST_F(LevelsTest, SetUpEmptiesTheWellAndWaitsForGoWithTheLevelsSpeedAndPicture) {
  struct Case {
    int level, theme, interval;
    const char* picture;
    const char* word;
    const char* wordsLeft;
  };
  // The interval shrinks from 900 at level 1 to 300 at levels 9 and 10; the picture is
  // GS<n>-<theme>.bmp with n = (level + 1) / 2, so level 7 of theme 1 gives GS4-1.bmp.
  const Case cases[] = {
      {1, 1, 900, "GS1-1.bmp", "COW", "Words: 3"},      {2, 2, 700, "GS1-2.bmp", "JOBS", "Words: 4"},
      {3, 3, 600, "GS2-3.bmp", "SEED", "Words: 4"},     {4, 4, 500, "GS2-4.bmp", "TEMPLE", "Words: 5"},
      {5, 6, 500, "GS3-6.bmp", "WATERGATE", "Words: 4"}, {6, 5, 400, "GS3-5.bmp", "DIVERS", "Words: 5"},
      {7, 1, 350, "GS4-1.bmp", "MOUSE", "Words: 5"},    {8, 2, 350, "GS4-2.bmp", "CHICAGO", "Words: 4"},
      {9, 3, 300, "GS5-3.bmp", "POLLEN", "Words: 5"},   {10, 6, 300, "GS5-6.bmp", "GOLD-RUSH", "Words: 6"},
  };
  for (const Case& c : cases) {
    const std::string name = "level " + std::to_string(c.level) + " theme " + std::to_string(c.theme);
    MidLevel();
    // Words spelled in this level and in the one before come back.
    const std::string second = engine.words().WordList(2, c.level, c.theme);
    Arrange(engine).words().WordList(2, c.level, c.theme).clear();
    if (c.level > 1) Arrange(engine).words().WordList(1, c.level - 1, c.theme).clear();
    SetUpAt(c.level, c.theme);

    EXPECT_EQ(engine.model().Label4, "Level: " + std::to_string(c.level)) << name;
    EXPECT_EQ(engine.model().GameTimer.interval, c.interval) << name;
    EXPECT_FALSE(engine.model().GameTimer.enabled) << name;
    EXPECT_FALSE(engine.model().Tmr_Points.enabled) << name;
    EXPECT_EQ(engine.session().GameHalted, 1) << name;
    EXPECT_EQ(engine.model().LabWordList, c.word) << name;
    const std::string word = c.word;
    // Alphabet positions with A as 1: for COW, 'C' gives 67 - 64 = 3 and 'W' gives 87 - 64 = 23.
    EXPECT_EQ(engine.words().LetterLow[c.level], *std::min_element(word.begin(), word.end()) - 64) << name;
    EXPECT_EQ(engine.words().LetterHigh[c.level], *std::max_element(word.begin(), word.end()) - 64) << name;
    EXPECT_EQ(engine.model().Label5, c.wordsLeft) << name;
    EXPECT_EQ(engine.words().LevelWords[0], 0) << name;
    // Word points restart at 3,000,000 at every level, replacing the 5000 set before.
    EXPECT_EQ(engine.session().WordPoints, 3000000) << name;
    EXPECT_EQ(engine.model().Points, "3,000,000") << name;
    EXPECT_EQ(Well(), std::vector<std::string>(kRows, std::string(kColumns, '.'))) << name;
    EXPECT_EQ(engine.words().WordList(2, c.level, c.theme), second) << name;
    if (c.level > 1) {
      EXPECT_FALSE(engine.words().WordList(1, c.level - 1, c.theme).empty()) << name;
    }

    // Exactly one picture line, and the field shows that picture at the field's size.
    EXPECT_EQ(host.Lines({"picture"}), std::vector<std::string>{std::string("picture ") + c.picture}) << name;
    EXPECT_EQ(engine.model().GameScreen, FakePicture(c.picture, kFieldWidth, kFieldHeight)) << name;
    EXPECT_EQ(engine.model().Picture1, engine.model().GameScreen) << name;
    const Model& shown = engine.model();
    EXPECT_TRUE(shown.GameScreenVisible && shown.StatPanVisible && shown.GoButtonVisible) << name;
    EXPECT_FALSE(engine.model().Command3D1Visible || engine.model().Command3D2Visible) << name;
    EXPECT_FALSE(engine.model().MainBox[0].visible || engine.model().MainBox[1].visible) << name;
    EXPECT_TRUE(engine.model().KeyPreview) << name;
    EXPECT_TRUE(engine.model().MenuAt(MenuItem::Save).enabled) << name;
    EXPECT_EQ(engine.model().MousePointer, Cursor::Default) << name;
    // Guards the indexing below: set-up opens by stopping and closing the music and ends with the
    // events entry.
    ASSERT_GE(host.log.size(), 3u);
    EXPECT_EQ(host.log[0], "music Stop") << name;
    EXPECT_EQ(host.log[1], "music CLOSE") << name;
    EXPECT_EQ(host.log.back(), "events") << name;
    EXPECT_EQ(host.Lines({"reseed"}).size(), 1u) << name;
  }
}

// The level cue plays only when a game is in progress and sounds are on; either flag at 0 leaves
// no cue.
TEST_F(LevelsTest, LevelSoundOnceTheGameHasStarted) {
  struct Case { int inProgress, sounds; std::vector<std::string> cues; };
  const Case cases[] = {
      {1, 1, {"cue level2.wav async"}},
      {0, 1, {}},  // the first level of a new game starts silently
      {1, 0, {}},
  };
  for (const Case& c : cases) {
    Arrange(engine).session().GameInProgress = static_cast<std::int16_t>(c.inProgress);
    Arrange(engine).session().SoundsOn = static_cast<std::int16_t>(c.sounds);
    SetUpAt(3, 2);
    EXPECT_EQ(host.Lines({"cue"}), c.cues) << c.inProgress << c.sounds;
  }
}

// Set-up names the tune's file but logs no play; MusicTrack -1 or 8 draws a new tune, and other
// values step up by one without drawing.
TEST_F(LevelsTest, SetUpNamesTheNextTuneWithoutPlayingIt) {
  struct Case { int before, level; double random; int after; bool draws; };
  const Case cases[] = {
      {-1, 1, DrawOf(5, 19), 0, true},  // a new game: level 1 keeps tune 0
      {-1, 2, DrawOf(7, 19), 7, true},
      {3, 4, 0, 4, false},
      {7, 5, 0, 8, false},  // 8 is still a step; only a step past it wraps
      {8, 3, DrawOf(19, 19), 19, true},
      {8, 1, DrawOf(5, 19), 0, true},
  };
  for (const Case& c : cases) {
    Arrange(engine).music().MusicTrack = static_cast<std::int16_t>(c.before);
    // The spare second number shows whether a draw happened: one left means drawn, two mean
    // stepped. Drawn tunes equal DrawOf's first argument, except at level 1, which keeps tune 0.
    host.randoms = {c.random, 0.25};
    SetUpAt(c.level, 1);
    const std::string file = "Midi" + std::to_string(c.after) + ".mid";
    EXPECT_EQ(engine.music().MusicTrack, c.after) << c.before << " at level " << c.level;
    EXPECT_EQ(engine.music().MusicFile, file);
    EXPECT_EQ(host.Lines({"music"}), (std::vector<std::string>{"music Stop", "music CLOSE", "music file " + file}));
    EXPECT_EQ(host.randoms.size(), c.draws ? 1u : 2u) << c.before << " at level " << c.level;
  }
}

// Each set-up with SuperCheat doubles the score and shows the doubled digits; a zero score leaves
// the label with no digits while the message shows 0.
TEST_F(LevelsTest, SuperCheatDoublesTheScoreAtEverySetUp) {
  struct Case { double score; int sounds; const char* digits; const char* label; };
  const Case cases[] = {
      {3000000, 1, "6000000", "Score: 6,000,000"},
      {987654321, 0, "1975308642", "Score: 1,975,308,642"},
      {0, 1, "0", "Score: "},
  };
  // Keeps the level cue out of the log, so the only cue expected is the cheat's.
  Arrange(engine).session().GameInProgress = 0;
  Arrange(engine).session().SuperCheat = 1;
  for (const Case& c : cases) {
    Arrange(engine).session().Score = c.score;
    Arrange(engine).session().SoundsOn = static_cast<std::int16_t>(c.sounds);
    SetUpAt(2, 5);
    std::vector<std::string> expected = {"picture GS1-5.bmp"};
    if (c.sounds) expected.push_back("cue Pellimar.wav async");
    expected.push_back(std::string("message TAVRO: Super Cheat Code Active!\r\rScore X 2 = ") + c.digits);
    expected.push_back("music file Midi" + std::to_string(engine.music().MusicTrack) + ".mid");
    EXPECT_EQ(host.Lines({"picture", "cue", "message", "music file"}), expected) << c.score;
    EXPECT_EQ(engine.session().Score, c.score * 2);
    EXPECT_EQ(engine.model().Label3, c.label);
  }
  // Two set-ups double twice: 1000 becomes 2000, then 4000.
  Arrange(engine).session().Score = 1000;
  SetUpAt(4, 5);
  SetUpAt(5, 5);
  EXPECT_EQ(engine.session().Score, 4000) << "once per set-up";

  Arrange(engine).session().SuperCheat = 0;
  SetUpAt(6, 5);
  EXPECT_EQ(engine.session().Score, 4000);
  EXPECT_TRUE(host.Lines({"message"}).empty());
}

// Setting up level 11 ends the theme: picture, optional sync cue, a wait, optional async cue and
// message come before the top-ten form, and no level state is reset.
TEST_F(LevelsTest, ThemeCompletionRevealsTheThemesCodeUnlessACheatWasUsed) {
  struct Case { int theme, cheated, sounds; std::string message; };
  const Case cases[] = {
      {1, 0, 1, kReward + "QKVTURNPAGE"}, {2, 0, 1, kReward + "QKVJOKR"}, {3, 0, 1, kReward + "QKVSWEEP"},
      {4, 0, 1, kReward + "QKVSOFT"},     {5, 0, 1, kReward + "QKVSKIP"}, {6, 0, 1, kReward + "QKVSCORES"},
      {4, 1, 1, kRefusal},                {6, 0, 0, kReward + "QKVSCORES"},
  };
  for (const Case& c : cases) {
    SetUpAt(10, c.theme);
    // Kept to show the completion picture goes to GameScreen only.
    const Image background = engine.model().Picture1;
    MidLevel();
    Arrange(engine).words().LevelWords[0] = 6;
    Arrange(engine).session().Score = 1234000;
    Arrange(engine).model().Label3 = "Score: 1,234,000";
    Arrange(engine).session().SuperCheat = 1;  // no doubling at the end of a theme
    Arrange(engine).session().CheatUsed = static_cast<std::int16_t>(c.cheated);
    Arrange(engine).session().SoundsOn = static_cast<std::int16_t>(c.sounds);
    Arrange(engine).session().GameOverState = 0;
    int levelAtTopTen = 0, overAtTopTen = 0;
    Cursor pointerAtTopTen = Cursor::Default;
    // At the moment the form opens, Level must be 127, GameOverState 1 and the pointer the
    // hourglass.
    host.onForm = [&](Form) {
      levelAtTopTen = engine.session().Level;
      overAtTopTen = engine.session().GameOverState;
      pointerAtTopTen = engine.model().MousePointer;
    };
    SetUpAt(11, c.theme);

    std::vector<std::string> expected = {"music Stop", "music CLOSE", "picture Tavro.bmp"};
    if (c.sounds) expected.push_back("cue Level2.wav sync");
    expected.push_back("wait 5");
    if (c.sounds) expected.push_back("cue pellimar.wav async");
    expected.push_back("message TAVRO: " + c.message);
    expected.push_back("form TopTen");
    EXPECT_EQ(host.Lines({"music", "picture", "cue", "wait", "message", "form"}), expected) << c.theme;
    EXPECT_EQ(levelAtTopTen, 127);
    EXPECT_EQ(overAtTopTen, 1);
    EXPECT_EQ(pointerAtTopTen, Cursor::Hourglass);
    EXPECT_EQ(engine.model().MousePointer, Cursor::Default);
    EXPECT_EQ(engine.model().GameScreen, FakePicture("Tavro.bmp", kFieldWidth, kFieldHeight));
    EXPECT_EQ(engine.model().Picture1, background) << "the completion picture is shown in the field only";
    EXPECT_FALSE(engine.model().MainBox[0].visible || engine.model().MainBox[1].visible);
    // Unchanged score and label show the super-cheat doubling does not run at the end of a theme.
    EXPECT_EQ(engine.session().Score, 1234000);
    EXPECT_EQ(engine.model().Label3, "Score: 1,234,000");
    EXPECT_EQ(engine.words().LevelWords[0], 6);
    EXPECT_EQ(Well(18), (std::vector<std::string>{"..Q...........", "AB-CD........."})) << "no table reload";
  }
}

// Play reaches the same ending: one FallTick lands the pair and finishes level 10's last word,
// then the clear cue, theme 4's code and the top-ten form follow, with Level at 127 when it opens.
TEST_F(LevelsTest, SpellingTheLastWordOfLevelTenCompletesTheTheme) {
  StartPlaying("Artifact", 10, 4);
  Arrange(engine).words().LevelWords[0] = 5;  // "Mining" is left
  engine.SetActiveWord();
  SetWell({"MININ........."});
  PlaceBox(0, 19, 6, 'G');
  PlaceBox(1, 19, 7, 'X');
  int levelAtTopTen = 0;
  host.onForm = [&](Form form) {
    if (form == Form::TopTen) levelAtTopTen = engine.session().Level;
  };
  engine.FallTick();
  EXPECT_EQ(host.Lines({"cue ClearBox.wav sync", "message", "form"}),
            (std::vector<std::string>{"cue ClearBox.wav sync", "message TAVRO: " + kReward + "QKVSOFT",
                                      "form TopTen"}));
  EXPECT_EQ(levelAtTopTen, 127);
  EXPECT_EQ(engine.session().GameOverState, 1);
}

TEST_F(LevelsTest, MissingPicturesLeaveTheFieldGrey) {
  host.missingPictures = true;
  SetUpAt(4, 2);
  EXPECT_EQ(engine.model().GameScreen, Image(kFieldWidth, kFieldHeight, kGrey));
  EXPECT_EQ(engine.model().Picture1, engine.model().GameScreen);
  // The painted patch shows the end-of-theme set-up refills the whole field grey instead of
  // keeping the old image.
  Arrange(engine).model().GameScreen.Fill(0, 0, 10, 10, 0xFF123456);
  SetUpAt(11, 2);
  EXPECT_EQ(engine.model().GameScreen, Image(kFieldWidth, kFieldHeight, kGrey));
}

}  // namespace
}  // namespace tavro::testing
