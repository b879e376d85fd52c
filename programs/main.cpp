// The program: one volume of the game, running beside its own media and data.

#include <filesystem>
#include <memory>

#include <QApplication>

#include "content/VolumeContent.h"
#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "shell/HelpCommands.h"
#include "shell/Settings.h"
#include "uikit/Fonts.h"
#include "shell/qt/HelpDesk.h"
#include "shell/qt/MainForm.h"
#include "shell/qt/QtHost.h"
#include "uikit/Twips.h"
#include "shell/sdl/SdlSoundSystem.h"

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
  QApplication app(argc, argv);
  const tavro::VolumeContent& volume = ThisVolume();
  app.setApplicationName(QString::fromUtf8(volume.programName.data(), static_cast<qsizetype>(volume.programName.size())));

  // Media and data files are opened by bare name from the program's directory.
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  std::error_code error;
  std::filesystem::current_path(programDir, error);
  tavro::InstallFontSubstitutions();

  std::unique_ptr<tavro::SoundSystem> sound = tavro::CreateSdlSoundSystem(programDir, [] { QApplication::beep(); });
  tavro::QtHost host(programDir, *sound);
  tavro::Engine engine(host, volume);
  engine.StartupWidth = tavro::StartupWidthFor(tavro::TwipsPerPixel());

  const tavro::Settings settings = tavro::ReadSettings(programDir);
  engine.ApplySettings(settings.soundsOn, settings.musicOn);

  tavro::MainForm form(engine, host);
  host.Attach(engine, form);
  if (!sound->HasOutputDevice()) engine.NoSoundDevice();

  tavro::HelpDesk helpDesk(programDir, &form);
  tavro::HelpCommands help(engine, helpDesk);
  tavro::ConnectHelp(form, help);

  engine.Background = tavro::files::kTitle;
  form.Render();
  form.show();
  return app.exec();
}
