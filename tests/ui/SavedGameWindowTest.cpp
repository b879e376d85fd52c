// Saving and loading through the program's main window: a game saved with
// Ctrl+S in one run is loaded with Ctrl+L in a later run and waits for GO at its
// level with its score, caption and options; the cheat dialog keeps play going.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "games/qt/LevelsForm.h"
#include "programs/App.h"
#include "shell/qt/FieldWidget.h"
#include "shell/qt/MainForm.h"
#include "tests/support/SilentSoundSystem.h"
#include "tests/support/WhenModal.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

using namespace tavro;

namespace {

// One run of the program: its own empty program directory, silent, with waits
// that pass at once.
struct Program {
  QTemporaryDir dir;
  SilentSoundSystem sound;
  // Members are built in declaration order, so the directory and the silent sound system exist
  // before the App takes the directory's path and a reference to the sound system.
  App app{Volume1(), dir.path().toStdString(), sound, StartupWidthFor(TwipsPerPixel())};
  // These two references point into app and are only valid because they come after it in the
  // member list; they live as long as the Program.
  Engine& engine = app.engine;
  MainForm& form = app.Window();

  Program() {
    app.host.waitHook = [](double) {};
    engine.ApplySettings(1, 1);
    // The background is set to the title picture before the window is shown.
    Arrange(engine).model().Background = "title.bmp";
  }

  // Returns false when the window never becomes active, which callers check because the key clicks
  // in these tests are sent to the active window.
  bool Show() {
    form.show();
    return QTest::qWaitForWindowActive(&form);
  }
};

// Answers the next file dialog with `path`, then the message box after it; the
// dialog's filters and the message are kept for checking.
void ChooseFile(const QString& path, QStringList* filters, QString* message) {
  // The handler is registered before the dialog opens, because the dialog is modal and the call
  // that opens it does not return until it closes. The lambda copies the two output pointers, so
  // the caller's strings must outlive the dialog.
  WhenModal<QFileDialog>([=](QFileDialog* dialog) {
    *filters = dialog->nameFilters();
    // The selected filter is added after the full list, which is why the expected list in the save
    // test ends with a repeated game-files entry.
    filters->append(dialog->selectedNameFilter());
    // Registered inside the file dialog's handler, so it answers the message box that follows the
    // save or load rather than any earlier one.
    WhenModal<QMessageBox>([=](QMessageBox* box) {
      *message = box->windowTitle() + ": " + box->text();
      box->accept();
    });
    // The widget-based file dialog names its file-name field this way, and Return in that field
    // accepts the typed path.
    QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
}

void ChooseTheme(Program& program, int index) {
  // The levels form is modal, so the theme click is queued before New Game is triggered; index
  // picks which theme area is clicked.
  WhenModal<LevelsForm>([index](LevelsForm* levels) { QTest::mouseClick(levels->ThemeArea(index), Qt::LeftButton); });
  program.form.Action(MenuItem::NewGame)->trigger();
}

}  // namespace

class SavedGameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutions();
    // Kept so that cleanup can restore it after each test function, and a change of current
    // directory during one test does not reach the next.
    startDir_ = QDir::currentPath();
  }
  void cleanup() { QDir::setCurrent(startDir_); }
  void savedInOneRunLoadedInTheNextWaitingForGo();
  void playGoesOnBehindTheCheatDialog();

 private:
  QString startDir_;
};

void SavedGameWindowTest::savedInOneRunLoadedInTheNextWaitingForGo() {
  QTemporaryDir games;
  // The chosen name has no extension, and the file that must exist afterwards is the same name
  // with .GAM added.
  const QString chosen = games.filePath("city");
  const QString saved = games.filePath("city.GAM");
  QStringList filters;
  QString message;
  {
    // An inner scope, so the first run is destroyed before its saved file is read and before the
    // later run starts.
    Program first;
    QVERIFY(first.Show());
    ChooseTheme(first, 1);
    first.form.Action(MenuItem::Hard)->trigger();
    first.form.Action(MenuItem::Gravity)->trigger();
    // GO, then skip to level 2 through the cheat dialog.
    QTest::keyClick(&first.form, Qt::Key_Return);
    WhenModal<QInputDialog>([](QInputDialog* dialog) {
      dialog->setTextValue("qkvskip");
      dialog->accept();
    });
    first.form.Action(MenuItem::ECheat)->trigger();
    QCOMPARE(static_cast<int>(first.engine.session().Level), 2);
    QVERIFY(first.form.Action(MenuItem::Save)->isEnabled());
    // A distinctive score makes the value easy to find in the saved file and, formatted with
    // grouping, in the later run's status label.
    Arrange(first.engine).session().Score = 1234567;

    ChooseFile(chosen, &filters, &message);
    // The closed dialog does not hand activation back under the offscreen platform.
    first.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&first.form));
    QTest::keyClick(&first.form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(message, QString("Game Saved: Your game has been saved."));
    QCOMPARE(filters, QStringList({"All Files (*)", "Game Files (*.gam)", "Game Files (*.gam)"}));
  }
  QFile file(saved);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The saved game must match these bytes exactly, CRLF line endings included.
  QCOMPARE(file.readAll(), QByteArray("\"TAVRO Vol 1 -- Saved Game\"\r\n1234567\r\n1\r\n1\r\n0\r\n2\r\n2\r\n"
                                      "\"TAVRO - CITY\"\r\n3\r\n0\r\n"));

  Program later;
  QVERIFY(later.Show());
  QVERIFY(!later.form.Field()->isVisible());
  ChooseFile(saved, &filters, &message);
  QTest::keyClick(&later.form, Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(message, QString("Game Loaded: Your game has been loaded."));

  MainForm& form = later.form;
  QCOMPARE(form.windowTitle(), QString("TAVRO - CITY"));
  QVERIFY(form.Field()->isVisible());
  QVERIFY(later.engine.model().GoButtonVisible);
  // A loaded game waits for GO, so the game timer is still stopped.
  QVERIFY(!form.GameTimer().isActive());
  QCOMPARE(form.StatusLabel("Label3")->text(), QString("Score: 1,234,567"));
  QCOMPARE(form.StatusLabel("Label4")->text(), QString("Level: 2"));
  QCOMPARE(form.StatusLabel("Label5")->text(), QString("Words: 4"));
  QVERIFY(!form.Action(MenuItem::Easy)->isChecked());
  QVERIFY(!form.Action(MenuItem::Norm)->isChecked());
  QVERIFY(form.Action(MenuItem::Hard)->isChecked());
  QVERIFY(!form.Action(MenuItem::Gravity)->isChecked());
  QVERIFY(form.Action(MenuItem::Save)->isEnabled());
  QVERIFY(form.Action(MenuItem::TopTen)->isEnabled());

  // GO starts the loaded level at its speed.
  QTest::keyClick(&form, Qt::Key_Return);
  QVERIFY(form.GameTimer().isActive());
  QCOMPARE(form.GameTimer().interval(), 700);
  QVERIFY(!form.Action(MenuItem::Save)->isEnabled());
}

void SavedGameWindowTest::playGoesOnBehindTheCheatDialog() {
  Program program;
  QVERIFY(program.Show());
  ChooseTheme(program, 0);
  QTest::keyClick(&program.form, Qt::Key_Return);
  // The pair's row before the cheat dialog opens, used to show that the pair fell while the dialog
  // was up.
  const int row = program.engine.well().PairRow[0];
  bool timersRan = false;
  WhenModal<QInputDialog>([&](QInputDialog* dialog) {
    // Waits three game-timer intervals while the dialog is still open; if the modal dialog had
    // stopped the timers, the row would not have grown.
    QTest::qWait(3 * program.engine.model().GameTimer.interval);
    timersRan = program.form.GameTimer().isActive() && program.engine.well().PairRow[0] > row;
    dialog->reject();
  });
  program.form.Action(MenuItem::ECheat)->trigger();
  QVERIFY(timersRan);
  // Cancelling the cheat dialog leaves the cheat-used flag at zero.
  QCOMPARE(program.engine.session().CheatUsed, std::int16_t{0});

  QString prompt;
  WhenModal<QInputDialog>([&](QInputDialog* dialog) {
    prompt = dialog->labelText();
    dialog->reject();
  });
  program.form.Action(MenuItem::SCheat)->trigger();
  QCOMPARE(prompt, QString("Enter the Super Cheat Code.\n\nFor help, see Secret Cheat Codes in the HELP file."));
}

QTEST_MAIN(SavedGameWindowTest)
#include "SavedGameWindowTest.moc"
