// The cheat-code dialogs: the guard, the rules in their order, the three codes
// that act on the level being played, and the super cheat code.

#include <gtest/gtest.h>

#include "engine/Format.h"
#include "games/CheatCodes.h"
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// The prompt line the fake host logs when the cheat dialog asks for input; every entry in this
// dialog begins with it.
const std::string kPrompt = "input TAVRO: Enter a Secret Cheat Code!";
// The cue logged when a code is accepted, played synchronously; with sounds off it does not
// appear.
const std::string kSync = "cue pellimar.wav sync";

class CheatCodesTest : public EngineTest {
 protected:
  // Built on the fixture's own engine and host, so each entry acts on the same session that the
  // Arrange helpers change.
  CheatCodes cheats{engine, host};

  // A level of the volume's own words started with GO, the log cleared.
  void Playing(int level = 1, int theme = 1) {
    // Theme and level are set before SetUpLevel so that the level's words and picture come from
    // them. PressGo then starts play, which both dialogs require.
    Arrange(engine).session().Theme = static_cast<std::int16_t>(theme);
    Arrange(engine).session().Level = static_cast<std::int16_t>(level);
    engine.SetUpLevel();
    engine.PressGo();
    host.ClearLog();
  }

  // Queues exactly one reply for the input prompt, so each entry is read once.
  void Enter(const std::string& typed) {
    host.inputs = {typed};
    cheats.EnterCheatCode();
  }

  // The board as Well() returns it with no tiles: kRows rows of kColumns dots.
  static std::vector<std::string> EmptyWell() { return std::vector<std::string>(kRows, std::string(kColumns, '.')); }
};

// Both dialogs must refuse with the same message before any game, and also while a level is set up
// but GO has not been pressed. In the second case the queued skip code leaves the level and
// CheatUsed unchanged.
TEST_F(CheatCodesTest, BothDialogsNeedALevelInPlay) {
  const std::string refusal = "message TAVRO: No game in progress.";
  host.ClearLog();
  // No game yet: the field is hidden.
  cheats.EnterCheatCode();
  cheats.EnterSuperCheatCode();
  EXPECT_EQ(host.log, (std::vector<std::string>{refusal, refusal}));

  // A level waiting for GO.
  Arrange(engine).session().Theme = 1;
  Arrange(engine).session().Level = 1;
  engine.SetUpLevel();
  host.ClearLog();
  host.inputs = {"QKVSKIP"};
  cheats.EnterCheatCode();
  cheats.EnterSuperCheatCode();
  EXPECT_EQ(host.log, (std::vector<std::string>{refusal, refusal}));
  EXPECT_EQ(engine.session().Level, 1);
  EXPECT_EQ(engine.session().CheatUsed, 0);
}

TEST_F(CheatCodesTest, TogglesSwitchOnWithTheirSoundAndOffAgainQuietly) {
  struct Case {
    const char* typed;
    std::int16_t Session::*flag;
    std::int16_t before, after;
    bool accepted;  // forfeits the reward, with the sound
  };
  // Each row gives the typed text, the session flag it should toggle, that flag's value before and
  // after, and whether the entry counts as a cheat. WildTyping values of 2 or 3 are left alone, as
  // are entries with blanks around them, the empty entry and the super code.
  const Case cases[] = {
      {"QKVJOKR", &Session::WildTyping, 0, 1, true},
      {"qkvjokr", &Session::WildTyping, 0, 1, true},  // small letters count
      {"QKVJOKR", &Session::WildTyping, 1, 0, false},
      {"QKVJOKR", &Session::WildTyping, 2, 2, false},  // a letter already typed into the pair
      {"QKVJOKR", &Session::WildTyping, 3, 3, false},
      {"QKVSCORES", &Session::PointsFrozen, 0, 1, true},
      {"QKVSCORES", &Session::PointsFrozen, 1, 0, false},
      {"QkvSoft", &Session::LettersFromWord, 0, 1, true},
      {"QKVSOFT", &Session::LettersFromWord, 1, 0, false},
      {" QKVSOFT", &Session::LettersFromWord, 0, 0, false},  // blanks are part of the code
      {"QKVSOFT ", &Session::LettersFromWord, 0, 0, false},
      {"", &Session::LettersFromWord, 0, 0, false},
      {"ERPTPS", &Session::SuperCheat, 0, 0, false},  // the super cheat code belongs to the other dialog
  };
  // Every row starts from a fresh level with CheatUsed cleared, so no row carries a flag or the
  // forfeit into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\" from " + std::to_string(c.before));
    Playing();
    Arrange(engine).session().CheatUsed = 0;
    // A pointer to member sets the row's flag, which lets one loop cover all three toggles.
    Arrange(engine).session().*c.flag = c.before;
    Enter(c.typed);
    EXPECT_EQ(engine.session().*c.flag, c.after);
    EXPECT_EQ(engine.session().CheatUsed, c.accepted ? 1 : 0);
    // An accepted entry logs the prompt and then the sync cue; a refused or switch-off entry logs
    // only the prompt.
    const std::vector<std::string> expected =
        c.accepted ? std::vector<std::string>{kPrompt, kSync} : std::vector<std::string>{kPrompt};
    EXPECT_EQ(host.log, expected);
  }
}

// Switching a toggle off does not undo the forfeit. After on and then off, WildTyping is 0, but
// CheatUsed stays 1 and only one cue was played.
TEST_F(CheatCodesTest, JokerTwiceIsOnThenOffAndTheRewardStaysForfeit) {
  Playing();
  Enter("QKVJOKR");
  Enter("QKVJOKR");
  EXPECT_EQ(engine.session().WildTyping, 0);
  EXPECT_EQ(engine.session().CheatUsed, 1);
  EXPECT_EQ(host.Lines({"cue"}), std::vector<std::string>{kSync});
}

TEST_F(CheatCodesTest, AcceptedCodesAreSilentWithSoundsOff) {
  Playing(2);
  Arrange(engine).session().SoundsOn = 0;
  // The four codes are entered in a row on level 2. None logs a cue, yet each still acts: points
  // freeze and the skip moves play to level 3.
  for (const char* typed : {"QKVSCORES", "QKVTURNPAGE", "QKVSWEEP", "QKVSKIP"}) Enter(typed);
  EXPECT_TRUE(host.Lines({"cue"}).empty());
  EXPECT_EQ(engine.session().PointsFrozen, 1);
  EXPECT_EQ(engine.session().Level, 3);
  EXPECT_EQ(engine.session().CheatUsed, 1);
}

TEST_F(CheatCodesTest, SweepEmptiesTheWellAndRedrawsTheLevelsPictureUnderTheFallingPair) {
  Playing(4, 2);
  SetWell({"..HE..........", "COWS.ABC......"});
  // The pair sits at row 5 with both boxes placed at CellY(5), so the test can check afterwards
  // that the sweep left the falling pair where it was.
  Arrange(engine).well().PairRow = {5, 5};
  Arrange(engine).model().MainBox[0].top = Arrange(engine).model().MainBox[1].top = CellY(5);
  const auto boxes = engine.model().MainBox;

  Enter("qkvsweep");

  EXPECT_EQ(Well(), EmptyWell());
  EXPECT_TRUE(ScreenAgreesWithBoard());
  // Level 4 is in the second picture group.
  EXPECT_EQ(host.Lines({"picture"}), std::vector<std::string>{"picture GS2-2.bmp"});
  EXPECT_EQ(engine.model().Picture1, FakePicture("GS2-2.bmp", kFieldWidth, kFieldHeight));
  // The pair keeps falling where it was.
  EXPECT_EQ(engine.well().PairRow[0], 5);
  EXPECT_EQ(engine.model().MainBox[0].top, boxes[0].top);
  EXPECT_TRUE(engine.model().MainBox[0].visible && engine.model().MainBox[1].visible);
  // The game timer is still enabled, so the sweep does not pause play.
  EXPECT_TRUE(engine.model().GameTimer.enabled);
  EXPECT_EQ(engine.session().CheatUsed, 1);
  EXPECT_EQ(host.Lines({"cue"}), std::vector<std::string>{kSync});
}

// Starts on level 1 of theme 1 with a score of 500 and word points of 1234000. Turning the page
// should advance the word counter to 1, empty the first slot and show the second word. The word
// count drops to 2, while both the score and WordPoints stay unchanged.
TEST_F(CheatCodesTest, TurnPageUsesUpTheActiveWordWithoutPoints) {
  Playing(1, 1);
  Arrange(engine).session().Score = 500;
  Arrange(engine).session().WordPoints = 1234000;
  // The second slot of level 1, theme 1, read before the entry and upper-cased so it matches the
  // label.
  const std::string second = UpperCase(engine.words().WordList(2, 1, 1));

  Enter("QKVTURNPAGE");

  EXPECT_EQ(engine.words().LevelWords[0], 1);
  EXPECT_EQ(engine.words().WordList(1, 1, 1), "");
  EXPECT_EQ(engine.model().LabWordList, second);
  EXPECT_EQ(engine.model().Label5, "Words: 2");
  EXPECT_EQ(engine.session().Score, 500);
  EXPECT_EQ(engine.session().WordPoints, 1234000);  // the countdown goes on
  EXPECT_EQ(engine.session().CheatUsed, 1);
  EXPECT_EQ(host.log, (std::vector<std::string>{kPrompt, kSync}));
}

TEST_F(CheatCodesTest, TurnPageOnTheLastWordEndsTheLevelAtTheNextTick) {
  Playing(1, 1);
  Enter("QKVTURNPAGE");
  Enter("QKVTURNPAGE");
  const std::string third = engine.model().LabWordList;
  Enter("QKVTURNPAGE");
  EXPECT_EQ(engine.model().LabWordList, third);  // the label keeps the skipped word
  EXPECT_EQ(engine.model().Label5, "Words: 0");

  // With every word done there is nothing left to turn: the counter never runs
  // past the level's words, so the level still ends.
  host.ClearLog();
  // A fourth entry after all three words are used: the counter stays at 3 and only the prompt is
  // logged. No cue plays, so the entry was not accepted.
  Enter("QKVTURNPAGE");
  EXPECT_EQ(engine.words().LevelWords[0], 3);
  EXPECT_EQ(host.log, std::vector<std::string>{kPrompt});

  // The level ends on the next fall tick and not at the entry: level 2 is set up with GO showing.
  engine.FallTick();
  EXPECT_EQ(engine.session().Level, 2);
  EXPECT_TRUE(engine.model().GoButtonVisible);
}

// Skip on level 3 of theme 2 with a score of 700000: play moves to level 4 with the score
// untouched and the well emptied. The filtered log shows the accept cue first, then the timers and
// music stopping, then the next level's setup with its own cue.
TEST_F(CheatCodesTest, SkipCompletesTheLevelWithoutPointsAfterItsSound) {
  Playing(3, 2);
  Arrange(engine).session().Score = 700000;
  SetWell({"ABC..........."});

  Enter("QKVSKIP");

  EXPECT_EQ(engine.session().Level, 4);
  EXPECT_EQ(engine.session().Score, 700000);
  EXPECT_EQ(engine.session().CheatUsed, 1);
  EXPECT_TRUE(engine.model().GoButtonVisible);
  EXPECT_EQ(Well(), EmptyWell());
  EXPECT_EQ(engine.model().Label4, "Level: 4");
  // The sound first, then the timers stop and the next level is set up.
  EXPECT_EQ(host.Lines({"cue", "timer", "music Stop"}),
            (std::vector<std::string>{kSync, "timer Game off", "timer Points off", "music Stop",
                                      "cue level2.wav async", "timer Game off", "timer Points off",
                                      "timer Points off"}));
}

// Skipping level 10 of theme 4 ends the theme: one message refuses the reward, and the top-ten
// form follows.
TEST_F(CheatCodesTest, SkipOnLevelTenEndsTheThemeWithTheRewardRefused) {
  Playing(10, 4);
  Enter("QKVSKIP");
  const auto messages = host.Lines({"message"});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("will NOT receive a Secret Cheat Code"), std::string::npos);
  EXPECT_EQ(host.Lines({"form"}), std::vector<std::string>{"form TopTen"});
}

// For each field code, the input hook finishes level 1 while the dialog is open. The code must
// then do nothing: level 2, its word counter, the row the hook filled and CheatUsed all stay as
// the hook left them, and nothing is logged.
TEST_F(CheatCodesTest, FieldCodesAreIgnoredWhenTheLevelEndedWhileTheDialogWasOpen) {
  for (const char* typed : {"QKVSKIP", "QKVSWEEP", "QKVTURNPAGE"}) {
    SCOPED_TRACE(typed);
    Playing(1, 1);
    Arrange(engine).session().CheatUsed = 0;
    // The last word is spelled behind the dialog; the next tick sets up level 2.
    host.onInput = [this] {
      // Setting the counter to LevelWords[1] marks every word of level 1 as done, so the FallTick
      // inside the hook ends the level.
      Arrange(engine).words().LevelWords[0] = engine.words().LevelWords[1];
      engine.FallTick();
      SetWell({"XYZ..........."});
      host.ClearLog();
    };
    Enter(typed);
    host.onInput = nullptr;
    EXPECT_EQ(engine.session().Level, 2);
    EXPECT_EQ(engine.words().LevelWords[0], 0);
    EXPECT_EQ(engine.well().Board[kRows].substr(0, 3), "XYZ");
    EXPECT_EQ(engine.session().CheatUsed, 0);
    EXPECT_TRUE(host.log.empty());
  }
}

TEST_F(CheatCodesTest, FieldCodesAreIgnoredWhenTheGameEndedWhileTheDialogWasOpen) {
  Playing(5, 3);
  // The game ends and its table is closed behind the dialog: no field, no GO.
  host.onInput = [this] {
    Arrange(engine).model().GameScreenVisible = false;
    Arrange(engine).model().GoButtonVisible = false;
    Arrange(engine).session().GameInProgress = 0;
    Arrange(engine).session().Level = 0;
  };
  Enter("QKVSKIP");
  EXPECT_EQ(engine.session().Level, 0);
  EXPECT_FALSE(engine.model().GameScreenVisible);
  EXPECT_EQ(engine.session().CheatUsed, 0);
}

// The super code is entered in small letters. It sets SuperCheat without counting as a cheat
// (CheatUsed stays 0) and logs three asynchronous cues after its prompt.
TEST_F(CheatCodesTest, SuperCheatCodeIsTheLastLetterOfEachReward) {
  Playing();
  host.inputs = {"erptps"};
  cheats.EnterSuperCheatCode();
  EXPECT_EQ(engine.session().SuperCheat, 1);
  EXPECT_EQ(engine.session().CheatUsed, 0);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "input TAVRO: Enter the Super Cheat Code.\r\rFor help, see Secret Cheat Codes in the HELP file.",
                          "cue pellimar.wav async", "cue pellimar.wav async", "cue pellimar.wav async"}));

  // Entering it again, or a wrong code, changes nothing; nothing switches it off.
  for (const char* typed : {"ERPTPS", "ERPTP", "QKVSKIP", ""}) {
    host.ClearLog();
    host.inputs = {typed};
    cheats.EnterSuperCheatCode();
    EXPECT_EQ(engine.session().SuperCheat, 1);
    EXPECT_EQ(engine.session().Level, 1);
    // Only a repeat of the exact code plays its three cues again; every other entry plays none.
    // SuperCheat and the level never change.
    EXPECT_EQ(host.Lines({"cue"}).size(), std::string(typed) == "ERPTPS" ? 3u : 0u);
  }
}

TEST_F(CheatCodesTest, SuperCheatDoublesEachLevelAndKeepsTheThemeReward) {
  Playing(9, 4);
  host.inputs = {"ERPTPS"};
  cheats.EnterSuperCheatCode();
  // The score is set after the code is entered, so the doubling acts on a known value: 3000000
  // becomes 6000000.
  Arrange(engine).session().Score = 3000000;

  // Setting the counter to level 9's word total makes the next FallTick treat the level as
  // complete.
  Arrange(engine).words().LevelWords[0] = engine.words().LevelWords[9];
  engine.FallTick();  // level 9 done
  EXPECT_EQ(engine.session().Level, 10);
  EXPECT_EQ(engine.session().Score, 6000000);
  EXPECT_EQ(engine.model().Label3, "Score: 6,000,000");
  EXPECT_EQ(host.Lines({"message"}),
            std::vector<std::string>{"message TAVRO: Super Cheat Code Active!\r\rScore X 2 = 6000000"});

  engine.PressGo();
  host.ClearLog();
  Arrange(engine).words().LevelWords[0] = engine.words().LevelWords[10];
  engine.FallTick();  // level 10 done: the end of the theme
  const auto messages = host.Lines({"message"});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Secret Cheat Code: QKVSOFT"), std::string::npos);
  // Ending level 10 shows the theme reward with the code in it and leaves the score at 6000000, so
  // the score is not doubled again at the end of the theme.
  EXPECT_EQ(engine.session().Score, 6000000);
}

}  // namespace
}  // namespace tavro::testing
