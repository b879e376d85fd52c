// The Options menu's two toggles and the settings they come from.

#include "engine/Engine.h"
#include "engine/Texts.h"

namespace tavro {

// Any nonzero value ticks the menu item, but the toggles below treat only 1 as on.
void Engine::ApplySettings(int soundsOn, int musicOn) {
  session_.SoundsOn = static_cast<std::int16_t>(soundsOn);
  session_.MusicOn = static_cast<std::int16_t>(musicOn);
  model_.MenuAt(MenuItem::Sounds).checked = session_.SoundsOn != 0;
  model_.MenuAt(MenuItem::Music).checked = session_.MusicOn != 0;
}

// Greys out both toggles and unticks them, but leaves the session's SoundsOn and MusicOn values as
// they are.
void Engine::NoSoundDevice() {
  for (MenuItem item : {MenuItem::Sounds, MenuItem::Music}) {
    model_.MenuAt(item).checked = false;
    model_.MenuAt(item).enabled = false;
  }
  model_.RadioGreyed = true;
}

// A successful write clears the told flag, so a disk that fails again later is reported again.
void Engine::SaveSettings() {
  if (host_.WriteSettings(session_.SoundsOn, session_.MusicOn)) {
    settingsFailureTold_ = false;
    return;
  }
  // Said once: every further toggle on the same unwritable disk would say it again.
  if (settingsFailureTold_) return;
  settingsFailureTold_ = true;
  host_.MessageBox(msg::kSettingsUnsaved, msg::kFileErrorTitle, Buttons::Ok, Icon::Exclamation);
}

void Engine::ToggleSounds() {
  session_.SoundsOn = session_.SoundsOn == 1 ? 0 : 1;
  model_.MenuAt(MenuItem::Sounds).checked = session_.SoundsOn != 0;
  SaveSettings();
}

// The file name is set from music_.MusicFile before the four commands, so Stop and CLOSE end any
// open piece before the same file is opened and played.
void Engine::ToggleMusic() {
  if (session_.MusicOn == 1) {
    session_.MusicOn = 0;
    model_.MenuAt(MenuItem::Music).checked = false;
    SaveSettings();
    host_.MusicCommand("Stop");
    host_.MusicCommand("CLOSE");
  } else {
    session_.MusicOn = 1;
    model_.MenuAt(MenuItem::Music).checked = true;
    SaveSettings();
    host_.MusicFileName(music_.MusicFile);
    for (auto command : {"Stop", "CLOSE", "Open", "Play"}) host_.MusicCommand(command);
  }
}

}  // namespace tavro
