/*
 * Puts the host's window side on two objects: pictures, waits, cues, music, settings, random
 * numbers and the player's and program's directories are passed to the QtHost, while drawing,
 * timers, boxes, dialogs and modal forms go through the main window. The message, input and file
 * boxes first render the main window so the screen is current behind them. Each of them, and each
 * form, takes its parent from DialogParent, so one opened from inside a modal form stacks above
 * that form. The file dialog makes the program directory current again when it returns.
 */
#include "shell/qt/WindowHost.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "shell/qt/MainForm.h"
#include "shell/qt/QtHost.h"
#include "uikit/BaseForm.h"

namespace tavro {

namespace {

// The length is passed along, so the view need not end in a null and keeps any bytes after an
// embedded one.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QImage WindowHost::Picture(std::string_view file) const { return host_.Picture(file); }

QWidget* WindowHost::DialogParent() const {
  // The topmost modal widget wins, so a box raised from a modal form is not hidden behind it; with
  // none open, the main window is the parent.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return &window_;
}

void WindowHost::RenderMainWindow() const { window_.Render(); }
void WindowHost::RepaintMainWindow() const { window_.repaint(); }

void WindowHost::Refresh() {
  // The main window is brought up to date at once, then every open form.
  window_.RefreshNow();
  BaseForm::RefreshOpenForms();
}

void WindowHost::Wait(double seconds) { host_.Wait(seconds); }

void WindowHost::DoEvents() {
  // Renders first, then hands Qt every pending event, input and timers included.
  window_.Render();
  QCoreApplication::processEvents();
}

// Which timer changed and how are not needed: the main window resynchronises its timers itself.
void WindowHost::TimerSwitched(Timer, bool) { window_.SyncTimers(); }

void WindowHost::PlayCue(std::string_view file, CueMode mode) {
  // A cue played to its end holds the screen: show the pair where it now is first.
  if (mode == CueMode::Sync) window_.RefreshNow();
  host_.PlayCue(file, mode);
}
void WindowHost::MusicFileName(std::string_view file) { host_.MusicFileName(file); }
void WindowHost::MusicCommand(std::string_view command) { host_.MusicCommand(command); }
long WindowHost::MusicPosition() { return host_.MusicPosition(); }
long WindowHost::MusicLength() { return host_.MusicLength(); }

bool WindowHost::WriteSettings(int soundsOn, int musicOn) { return host_.WriteSettings(soundsOn, musicOn); }

Answer WindowHost::MessageBox(std::string_view text, std::string_view title, Buttons buttons, Icon icon) {
  window_.Render();
  QString shown = FromView(text);
  // Lines that the text separates with '\r' are shown on separate lines.
  shown.replace('\r', '\n');
  // Any icon other than Question or Exclamation shows none.
  const QMessageBox::Icon qtIcon = icon == Icon::Question      ? QMessageBox::Question
                                   : icon == Icon::Exclamation ? QMessageBox::Warning
                                                               : QMessageBox::NoIcon;
  QMessageBox box(qtIcon, FromView(title), shown,
                  buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, DialogParent());
  // Enter picks Yes or Ok; Escape picks No or Ok.
  box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
  box.setEscapeButton(buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Ok);
  // The main window's timers stand still while the box waits for an answer.
  window_.SuspendTimers(true);
  const int result = box.exec();
  window_.SuspendTimers(false);
  // An Ok box answers Ok however it was closed.
  if (buttons == Buttons::Ok) return Answer::Ok;
  return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::string WindowHost::InputBox(std::string_view prompt, std::string_view title, std::string_view initial) {
  window_.Render();
  bool ok = false;
  QString shown = FromView(prompt);
  shown.replace('\r', '\n');
  const QString text =
      QInputDialog::getText(DialogParent(), FromView(title), shown, QLineEdit::Normal, FromView(initial), &ok);
  // Cancel gives an empty string, the same as accepting an empty entry.
  return ok ? text.toStdString() : std::string();
}

std::string WindowHost::FileDialog(FileDialogMode mode, std::string_view title, std::string_view filters,
                                   int filterIndex) {
  window_.Render();
  // "Name (*.x)|*.x|..." pairs become Qt's name filters; "*.*" means every file.
  const QStringList parts = FromView(filters).split('|');
  QStringList names;
  // Parts are taken in pairs, and an unpaired last part is dropped. For example, "Saves
  // (*.sav)|*.sav|All (*.*)|*.*" gives "Saves (*.sav)" and "All (*)", and a pattern such as
  // "*.a;*.b" becomes "*.a *.b".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    const QString pattern = parts[i + 1] == "*.*" ? QString("*") : QString(parts[i + 1]).replace(';', ' ');
    name.replace("(" + parts[i + 1] + ")", "(" + pattern + ")");
    if (!name.contains("(" + pattern + ")")) name += " (" + pattern + ")";
    names << name;
  }
  // Saved games start in the player's folder: the program's own, unless installed.
  QFileDialog dialog(DialogParent(), FromView(title), QString::fromStdString(host_.PlayerDirectory().string()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the game asks its own question
  dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(mode == FileDialogMode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(names);
  // The index counts from 1; an index outside the list leaves Qt's default filter.
  if (filterIndex >= 1 && filterIndex <= names.size()) dialog.selectNameFilter(names[filterIndex - 1]);
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  // Other files are opened by bare name in the program's directory.
  std::error_code error;
  // Runs whether or not a file was chosen; a failure to change the directory is ignored.
  std::filesystem::current_path(host_.ProgramDir(), error);
  return chosen ? dialog.selectedFiles().first().toStdString() : std::string();
}

void WindowHost::ShowForm(Form form) {
  // The main window is brought up to date before the form opens over it, and rendered again once
  // Open returns.
  window_.RefreshNow();
  forms_.Open(form, DialogParent());
  window_.Render();
}

void WindowHost::MinimiseMainWindow() { window_.showMinimized(); }

Image WindowHost::LoadPicture(std::string_view file) { return host_.LoadPicture(file); }

double WindowHost::Random() { return host_.Random(); }
void WindowHost::Reseed() { host_.Reseed(); }

}  // namespace tavro
