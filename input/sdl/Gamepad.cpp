#include "input/sdl/Gamepad.h"

#include <array>
#include <vector>

#include <SDL.h>

#include "engine/Keys.h"

namespace tavro {

namespace {

// What each control of a controller is, and the key it stands for. Start has no
// key of its own: it is Enter or "P", as the game stands.
struct ControlInput {
  SDL_GameControllerButton button;
  SDL_GameControllerAxis axis;  // the left stick's half that does the same, if any
  int axisSign;
  int code;
  bool repeats;
};
constexpr int kStartCode = 0;
constexpr std::array<ControlInput, 6> kControls = {{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_AXIS_LEFTX, -1, vk::kLeft, true},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, +1, vk::kRight, true},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_AXIS_LEFTY, +1, vk::kDown, true},
    {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_AXIS_INVALID, 0, vk::kUp, false},
    {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_AXIS_INVALID, 0, vk::kSpace, false},
    {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_AXIS_INVALID, 0, kStartCode, false},
}};

// The stick counts past half way and lets go under a third, so a thumb resting
// near the threshold does not flutter.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 11000;

}  // namespace

struct Gamepad::Devices {
  bool available = false;
  std::vector<SDL_GameController*> open;
  std::array<bool, kControls.size()> held{};
  std::array<Clock::time_point, kControls.size()> nextRepeat{};
  std::array<bool, kControls.size()> ignored{};  // held since a baseline: not a press

  // Controllers that came and went; true when the set changed.
  bool Follow() {
    bool changed = false;
    for (auto it = open.begin(); it != open.end();) {
      if (SDL_GameControllerGetAttached(*it)) {
        ++it;
        continue;
      }
      SDL_GameControllerClose(*it);
      it = open.erase(it);
      changed = true;
    }
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
      if (!SDL_IsGameController(index)) continue;
      const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
      bool known = false;
      for (SDL_GameController* controller : open)
        known = known || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
      if (known) continue;
      if (SDL_GameController* controller = SDL_GameControllerOpen(index)) {
        open.push_back(controller);
        changed = true;
      }
    }
    return changed;
  }

  bool Held(std::size_t control) const {
    const ControlInput& input = kControls[control];
    for (SDL_GameController* controller : open) {
      if (SDL_GameControllerGetButton(controller, input.button)) return true;
      if (input.axis == SDL_CONTROLLER_AXIS_INVALID) continue;
      const int value = SDL_GameControllerGetAxis(controller, input.axis) * input.axisSign;
      if (value >= (held[control] ? kStickRelease : kStickPress)) return true;
    }
    return false;
  }

  // What is held now counts as held before.
  void Baseline() {
    for (std::size_t control = 0; control < kControls.size(); ++control) {
      held[control] = Held(control);
      ignored[control] = held[control];
    }
  }
};

Gamepad::Gamepad(std::function<void(int)> keyDown, std::function<bool()> goShowing)
    : devices_(std::make_unique<Devices>()), keyDown_(std::move(keyDown)), goShowing_(std::move(goShowing)) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  devices_->available = true;
  // The controllers' state is read directly; nobody reads SDL's event queue, so
  // their events must not pile up in it.
  SDL_GameControllerEventState(SDL_IGNORE);
  SDL_JoystickEventState(SDL_IGNORE);
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1);
}

Gamepad::~Gamepad() {
  if (!devices_->available) return;
  for (SDL_GameController* controller : devices_->open) SDL_GameControllerClose(controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::Available() const { return devices_->available; }

bool Gamepad::Scan() {
  if (!devices_->available) return false;
  SDL_JoystickUpdate();
  // A controller plugged in with a button down does not press it.
  if (devices_->Follow()) devices_->Baseline();
  return !devices_->open.empty();
}

void Gamepad::Resync() {
  if (!devices_->available) return;
  SDL_JoystickUpdate();
  devices_->Baseline();
}

bool Gamepad::Poll(Clock::time_point now) {
  if (!Scan()) return false;
  Devices& d = *devices_;
  // Work out every press first and send them after: a key can open a modal
  // window, and the controllers may be looked at again while it is open.
  std::vector<std::size_t> presses;
  for (std::size_t control = 0; control < kControls.size(); ++control) {
    const bool held = d.Held(control);
    const bool was = d.held[control];
    d.held[control] = held;
    if (!held) d.ignored[control] = false;
    if (!held || d.ignored[control]) continue;
    if (!was) {
      d.nextRepeat[control] = now + kRepeatDelay;
    } else if (kControls[control].repeats && now >= d.nextRepeat[control]) {
      d.nextRepeat[control] += kRepeatInterval;
      // After a long gap (a modal window, a slow landing) one repeat, not a burst.
      if (d.nextRepeat[control] <= now) d.nextRepeat[control] = now + kRepeatInterval;
    } else {
      continue;
    }
    presses.push_back(control);
  }
  for (std::size_t control : presses) {
    const int code = kControls[control].code;
    keyDown_(code != kStartCode ? code : goShowing_() ? vk::kEnter : vk::kP);
  }
  return !d.open.empty();
}

}  // namespace tavro
