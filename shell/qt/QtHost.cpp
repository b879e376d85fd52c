#include "shell/qt/QtHost.h"

#include <chrono>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>

#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "shell/Settings.h"
#include "shell/qt/MainForm.h"
#include "uikit/BaseForm.h"
#include "uikit/Pictures.h"
#include "uikit/StandIns.h"

namespace tavro {

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
         std::random_device{}();
}

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtHost::QtHost(std::filesystem::path programDir, SoundSystem& sound)
    : programDir_(std::move(programDir)), sound_(sound), generator_(ClockSeed()) {}

void QtHost::Attach(Engine& engine, MainForm& form) {
  engine_ = &engine;
  form_ = &form;
}

QImage QtHost::Picture(std::string_view file) const { return LoadQImage(programDir_, file); }

QWidget* QtHost::DialogParent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return form_;
}

void QtHost::Refresh() {
  if (form_) form_->RefreshNow();
  BaseForm::RefreshOpenForms();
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

void QtHost::DoEvents() {
  if (form_) form_->Render();
  QCoreApplication::processEvents();
}

void QtHost::TimerSwitched(Timer, bool) {
  if (form_) form_->SyncTimers();
}

void QtHost::PlayCue(std::string_view file, CueMode mode) {
  // A cue played to its end holds the screen: show the pair where it now is first.
  if (mode == CueMode::Sync && form_) form_->RefreshNow();
  sound_.PlayCue(file, mode);
}
void QtHost::MusicFileName(std::string_view file) { sound_.MusicFileName(file); }
void QtHost::MusicCommand(std::string_view command) { sound_.MusicCommand(command); }
long QtHost::MusicPosition() { return sound_.MusicPosition(); }
long QtHost::MusicLength() { return sound_.MusicLength(); }

bool QtHost::WriteSettings(int soundsOn, int musicOn) {
  const Settings wanted{soundsOn, musicOn};
  if (!UpdateSettings(PlayerDirectory(), settingsKnown_, wanted)) return false;
  settingsKnown_ = wanted;
  return true;
}

Answer QtHost::MessageBox(std::string_view text, std::string_view title, Buttons buttons, Icon icon) {
  if (form_) form_->Render();
  QString shown = FromView(text);
  shown.replace('\r', '\n');
  const QMessageBox::Icon qtIcon = icon == Icon::Question      ? QMessageBox::Question
                                   : icon == Icon::Exclamation ? QMessageBox::Warning
                                                               : QMessageBox::NoIcon;
  QMessageBox box(qtIcon, FromView(title), shown,
                  buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, DialogParent());
  box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
  box.setEscapeButton(buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Ok);
  if (form_) form_->SuspendTimers(true);
  const int result = box.exec();
  if (form_) form_->SuspendTimers(false);
  if (buttons == Buttons::Ok) return Answer::Ok;
  return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::string QtHost::InputBox(std::string_view prompt, std::string_view title, std::string_view initial) {
  if (form_) form_->Render();
  bool ok = false;
  QString shown = FromView(prompt);
  shown.replace('\r', '\n');
  const QString text =
      QInputDialog::getText(DialogParent(), FromView(title), shown, QLineEdit::Normal, FromView(initial), &ok);
  return ok ? text.toStdString() : std::string();
}

std::string QtHost::FileDialog(FileDialogMode mode, std::string_view title, std::string_view filters,
                               int filterIndex) {
  if (form_) form_->Render();
  // "Name (*.x)|*.x|..." pairs become Qt's name filters; "*.*" means every file.
  const QStringList parts = FromView(filters).split('|');
  QStringList names;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    const QString pattern = parts[i + 1] == "*.*" ? QString("*") : QString(parts[i + 1]).replace(';', ' ');
    name.replace("(" + parts[i + 1] + ")", "(" + pattern + ")");
    if (!name.contains("(" + pattern + ")")) name += " (" + pattern + ")";
    names << name;
  }
  // Saved games start in the player's folder: the program's own, unless installed.
  QFileDialog dialog(DialogParent(), FromView(title), QString::fromStdString(PlayerDirectory().string()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the game asks its own question
  dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(mode == FileDialogMode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(names);
  if (filterIndex >= 1 && filterIndex <= names.size()) dialog.selectNameFilter(names[filterIndex - 1]);
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  // Other files are opened by bare name in the program's directory.
  std::error_code error;
  std::filesystem::current_path(programDir_, error);
  return chosen ? dialog.selectedFiles().first().toStdString() : std::string();
}

void QtHost::ShowForm(Form form) {
  if (!engine_ || !form_) return;
  form_->RefreshNow();
  forms_.Open(form, DialogParent());
  form_->Render();
}

void QtHost::MinimiseMainWindow() {
  if (form_) form_->showMinimized();
}

Image QtHost::LoadPicture(std::string_view file) {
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

double QtHost::Random() {
  if (randomHook) return randomHook();
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

void QtHost::Reseed() { generator_.seed(ClockSeed()); }

}  // namespace tavro
