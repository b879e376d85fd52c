// The Options menu's two sound items, the radio button and the sound-device
// check, through the real main window and host under the offscreen platform.

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "shell/Settings.h"
#include "shell/qt/MainForm.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/WindowHost.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SilentSoundSystem.h"
#include "uikit/Fonts.h"

using namespace tavro;

namespace {

using Calls = std::vector<std::string>;

// Start-up as the program does it: settings read from the program directory's
// "game.dat" (written first when `settingsFile` is not empty), then the device check.
struct Program {
  // Members are built in declaration order: the temporary dir comes before the path taken from it,
  // sound before host, and engine before form, which receives it.
  QTemporaryDir dir;
  std::filesystem::path programDir{dir.path().toStdString()};
  SilentSoundSystem sound;
  QtHost host{programDir, sound};
  WindowHost windowHost{host, form};
  Engine engine{windowHost, Volume1()};
  MainForm form{engine, windowHost, host};

  // Passing the device flag to SilentSoundSystem lets a case run without an output device. The
  // steps after it (load, optional write, read, apply, device check, Render) set the menu actions
  // from the model before any case looks at them.
  Program(const std::string& settingsFile, bool device = true) : sound(device) {
    form.Load();
    if (!settingsFile.empty()) testing::WriteAll(programDir / "game.dat", settingsFile);
    const Settings settings = ReadSettings(programDir);
    engine.ApplySettings(settings.soundsOn, settings.musicOn);
    if (!sound.HasOutputDevice()) engine.NoSoundDevice();
    form.Render();
  }

  // Reads the raw bytes so that cases compare the exact "a,b,0\r\n" text, line ending included.
  std::string SettingsFile() const { return testing::ReadAll(programDir / "game.dat"); }
  bool Checked(MenuItem item) const { return form.Action(item)->isChecked(); }
  bool Enabled(MenuItem item) const { return form.Action(item)->isEnabled(); }
};

}  // namespace

// Each private slot is one case; initTestCase runs once before all of them.
class SoundMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // Starts with both flags off. Clearing the calls once the window is active counts only the
  // effects of the shortcuts.
  void shortcutsToggleCheckMarksAndRewriteTheSettingsFile() {
    Program program("0,0,0\r\n");
    QVERIFY(!program.Checked(MenuItem::Sounds));
    QVERIFY(!program.Checked(MenuItem::Music));
    program.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.form));
    program.sound.calls.clear();

    QTest::keyClick(&program.form, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(program.Checked(MenuItem::Sounds));
    QCOMPARE(program.SettingsFile(), std::string("1,0,0\r\n"));

    // Switching the music on before any level names no tune: the device gets an
    // empty name and its Open fails.
    QTest::keyClick(&program.form, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(program.Checked(MenuItem::Music));
    QCOMPARE(program.SettingsFile(), std::string("1,1,0\r\n"));
    // The device sees Stop and CLOSE before Open and Play.
    QCOMPARE(program.sound.calls,
             (Calls{"music file ", "music Stop", "music CLOSE", "music Open", "music Play"}));

    program.sound.calls.clear();
    // Turning the sounds off makes no call to the sound system; only the file changes.
    QTest::keyClick(&program.form, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(program.SettingsFile(), std::string("0,1,0\r\n"));
    QVERIFY(program.sound.calls.empty());
  }

  void missingSettingsFileStartsBothOnAndIsWrittenAtTheFirstToggle() {
    Program program("");
    QVERIFY(program.Checked(MenuItem::Sounds));
    QVERIFY(program.Checked(MenuItem::Music));
    QVERIFY(!std::filesystem::exists(program.programDir / "game.dat"));
    program.form.Action(MenuItem::Music)->trigger();
    QCOMPARE(program.SettingsFile(), std::string("1,0,0\r\n"));
    // Turning the music off from on stops and closes the device, and this first toggle creates the
    // file.
    QCOMPARE(program.sound.calls, (Calls{"music Stop", "music CLOSE"}));
  }

  void unwritableSettingsAreToldOnceAndTheChoiceStillHolds() {
    Program program("");
    // Something that is not a file stands where the settings go: no one can write them.
    std::filesystem::create_directories(program.programDir / "game.dat" / "inside");
    program.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.form));
    QStringList told;
    // A failed save raises a modal box that would block the key click. The timer checks for it
    // every 5 ms, records its title and text, and accepts it.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&told] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        told << box->windowTitle() + ": " + box->text();
        box->accept();
      }
    });
    answer.start();
    program.sound.calls.clear();
    QTest::keyClick(&program.form, Qt::Key_D, Qt::ControlModifier);
    // QTRY_COMPARE keeps the event loop running until the box has been caught.
    QTRY_COMPARE(told, QStringList{"File Error: The settings could not be saved."});
    program.form.Action(MenuItem::Music)->trigger();
    // The second failed save, from the music toggle, must not raise another box; the 50 ms wait
    // gives the timer time to catch one if it did.
    QTest::qWait(50);
    QCOMPARE(told.size(), 1);
    // The menu keeps both choices even though neither was saved.
    QVERIFY(!program.Checked(MenuItem::Sounds));
    QVERIFY(!program.Checked(MenuItem::Music));
    QCOMPARE(program.sound.calls, (Calls{"music Stop", "music CLOSE"}));
    QVERIFY(std::filesystem::is_directory(program.programDir / "game.dat" / "inside"));
  }

  void radioButtonChangesTheTuneAndKeepsTheFocusOnTheField() {
    Program program("1,1,0\r\n");
    program.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.form));
    // Sets the engine's state through Arrange, then Renders so the form matches it before the
    // click.
    Arrange(program.engine).model().Command3D1Visible = true;
    Arrange(program.engine).music().MusicTrack = 7;
    program.form.Render();
    program.sound.calls.clear();
    QTest::mouseClick(program.form.RadioButton(), Qt::LeftButton);
    QCOMPARE(program.sound.calls, (Calls{"cue Radio.wav", "music file Midi1.mid", "music STOP", "music CLOSE",
                                         "music OPEN", "music PLAY"}));
    // The button must not keep the focus after the click.
    QVERIFY(!program.form.RadioButton()->hasFocus());
  }

  void withoutAnOutputDeviceBothItemsAreGreyedEvenWhenTheFileSaysOn() {
    Program program("1,1,0\r\n", false);
    for (MenuItem item : {MenuItem::Sounds, MenuItem::Music}) {
      QVERIFY(!program.Checked(item));
      QVERIFY(!program.Enabled(item));
    }
    // Both items are unchecked and disabled even though the file says on; SoundsOn stays 1 and the
    // file is left as written.
    QCOMPARE(program.form.RadioButton()->property("greyed").toInt(), 2);
    QCOMPARE(static_cast<int>(program.engine.session().SoundsOn), 1);
    QCOMPARE(program.SettingsFile(), std::string("1,1,0\r\n"));
  }
};

// The moc include supplies the Q_OBJECT metadata for a class that is defined in a .cpp file.
QTEST_MAIN(SoundMenuTest)
#include "SoundMenuTest.moc"
