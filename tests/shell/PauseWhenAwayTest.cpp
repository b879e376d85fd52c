// Pausing while the player is in another program, and going on when they return.

#include <gtest/gtest.h>

#include "shell/PauseWhenAway.h"
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

class PauseWhenAwayTest : public EngineTest {
 protected:
  PauseWhenAway away{engine};
};

TEST_F(PauseWhenAwayTest, PlayStopsWhileAwayAndGoesOnOnReturnAsAfterMinimising) {
  struct Case {
    int musicOn;
    std::vector<std::string> away, back;
  };
  const Case cases[] = {
      {1, {"music Stop", "timer Game off", "timer Points off"}, {"music Play", "timer Game on", "timer Points on"}},
      {0, {"timer Game off", "timer Points off"}, {"music Stop", "timer Game on", "timer Points on"}},
  };
  for (const Case& c : cases) {
    StartPlaying();
    Arrange(engine).session().MusicOn = static_cast<std::int16_t>(c.musicOn);
    away.Away(false);
    EXPECT_EQ(host.log, c.away);
    EXPECT_FALSE(engine.model().GameTimer.enabled || engine.model().Tmr_Points.enabled);
    // Going further away (another program, then the screen locker) changes nothing.
    host.ClearLog();
    away.Away(false);
    EXPECT_TRUE(host.log.empty());
    away.Back();
    EXPECT_EQ(host.log, c.back);
    EXPECT_TRUE(engine.model().GameTimer.enabled && engine.model().Tmr_Points.enabled);
    host.ClearLog();
    away.Back();
    EXPECT_TRUE(host.log.empty());
  }
}

TEST_F(PauseWhenAwayTest, NothingStopsOrStartsWithoutALevelInPlay) {
  // No game; a level waiting for GO; play held by a form of the game's own (the
  // timers are stopped around it, and it restarts them itself).
  const std::function<void()> states[] = {
      [this] { Arrange(engine).session().GameInProgress = 0; },
      [this] {
        StartPlaying();
        engine.StopPlayTimers();
        Arrange(engine).model().GoButtonVisible = true;
      },
      [this] {
        StartPlaying();
        engine.StopPlayTimers();
      },
  };
  for (const auto& state : states) {
    state();
    host.ClearLog();
    away.Away(false);
    away.Back();
    EXPECT_TRUE(host.log.empty());
    EXPECT_FALSE(away.Paused());
  }
}

TEST_F(PauseWhenAwayTest, MinimisingTakesOverFromAway) {
  StartPlaying();
  Arrange(engine).session().MusicOn = 1;
  // Minimised windows pause as the minimising says; a minimised program going
  // inactive adds nothing.
  engine.WindowMinimised();
  host.ClearLog();
  away.Away(true);
  EXPECT_TRUE(host.log.empty());

  // Away first, then minimised: the restore resumes the game once, not twice.
  engine.WindowRestored();
  away.Away(false);
  away.Minimised();
  engine.WindowMinimised();
  host.ClearLog();
  engine.WindowRestored();
  away.Back();
  EXPECT_EQ(host.log, (std::vector<std::string>{"music Play", "timer Game on", "timer Points on"}));
}

}  // namespace
}  // namespace tavro::testing
