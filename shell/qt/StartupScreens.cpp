/*
 * Provides the start-up sequence's window and system operations: the start-up and intro forms, a
 * single-shot precise timer, the display's colour count, the screen size text, the settings file
 * and the main window. Forms are made on demand and their pointers are cleared on close, so each
 * show, size or text call is skipped when its form is absent. Timer expiry and intro resizing are
 * passed to order_ when it is set. The main window comes through the mainWindow_ callback, which
 * both creates it and returns it for showing.
 */
#include "shell/qt/StartupScreens.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "audio/SoundSystem.h"
#include "shell/qt/IntroForm.h"
#include "shell/qt/StartupForm.h"
#include "uikit/FormServices.h"
#include "uikit/Twips.h"

namespace tavro {

StartupScreens::StartupScreens(const VolumeContent& volume, const FormServices& services,
                               std::filesystem::path programDir, SoundSystem& sound,
                               std::function<QWidget*()> mainWindow)
    : volume_(volume), services_(services), programDir_(std::move(programDir)), sound_(sound),
      mainWindow_(std::move(mainWindow)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (order_) order_->Tick();
  });
}

StartupScreens::~StartupScreens() {
  delete startup_;
  delete intro_;
}

StartupForm* StartupScreens::Startup() const { return startup_.data(); }
IntroForm* StartupScreens::Intro() const { return intro_.data(); }

long StartupScreens::DisplayColours() {
  int bits = 24;
  if (displayDepth) {
    bits = displayDepth();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    bits = screen->depth();
  }
  // One colour plane: every display Qt drives packs its colours into the bits per pixel.
  constexpr int planes = 1;
  // With 24 bits the result is 1 << 24 = 16777216 colours; at or above the long's bit width minus
  // 2 (62 for a 64-bit long) LONG_MAX is returned instead, so the shift cannot overflow.
  if (bits >= static_cast<int>(sizeof(long) * CHAR_BIT) - 2) return LONG_MAX;
  return planes * (1L << std::max(bits, 0));
}

int StartupScreens::StartupOuterWidth() { return StartupWidthFor(TwipsPerPixel()); }

std::string StartupScreens::ScreenSizeText() { return tavro::ScreenSizeText().toStdString(); }

void StartupScreens::MakeProgramDirectoryCurrent() {
  std::error_code error;
  // A failure to change directory is reported through the error code, so no exception is thrown
  // and it is ignored.
  std::filesystem::current_path(programDir_, error);
}

void StartupScreens::StartTimer(int milliseconds) { timer_.start(milliseconds); }
void StartupScreens::StopTimer() { timer_.stop(); }

void StartupScreens::SizeStartup(TwipsSize size) {
  if (!startup_) startup_ = new StartupForm(volume_, services_);
  startup_->SetOuterSize(size);
}

void StartupScreens::StartupText(const std::string& lines) {
  if (startup_) startup_->SetText(QString::fromStdString(lines));
}

void StartupScreens::ShowStartup() {
  if (startup_) startup_->show();
}

void StartupScreens::CloseStartup() {
  if (!startup_) return;
  startup_->Unload();
  // Unload closes the form, deletion then waits for the event loop, and clearing the pointer makes
  // later calls skip it.
  startup_->deleteLater();
  startup_.clear();
}

void StartupScreens::OpenIntro() {
  intro_ = new IntroForm(volume_);
  intro_->resized = [this] {
    if (order_) order_->IntroResized();
  };
}

Settings StartupScreens::ReadSettings() {
  const Settings settings = tavro::ReadSettings(settingsDirectory.empty() ? programDir_ : settingsDirectory);
  if (settingsRead) settingsRead(settings);
  return settings;
}

void StartupScreens::CreateMainWindow() { mainWindow_(); }

void StartupScreens::SizeIntro(TwipsSize size) {
  if (intro_) intro_->SetOuterSize(size);
}

bool StartupScreens::SoundDevicePresent() { return sound_.HasOutputDevice(); }

void StartupScreens::IntroPicture(std::string_view file) {
  if (intro_) intro_->SetPicture(services_.Picture(file));
}

void StartupScreens::ShowIntro() {
  if (intro_) intro_->show();
}

void StartupScreens::ShowMainWindow() {
  if (QWidget* window = mainWindow_()) window->show();
}

void StartupScreens::CloseIntro() {
  if (!intro_) return;
  intro_->Unload();
  intro_->deleteLater();
  intro_.clear();
}

}  // namespace tavro
