// The program: one volume of the game, running beside its own media and data.
// It starts through its start-up and intro windows; the main window follows.

#include <filesystem>
#include <memory>

#include <QApplication>

#include "content/VolumeContent.h"
#include "programs/App.h"
#include "shell/StartupOrder.h"
#include "shell/qt/StartupScreens.h"
#include "shell/qt/TimedWait.h"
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
  // On a display of 120 dots per inch Qt would scale the whole window by 1.25;
  // keeping whole pixels leaves it 12 twips per pixel, where the game has its own
  // smaller layouts.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication app(argc, argv);
  const tavro::VolumeContent& volume = ThisVolume();
  app.setApplicationName(QString::fromUtf8(volume.programName.data(), static_cast<qsizetype>(volume.programName.size())));

  // Media and data files are opened by bare name from the program's directory,
  // which the start-up window makes current.
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  // A sound played to its end answers the window system meanwhile, as a timed wait does.
  tavro::TimedWait cueWait;
  // The audio starts on its own thread, beside the window's construction.
  std::unique_ptr<tavro::SoundSystem> sound = tavro::CreateSdlSoundSystem(
      programDir, [] { QApplication::beep(); }, std::chrono::seconds(3),
      [&cueWait](tavro::TimedWait::Clock::time_point until) { cueWait.Until(until); });
  tavro::InstallFontSubstitutions();
  tavro::App program(volume, programDir, *sound, tavro::StartupWidthFor(tavro::TwipsPerPixel()));

  tavro::StartupScreens screens(volume, program.host, programDir, *sound, [&program] { return &program.Window(); });
  tavro::StartupOrder order(program.engine, program.host, screens);
  screens.Attach(order);
  if (!order.Begin()) return 0;
  return app.exec();
}
