/*
 * Ties the two play-aid menu items to the next-pair preview and the field's landing spot: the
 * constructor applies the stored ticks, and each command flips one aid, keeps the other as it is,
 * and stores the new tick.
 */
#include "shell/qt/PlayAids.h"

#include "engine/Engine.h"
#include "engine/NextPair.h"
#include "shell/qt/FieldWidget.h"
#include "shell/qt/MainForm.h"
#include "shell/qt/Preferences.h"

namespace tavro {

PlayAids::PlayAids(Engine& engine, NextPair& nextPair, MainForm& form, Preferences& preferences)
    : engine_(engine), nextPair_(nextPair), form_(form), preferences_(preferences) {
  form_.ShowNextPair(&nextPair_);
  Apply(preferences_.Flag(kNextPairKey), preferences_.Flag(kLandingSpotKey));
  form_.SetCommand(MenuItem::ShowNextPair, [this] {
    Apply(!nextPair_.On(), form_.Field()->LandingSpotShown());
    preferences_.SetFlag(kNextPairKey, nextPair_.On());
  });
  form_.SetCommand(MenuItem::ShowLandingSpot, [this] {
    Apply(nextPair_.On(), !form_.Field()->LandingSpotShown());
    preferences_.SetFlag(kLandingSpotKey, form_.Field()->LandingSpotShown());
  });
}

// Sets both aids, then the engine's ticks, then renders, so the window shows them together.
void PlayAids::Apply(bool nextPair, bool landingSpot) {
  nextPair_.SetOn(nextPair);
  form_.Field()->ShowLandingSpot(landingSpot);
  engine_.ShowPlayAidTicks(nextPair, landingSpot);
  form_.Render();
}

}  // namespace tavro
