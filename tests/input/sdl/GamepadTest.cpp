// A game controller drives the game through the keys: SDL's virtual controller,
// attached here, stands in for the hardware.

#include <SDL.h>

#include <chrono>
#include <vector>

#include "input/sdl/Gamepad.h"
#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

using namespace std::chrono_literals;

// One virtual controller with every button and axis a game controller has.
class VirtualController {
 public:
  VirtualController() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualController() { Unplug(); }
  bool Attached() const { return joystick_ != nullptr; }
  void Unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  void Button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
  void Axis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class GamepadTest : public EngineTest {
 protected:
  std::vector<int> keys;
  bool sendToEngine = true;
  Gamepad pad{[this](int code) {
                keys.push_back(code);
                if (sendToEngine) engine.KeyDown(code);
              },
              [this] { return engine.model().GoButtonVisible; }};
  Gamepad::Clock::time_point now{};

  GamepadTest() { Arrange(engine).session().SoundsOn = 0; }

  void Poll(std::chrono::milliseconds step = 10ms) {
    now += step;
    pad.Poll(now);
  }
  // A press and a release, read as a player's quick tap.
  void Tap(VirtualController& pad, SDL_GameControllerButton button) {
    pad.Button(button, true);
    Poll();
    pad.Button(button, false);
    Poll();
  }
  std::string Pair() const {
    return std::to_string(engine.well().PairRow[0]) + "," + std::to_string(engine.well().PairCol[0]) + " " +
           std::to_string(engine.well().PairRow[1]) + "," + std::to_string(engine.well().PairCol[1]);
  }
};

TEST_F(GamepadTest, ControllersAreFoundAndLetGoOfAsTheyComeAndGo) {
  ASSERT_TRUE(pad.Available());
  EXPECT_FALSE(pad.Scan());
  {
    VirtualController controller;
    ASSERT_TRUE(controller.Attached()) << SDL_GetError();
    EXPECT_TRUE(pad.Scan());
    VirtualController second;
    EXPECT_TRUE(pad.Scan());
    second.Unplug();
    EXPECT_TRUE(pad.Scan());
  }
  EXPECT_FALSE(pad.Scan());
  EXPECT_FALSE(pad.Poll(now));
}

TEST_F(GamepadTest, DrivesAGame) {
  VirtualController controller;
  ASSERT_TRUE(controller.Attached()) << SDL_GetError();
  engine.SetUpLevel();
  SetWell({});
  pad.Scan();

  // Start presses GO.
  Tap(controller, SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(engine.model().GoButtonVisible);
  EXPECT_EQ(engine.session().GameInProgress, 1);
  EXPECT_EQ(Pair(), "1,7 1,8");

  struct Step { const char* name; std::function<void()> act; const char* pair; };
  const Step steps[] = {
      {"D-pad left moves left", [&] { Tap(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT); }, "1,6 1,7"},
      {"D-pad right moves right", [&] { Tap(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT); }, "1,7 1,8"},
      {"the left stick pushed left moves left",
       [&] {
         controller.Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
         Poll();
         controller.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
         Poll();
       },
       "1,6 1,7"},
      {"D-pad down steps down", [&] { Tap(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN); }, "2,6 2,7"},
      {"the left stick pulled down steps down",
       [&] {
         controller.Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
         Poll();
         controller.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
         Poll();
       },
       "3,6 3,7"},
      {"A turns", [&] { Tap(controller, SDL_CONTROLLER_BUTTON_A); }, "2,7 3,7"},
      {"up and the other buttons do nothing",
       [&] {
         for (auto button : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
                             SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER})
           Tap(controller, button);
       },
       "2,7 3,7"},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Pair(), step.pair) << step.name;
  }

  // B drops: the pair lands on the floor and a new one starts at the top.
  PlaceBox(0, 2, 7, 'J');
  PlaceBox(1, 3, 7, 'K');
  Tap(controller, SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(engine.well().Board[18][6], 'J');
  EXPECT_EQ(engine.well().Board[19][6], 'K');
  EXPECT_EQ(Pair(), "1,7 1,8");

  // Start in play pauses, as "P" does.
  host.ClearLog();
  Tap(controller, SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(host.Lines({"message"}), std::vector<std::string>{"message TAVRO: Your game is paused."});

  // A wild tile takes typed letters, so Start types "P" into it, as the key does.
  PlaceBox(0, 3, 7, '?');
  host.ClearLog();
  Tap(controller, SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(engine.well().PairLetter[0], 'P');
  EXPECT_TRUE(host.Lines({"message"}).empty());
}

TEST_F(GamepadTest, NothingWhileKeyHandlingIsOff) {
  VirtualController controller;
  ASSERT_TRUE(controller.Attached()) << SDL_GetError();
  StartPlaying("Cow");
  SetWell({});
  pad.Scan();
  Arrange(engine).model().KeyPreview = false;  // as while a pair is built, or after a game over
  const auto board = engine.well().Board;
  for (auto button : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                      SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_START})
    Tap(controller, button);
  EXPECT_EQ(keys.size(), 6u) << "the presses reach the key handler";
  EXPECT_EQ(Pair(), "1,7 1,8");
  EXPECT_EQ(engine.well().Board, board);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(GamepadTest, AHeldDirectionRepeatsAtTheKeyboardsRateAndButtonsDoNot) {
  VirtualController controller;
  ASSERT_TRUE(controller.Attached()) << SDL_GetError();
  sendToEngine = false;
  pad.Scan();

  struct Case { const char* name; std::function<void(bool)> hold; int code; bool repeats; };
  const Case cases[] = {
      {"D-pad right", [&](bool on) { controller.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, on); }, vk::kRight, true},
      {"stick left", [&](bool on) { controller.Axis(SDL_CONTROLLER_AXIS_LEFTX, on ? -20000 : 0); }, vk::kLeft, true},
      {"stick down", [&](bool on) { controller.Axis(SDL_CONTROLLER_AXIS_LEFTY, on ? 20000 : 0); }, vk::kDown, true},
      {"A", [&](bool on) { controller.Button(SDL_CONTROLLER_BUTTON_A, on); }, vk::kUp, false},
      {"B", [&](bool on) { controller.Button(SDL_CONTROLLER_BUTTON_B, on); }, vk::kSpace, false},
  };
  for (const Case& c : cases) {
    keys.clear();
    c.hold(true);
    // Held for one second, read every 10 ms: the press, then after the delay one
    // repeat every interval.
    for (int ms = 0; ms < 1000; ms += 10) Poll();
    c.hold(false);
    Poll();
    const auto expected = c.repeats ? 1 + 1 + (1000 - 10 - 500) / 33 : 1;
    EXPECT_EQ(static_cast<long>(keys.size()), expected) << c.name;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), c.code), static_cast<long>(keys.size())) << c.name;
  }

  // A thumb resting near half way does not flutter: once pressed, the stick holds
  // until it is well back.
  keys.clear();
  for (int value : {17000, 15000, 12000, 17000, 10000, 17000})
    controller.Axis(SDL_CONTROLLER_AXIS_LEFTX, value), Poll();
  EXPECT_EQ(keys, (std::vector<int>{vk::kRight, vk::kRight}));
  controller.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  Poll();

  // After a long gap between reads (a modal window), one repeat and not a burst.
  keys.clear();
  controller.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  Poll();
  Poll(3s);
  Poll();
  EXPECT_EQ(keys.size(), 2u);
  controller.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  Poll();

  // When reading starts again, whatever is held counts as held already.
  keys.clear();
  controller.Button(SDL_CONTROLLER_BUTTON_B, true);
  pad.Resync();
  Poll();
  Poll();
  EXPECT_TRUE(keys.empty());
  controller.Button(SDL_CONTROLLER_BUTTON_B, false);
  Poll();
  Tap(controller, SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(keys, std::vector<int>{vk::kSpace});
}

}  // namespace
}  // namespace tavro::testing
