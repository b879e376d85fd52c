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
  engine.Difficulty = 3;
  engine.MenuAt(MenuItem::Norm).checked = false;
  engine.MenuAt(MenuItem::Hard).checked = true;
  engine.GravityOn = 0;
  engine.MenuAt(MenuItem::Gravity).checked = false;
  engine.Score = 1234;

  NewGameWithTheme(1);

  EXPECT_TRUE(host.Lines({"message"}).empty());
  EXPECT_EQ(host.Lines({"music", "form", "cue", "wait"}),
            (std::vector<std::string>{"music file ", "music Stop", "music CLOSE", "form Levels", "cue Animals.wav sync",
                                      "wait 2.5", "cue level.wav async", "music Stop", "music CLOSE",
                                      "music file Midi0.mid"}));
  EXPECT_EQ(engine.Caption, "TAVRO - ANIMALS");
  EXPECT_EQ(engine.Background, "Back1.bmp");
  EXPECT_EQ(engine.Theme, 1);
  EXPECT_EQ(engine.Level, 1);
  EXPECT_EQ(engine.Score, 0);
  EXPECT_EQ(engine.GameInProgress, 0);
  EXPECT_EQ(engine.GameHalted, 1);
  EXPECT_EQ(engine.Difficulty, 2);
  EXPECT_EQ(engine.GravityOn, 1);
  EXPECT_FALSE(engine.MenuAt(MenuItem::Easy).checked);
  EXPECT_TRUE(engine.MenuAt(MenuItem::Norm).checked);
  EXPECT_FALSE(engine.MenuAt(MenuItem::Hard).checked);
  EXPECT_TRUE(engine.MenuAt(MenuItem::Gravity).checked);
  EXPECT_TRUE(engine.MenuAt(MenuItem::TopTen).enabled);
  EXPECT_TRUE(engine.MenuAt(MenuItem::Save).enabled);
  EXPECT_TRUE(engine.GoButtonVisible);
  EXPECT_TRUE(engine.GameScreenVisible);
  EXPECT_EQ(engine.Label3, "Score: 000000");
  EXPECT_EQ(engine.Label4, "Level: 1");
  EXPECT_EQ(engine.Label5, "Words: 3");
  EXPECT_EQ(engine.Points, "3,000,000");
  EXPECT_EQ(engine.MousePointer, Cursor::Default);
}

TEST_F(NewGame, DuringAGameAsksAndNoLeavesTheGameRunning) {
  NewGameWithTheme(2);
  engine.GameInProgress = 1;
  engine.GameHalted = 0;
  engine.Level = 4;
  engine.StartPlayTimers();
  host.ClearLog();
  host.answers = {Answer::No};

  NewGameWithTheme(5);

  EXPECT_EQ(host.log, (std::vector<std::string>{"timer Game off", "timer Points off",
                                                "message NEW GAME: Are you sure you want to start a new game?",
                                                "timer Game on", "timer Points on"}));
  EXPECT_EQ(engine.Level, 4);
  EXPECT_EQ(engine.Theme, 2);

  host.answers = {Answer::Yes};
  NewGameWithTheme(5);
  EXPECT_EQ(engine.Theme, 5);
  EXPECT_EQ(engine.Level, 1);
  EXPECT_EQ(engine.GameInProgress, 0);
  EXPECT_FALSE(engine.GameTimer.enabled);
}

TEST_F(NewGame, ThemePresentationHoldsTwoAndAHalfSecondsWithOrWithoutSounds) {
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
  EXPECT_EQ(engine.Caption, "TAVRO - WILD WEST");
  const auto music = host.Lines({"music"});
  ASSERT_GE(music.size(), 2u);
  EXPECT_EQ(music[0], "music Stop");
  EXPECT_EQ(host.Lines({"cue Western.wav"}).size(), 1u);
}

}  // namespace
}  // namespace tavro::testing
