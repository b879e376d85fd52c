// The Difficulty menu: one difficulty ticked at a time, and the gravity toggle.

#include <gtest/gtest.h>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "games/Options.h"
#include "tests/support/FakeHost.h"

namespace tavro::testing {
namespace {

class OptionsTest : public ::testing::Test {
 protected:
  FakeHost host;
  Engine engine{host, Volume1()};
  Options options{engine};

  std::vector<bool> Ticks() const {
    return {engine.model().MenuAt(MenuItem::Easy).checked, engine.model().MenuAt(MenuItem::Norm).checked,
            engine.model().MenuAt(MenuItem::Hard).checked, engine.model().MenuAt(MenuItem::Gravity).checked};
  }
};

TEST_F(OptionsTest, EachDifficultyIsTickedAlone) {
  engine.SetGravity(1);
  const std::pair<int, std::vector<bool>> cases[] = {
      {3, {false, false, true, true}},
      {1, {true, false, false, true}},
      {2, {false, true, false, true}},
  };
  for (const auto& [difficulty, ticks] : cases) {
    options.ChooseDifficulty(difficulty);
    EXPECT_EQ(engine.session().Difficulty, difficulty);
    EXPECT_EQ(Ticks(), ticks) << difficulty;
  }
}

TEST_F(OptionsTest, AtTheTitleTheOptionsAreWhatTheirTicksSay) {
  // Before any game: CHALLENGING and gravity on, as the menu shows them.
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(engine.session().Difficulty, 2);
  EXPECT_EQ(engine.session().GravityOn, 1);
  options.ChooseDifficulty(3);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(engine.session().GravityOn, 1);
}

TEST_F(OptionsTest, GravityTogglesOnlyZeroAndOne) {
  engine.SetDifficulty(2);
  engine.SetGravity(1);
  options.ToggleGravity();
  EXPECT_EQ(engine.session().GravityOn, 0);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Gravity).checked);
  options.ToggleGravity();
  EXPECT_EQ(engine.session().GravityOn, 1);
  EXPECT_TRUE(engine.model().MenuAt(MenuItem::Gravity).checked);

  // Only an altered saved game holds another value; the menu leaves it alone.
  engine.SetGravity(5);
  options.ToggleGravity();
  EXPECT_EQ(engine.session().GravityOn, 5);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Gravity).checked);
}

}  // namespace
}  // namespace tavro::testing
