#include "shell/qt/QtHost.h"

#include <chrono>

#include <QPainter>

#include "engine/Geometry.h"
#include "engine/MediaFiles.h"
#include "shell/Settings.h"
#include "uikit/Pictures.h"
#include "uikit/StandIns.h"

namespace tavro {

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
         std::random_device{}();
}

}  // namespace

QtHost::QtHost(std::filesystem::path programDir, SoundSystem& sound, std::filesystem::path playerDir)
    : programDir_(std::move(programDir)),
      playerDir_(playerDir.empty() ? programDir_ : std::move(playerDir)),
      sound_(sound),
      generator_(ClockSeed()) {}

QImage QtHost::Picture(std::string_view file) const { return LoadQImage(programDir_, file); }

Image QtHost::LoadPicture(std::string_view file) const {
  QImage picture = Picture(file);
  // Without the tile strip the game would be unplayable: draw readable tiles.
  if (picture.isNull() && file == files::kTiles) picture = StandInTiles();
  if (picture.isNull() || !picture.hasAlphaChannel()) return ToImage(picture);
  // The field is drawn as opaque pixels: see-through parts show its grey.
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(QColor::fromRgba(kFieldGrey));
  QPainter(&flat).drawImage(0, 0, picture);
  return ToImage(flat);
}

void QtHost::Wait(double seconds) {
  if (waitHook) {
    waitHook(seconds);
    return;
  }
  // Elapsed time on a steady clock; no input is handled meanwhile.
  using Clock = TimedWait::Clock;
  wait_.Until(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

double QtHost::Random() {
  if (randomHook) return randomHook();
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

void QtHost::Reseed() { generator_.seed(ClockSeed()); }

bool QtHost::WriteSettings(int soundsOn, int musicOn) {
  const Settings wanted{soundsOn, musicOn};
  if (!UpdateSettings(playerDir_, settingsKnown_, wanted)) return false;
  settingsKnown_ = wanted;
  return true;
}

}  // namespace tavro
