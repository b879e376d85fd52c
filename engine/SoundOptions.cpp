// The Options menu's two toggles and the settings they come from.

#include "engine/Engine.h"
#include "engine/Texts.h"

namespace tavro {

void Engine::ApplySettings(int soundsOn, int musicOn) {
  SoundsOn = static_cast<std::int16_t>(soundsOn);
  MusicOn = static_cast<std::int16_t>(musicOn);
  MenuAt(MenuItem::Sounds).checked = SoundsOn != 0;
  MenuAt(MenuItem::Music).checked = MusicOn != 0;
}

void Engine::NoSoundDevice() {
  for (MenuItem item : {MenuItem::Sounds, MenuItem::Music}) {
    MenuAt(item).checked = false;
    MenuAt(item).enabled = false;
  }
  RadioGreyed = true;
}

void Engine::SaveSettings() {
  if (host_.WriteSettings(SoundsOn, MusicOn)) {
    settingsFailureTold_ = false;
    return;
  }
  // Said once: every further toggle on the same unwritable disk would say it again.
  if (settingsFailureTold_) return;
  settingsFailureTold_ = true;
  host_.MessageBox(msg::kSettingsUnsaved, msg::kFileErrorTitle, Buttons::Ok, Icon::Exclamation);
}

void Engine::ToggleSounds() {
  SoundsOn = SoundsOn == 1 ? 0 : 1;
  MenuAt(MenuItem::Sounds).checked = SoundsOn != 0;
  SaveSettings();
}

void Engine::ToggleMusic() {
  if (MusicOn == 1) {
    MusicOn = 0;
    MenuAt(MenuItem::Music).checked = false;
    SaveSettings();
    host_.MusicCommand("Stop");
    host_.MusicCommand("CLOSE");
  } else {
    MusicOn = 1;
    MenuAt(MenuItem::Music).checked = true;
    SaveSettings();
    host_.MusicFileName(MusicFile);
    for (auto command : {"Stop", "CLOSE", "Open", "Play"}) host_.MusicCommand(command);
  }
}

}  // namespace tavro
