// The program: one volume of the game, running beside its own media and data.

#include <filesystem>
#include <memory>

#include <QApplication>

#include "content/VolumeContent.h"
#include "engine/MediaFiles.h"
#include "programs/App.h"
#include "shell/Settings.h"
#include "shell/sdl/SdlSoundSystem.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

namespace {

const tavro::VolumeContent& ThisVolume() {
#if TAVRO_VOLUME == 2
  return tavro::Volume2();
#else
  return tavro::Volume1();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // With shared-memory images the X server answers every repaint with an event,
  // which wakes two of our threads at each points tick; our repaints are small.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  const tavro::VolumeContent& volume = ThisVolume();
  app.setApplicationName(QString::fromUtf8(volume.programName.data(), static_cast<qsizetype>(volume.programName.size())));

  // Media and data files are opened by bare name from the program's directory.
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  std::error_code error;
  std::filesystem::current_path(programDir, error);
  // The audio starts on its own thread, beside the window's construction.
  std::unique_ptr<tavro::SoundSystem> sound = tavro::CreateSdlSoundSystem(programDir, [] { QApplication::beep(); });
  tavro::InstallFontSubstitutions();

  tavro::App program(volume, programDir, *sound, tavro::StartupWidthFor(tavro::TwipsPerPixel()));
  tavro::Engine& engine = program.engine;

  const tavro::Settings settings = tavro::ReadSettings(programDir);
  engine.ApplySettings(settings.soundsOn, settings.musicOn);
  if (!sound->HasOutputDevice()) engine.NoSoundDevice();

  engine.Background = tavro::files::kTitle;
  program.Window().Render();
  program.Window().show();
  return app.exec();
}
