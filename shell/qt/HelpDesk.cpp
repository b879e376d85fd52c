/*
 * Keeps one HelpViewer per help file name in viewers_, made on the first OpenAtContents for that
 * name and reused after that, and wires the main window's menu items and F1 key to a HelpCommands
 * object. Every viewer's help-engine collection file goes into one QTemporaryDir. That folder is
 * made lazily on first use and registered with QuitSignals for removal at quit, and the destructor
 * ends the viewers before the folder is released.
 */
#include "shell/qt/HelpDesk.h"

#include <QAction>
#include <QWidget>

#include "base/Files.h"
#include "shell/QuitSignals.h"
#include "shell/qt/HelpViewer.h"
#include "shell/qt/MainForm.h"

namespace tavro {

HelpDesk::HelpDesk(std::filesystem::path programDir, QWidget* mainWindow)
    : programDir_(std::move(programDir)), mainWindow_(mainWindow) {}

HelpDesk::~HelpDesk() {
  viewers_.clear();  // their help engines have files open in the folder
  // The folder itself goes with records_ after this body; here only its quit-time registration is
  // dropped.
  if (records_ && records_->isValid()) QuitSignals::Forget(records_->path().toStdString());
}

QString HelpDesk::RecordsFolder() const { return records_ && records_->isValid() ? records_->path() : QString(); }

void HelpDesk::BringMainWindowToFront() {
  if (!mainWindow_) return;
  mainWindow_->raise();
  mainWindow_->activateWindow();
}

void HelpDesk::OpenAtContents(std::string_view file) {
  auto found = viewers_.find(file);
  if (found == viewers_.end()) {
    const std::filesystem::path path = FindShipped(programDir_, file);
    if (!records_) {
      records_ = std::make_unique<QTemporaryDir>();
      if (records_->isValid()) QuitSignals::RemoveAtQuit(records_->path().toStdString());
    }
    // An invalid temporary folder gives an empty collection path; otherwise a file named "guide",
    // for example, gets "<folder>/guide.qhc".
    const QString records = records_->isValid() ? records_->filePath(QString::fromStdString(std::string(file)) + ".qhc")
                                                : QString();
    auto viewer = std::make_unique<HelpViewer>(QString::fromStdString(path.string()), records);
    // F1 inside any help window opens the guide to the help window.
    QObject::connect(viewer.get(), &HelpViewer::HelpOnHelp, viewer.get(),
                     [this] { OpenAtContents(help::kUsingHelp); });
    found = viewers_.emplace(std::string(file), std::move(viewer)).first;
  }
  found->second->ShowContentsPage();
}

HelpViewer* HelpDesk::Viewer(std::string_view file) const {
  const auto found = viewers_.find(file);
  return found == viewers_.end() ? nullptr : found->second.get();
}

// The lambdas hold `help` by reference, so it must outlive `form`; the F1 action is a child of the
// form and goes with it.
void ConnectHelp(MainForm& form, HelpCommands& help) {
  form.SetCommand(MenuItem::HowToPlay, [&help] { help.HowToPlay(); });
  form.SetCommand(MenuItem::UsingHelp, [&help] { help.UsingHelp(); });
  auto* helpKey = new QAction(&form);
  helpKey->setShortcut(QKeySequence(Qt::Key_F1));
  QObject::connect(helpKey, &QAction::triggered, &form, [&help] { help.HelpKey(); });
  form.addAction(helpKey);
}

}  // namespace tavro
