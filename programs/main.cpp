// The program: one volume of the game, running beside its own media and data.
// It starts through its start-up and intro windows; the main window follows.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include "audio/sdl/SdlSoundSystem.h"
#include "base/Files.h"
#include "content/VolumeContent.h"
#include "engine/MediaFiles.h"
#include "order/qt/DefaultPrinter.h"
#include "programs/App.h"
#include "shell/CommandLine.h"
#include "shell/DisplayScale.h"
#include "shell/PlayerFiles.h"
#include "shell/QuitSignals.h"
#include "shell/Settings.h"
#include "shell/StartupOrder.h"
#include "shell/qt/Preferences.h"
#include "shell/qt/QuitOnRequest.h"
#include "shell/qt/StartupScreens.h"
#include "shell/qt/TimedWait.h"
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

constexpr const char* kScalePreference = "Display/Scale";

// The window scale is read by Qt as the application starts, so it is settled first.
void UseScale(const QString& programName, std::optional<double> asked) {
  tavro::Preferences preferences(programName);
  if (asked) preferences.SetValue(kScalePreference, QString::fromStdString(tavro::ScaleText(*asked)));
  const double factor = tavro::ChooseScale(asked, preferences.Value(kScalePreference).toString().toStdString());
  for (const auto& [name, value] : tavro::ScaleEnvironment(factor)) setenv(name.c_str(), value.c_str(), 1);
}

// A failure nobody caught still says what it was before the program ends.
[[noreturn]] void SayWhyAndAbort() {
  try {
    if (std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
    std::fputs("TAVRO: ended by an unexpected failure\n", stderr);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "TAVRO: ended by an unexpected failure: %s\n", failure.what());
  } catch (...) {
    std::fputs("TAVRO: ended by an unexpected failure\n", stderr);
  }
  tavro::QuitSignals::RemoveFolders();
  std::abort();
}

// Qt's messages while the application starts are held back: when no display can
// be opened Qt ends the program with a fatal message that blames the
// installation, and the player is told what is wrong instead, in one line.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QtMessageHandler qtHandler = nullptr;
std::vector<HeldMessage>* held = nullptr;
const char* programNameForMessages = "TAVRO";

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: no display could be opened (DISPLAY=\"%s\"); start the game from a desktop session.\n",
                 programNameForMessages, display ? display : "");
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (held) held->push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

void StartHoldingMessages(const char* programName) {
  programNameForMessages = programName;
  held = new std::vector<HeldMessage>;
  qtHandler = qInstallMessageHandler(WhileStarting);
}

// The application started: what Qt said meanwhile goes out as it would have.
void ReleaseMessages() {
  qInstallMessageHandler(qtHandler);
  std::unique_ptr<std::vector<HeldMessage>> messages(std::exchange(held, nullptr));
  for (const HeldMessage& message : *messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.isEmpty() ? "default" : message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(SayWhyAndAbort);
  const tavro::VolumeContent& volume = ThisVolume();
  const std::string invokedAs = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
  const tavro::CommandLine command = tavro::ParseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  switch (command.action) {
    case tavro::CommandLine::Action::Help:
      std::fputs(tavro::UsageText(invokedAs).c_str(), stdout);
      return 0;
    case tavro::CommandLine::Action::Version:
      std::fputs(tavro::VersionText(volume.programName).c_str(), stdout);
      return 0;
    case tavro::CommandLine::Action::Error:
      std::fputs(tavro::ErrorText(invokedAs, command.error).c_str(), stderr);
      return tavro::kUsageExitStatus;
    case tavro::CommandLine::Action::Run:
      break;
  }
  const QString programName =
      QString::fromUtf8(volume.programName.data(), static_cast<qsizetype>(volume.programName.size()));
  UseScale(programName, command.scale);

  // With shared-memory images the X server answers every repaint with an event,
  // which wakes two of our threads at each points tick; our repaints are small.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // On a display of 120 dots per inch Qt would scale the whole window by 1.25;
  // keeping whole pixels leaves it 12 twips per pixel, where the game has its own
  // smaller layouts.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  const std::string programNameText(volume.programName);
  StartHoldingMessages(programNameText.c_str());
  QApplication app(argc, argv);
  ReleaseMessages();
  app.setApplicationName(programName);

  // The desktop's request to end (a signal, the end of the session) ends the
  // program as a Yes to the exit question does: no question, the music device
  // closed, and no file half-written, as every write is one whole step.
  std::unique_ptr<tavro::SoundSystem> sound;
  tavro::App* running = nullptr;
  tavro::QuitOnRequest quitOnRequest([&] {
    if (running && running->HasWindow()) running->Window().Leave();
    sound.reset();
    tavro::QuitSignals::RemoveFolders();
    std::fflush(nullptr);
    std::_Exit(0);
  });

  // The files the player changes: beside the program, or in the player's data
  // folder when the program is installed for every user.
  const tavro::PlayerFiles playerFiles =
      tavro::PlayerFiles::ForProgram(QCoreApplication::applicationDirPath().toStdString(), volume.programName);
  // Media and data files are opened by bare name from the program's directory
  // (installed: its data folder), which the start-up window makes current.
  const std::filesystem::path programDir = playerFiles.ProgramDir();
  // A sound played to its end answers the window system meanwhile, as a timed wait does.
  tavro::TimedWait cueWait;
  // The audio starts on its own thread, beside the window's construction.
  sound = tavro::CreateSdlSoundSystem(
      programDir, [] { QApplication::beep(); }, std::chrono::seconds(3),
      [&cueWait](tavro::TimedWait::Clock::time_point until) { cueWait.Until(until); });
  tavro::InstallFontSubstitutions();

  playerFiles.Seed(tavro::PlayerFiles::ShippedNames(volume));
  // What a kill in the middle of a save left behind.
  tavro::RemoveLeftTemporaries(playerFiles.Directory());

  tavro::App program(volume, programDir, *sound, tavro::StartupWidthFor(tavro::TwipsPerPixel()), playerFiles.Directory());
  running = &program;

  tavro::StartupScreens screens(volume, program.windowHost, programDir, *sound,
                                [&program] { return &program.Window(); });
  screens.settingsDirectory = playerFiles.ReadPath(tavro::files::kSettings).parent_path();
  screens.settingsRead = [&program](const tavro::Settings& settings) { program.host.SettingsRead(settings); };
  tavro::StartupOrder order(program.engine, program.windowHost, screens);
  screens.Attach(order);
  if (!order.Begin()) return 0;
  const int status = app.exec();
  running = nullptr;
  // A print job still waiting for a print server that went away uses Qt's print
  // support from its own thread: the program ends without tearing Qt down under it.
  if (tavro::DefaultPrinter::JobsWaiting() > 0) {
    sound.reset();
    tavro::QuitSignals::RemoveFolders();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
