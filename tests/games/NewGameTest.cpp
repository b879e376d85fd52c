/*
 * Checks the New Game command through the games fixture. Without a game, it resets the score,
 * difficulty, gravity and menu checks to their defaults and sets up level one of the chosen theme,
 * halted until GO. During a game it pauses the timers and asks first: No leaves the game running,
 * Yes replaces it. The theme presentation must wait 2.5 seconds with or without its sound, and the
 * second volume must use its own caption and theme sound.
 */
#include <gtest/gtest.h>

#include "tests/support/GamesFixture.h"

namespace tavro::testing {
namespace {

using NewGame = GamesTest;

class NewGameVolume2 : public GamesTest {
 protected:
  NewGameVolume2() : GamesTest(Volume2()) {}
};

TEST_F(NewGame, WithoutAGameAsksNothingAndSetsUpLevelOneWithTheDefaults) {
  // Non-default settings are planted first: difficulty 3 with Hard checked, gravity off and a
  // score of 1234. Each should return to its default: difficulty 2 with Norm checked, gravity on
  // and a score of 0.
  Arrange(engine).session().Difficulty = 3;
  Arrange(engine).model().MenuAt(MenuItem::Norm).checked = false;
  Arrange(engine).model().MenuAt(MenuItem::Hard).checked = true;
  Arrange(engine).session().GravityOn = 0;
  Arrange(engine).model().MenuAt(MenuItem::Gravity).checked = false;
  Arrange(engine).session().Score = 1234;

  NewGameWithTheme(1);

  EXPECT_TRUE(host.Lines({"message"}).empty());
  // In order: the theme form, the theme sound played synchronously, a 2.5-second wait, the level
  // sound, and then the first tune loaded.
  EXPECT_EQ(host.Lines({"music", "form", "cue", "wait"}),
            (std::vector<std::string>{"music file ", "music Stop", "music CLOSE", "form Levels", "cue Animals.wav sync",
                                      "wait 2.5", "cue level.wav async", "music Stop", "music CLOSE",
                                      "music file Midi0.mid"}));
  EXPECT_EQ(engine.model().Caption, "TAVRO - ANIMALS");
  EXPECT_EQ(engine.model().Background, "Back1.bmp");
  EXPECT_EQ(engine.session().Theme, 1);
  EXPECT_EQ(engine.session().Level, 1);
  EXPECT_EQ(engine.session().Score, 0);
  // The level is set up but halted, and GameInProgress stays 0 until GO is pressed.
  EXPECT_EQ(engine.session().GameInProgress, 0);
  EXPECT_EQ(engine.session().GameHalted, 1);
  EXPECT_EQ(engine.session().Difficulty, 2);
  EXPECT_EQ(engine.session().GravityOn, 1);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Easy).checked);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Norm).checked);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Hard).checked);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Gravity).checked);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::TopTen).enabled);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Save).enabled);
  EXPECT_TRUE(engine.model().GoButtonVisible);
  EXPECT_TRUE(engine.model().GameScreenVisible);
  EXPECT_EQ(engine.model().Label3, "Score: 000000");
  EXPECT_EQ(engine.model().Label4, "Level: 1");
  EXPECT_EQ(engine.model().Label5, "Words: 3");
  // The word points start at 3,000,000, shown with thousands separators.
  EXPECT_EQ(engine.model().Points, "3,000,000");
  EXPECT_EQ(engine.model().MousePointer, Cursor::Default);
}

TEST_F(NewGame, DuringAGameAsksAndNoLeavesTheGameRunning) {
  NewGameWithTheme(2);
  Arrange(engine).session().GameInProgress = 1;
  Arrange(engine).session().GameHalted = 0;
  Arrange(engine).session().Level = 4;
  // The timers are started so the test can see them paused around the question and restarted after
  // No.
  engine.StartPlayTimers();
  host.ClearLog();
  host.answers = {Answer::No};

  NewGameWithTheme(5);

  EXPECT_EQ(host.log, (std::vector<std::string>{"timer Game off", "timer Points off",
                                                "message NEW GAME: Are you sure you want to start a new game?",
                                                "timer Game on", "timer Points on"}));
  EXPECT_EQ(engine.session().Level, 4);
  EXPECT_EQ(engine.session().Theme, 2);

  // Yes replaces the game: theme 5, level 1, no game in progress and the game timer stopped.
  host.answers = {Answer::Yes};
  NewGameWithTheme(5);
  EXPECT_EQ(engine.session().Theme, 5);
  EXPECT_EQ(engine.session().Level, 1);
  EXPECT_EQ(engine.session().GameInProgress, 0);
  EXPECT_FALSE(engine.model().GameTimer.enabled);
}

TEST_F(NewGame, ThemePresentationHoldsTwoAndAHalfSecondsWithOrWithoutSounds) {
  // The first argument of ApplySettings goes from 1 to 0; with 0 the theme cue is dropped, but the
  // 2.5-second wait stays.
  for (int sounds : {1, 0}) {
    engine.ApplySettings(sounds, 1);
    host.ClearLog();
    newGame.PresentTheme(4);
    std::vector<std::string> expected = {"wait 2.5"};
    if (sounds) expected.insert(expected.begin(), "cue Egypt.wav sync");
    EXPECT_EQ(host.Lines({"cue", "wait"}), expected) << "sounds " << sounds;
  }
}

TEST_F(NewGameVolume2, LeavesTheTuneNameAloneAndCaptionsItsOwnTheme) {
  NewGameWithTheme(1);
  EXPECT_EQ(engine.model().Caption, "TAVRO - WILD WEST");
  const auto music = host.Lines({"music"});
  // There must be at least two music lines before the first is read.
  ASSERT_GE(music.size(), 2u);
  EXPECT_EQ(music[0], "music Stop");
  EXPECT_EQ(host.Lines({"cue Western.wav"}).size(), 1u);
}

}  // namespace
}  // namespace tavro::testing
