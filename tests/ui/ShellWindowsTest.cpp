// The windows around the game under the offscreen platform: the start-up
// order through its real windows (with and without the program's pictures),
// the display check, the about box, the hidden corner and the game-over
// screen's size on an ordinary and on a 120-dots-per-inch display.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "content/Contacts.h"
#include "tests/support/EngineTestAccess.h"
#include "content/VolumeContent.h"
#include "engine/Engine.h"
#include "games/qt/AboutForm.h"
#include "games/qt/OverForm.h"
#include "programs/App.h"
#include "shell/StartupOrder.h"
#include "shell/qt/IntroForm.h"
#include "shell/qt/MainForm.h"
#include "shell/qt/StartupForm.h"
#include "shell/qt/StartupScreens.h"
#include "tests/support/SilentSoundSystem.h"
#include "tests/support/WhenModal.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

using namespace tavro;

namespace {

// Saves a picture of a window when TAVRO_SHOT_DIR names a directory.
void Shot(QWidget* window, const QString& name) {
  const QByteArray dir = qgetenv("TAVRO_SHOT_DIR");
  if (!dir.isEmpty()) window->grab().save(QString("%1/%2.png").arg(QString::fromUtf8(dir), name));
}

// Centred allows one pixel of slack each way because the integer centre of an odd-sized rectangle
// falls half a pixel off the true centre.
QPoint ScreenCentre() { return QGuiApplication::primaryScreen()->geometry().center(); }
bool Centred(const QWidget* window) {
  const QPoint offset = window->frameGeometry().center() - ScreenCentre();
  return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

// One program with its start-up windows, on the given program directory, with a
// silent sound system and waits that pass at once.
struct Program {
  SilentSoundSystem sound;
  // The App follows the sound system it takes a reference to, and the screens and order come after
  // it because they use app's engine and window host.
  App app;
  StartupScreens screens;
  StartupOrder order;
  std::vector<double> waits;

  Program(const VolumeContent& volume, const QString& dir)
      : app(volume, dir.toStdString(), sound, StartupWidthFor(TwipsPerPixel())),
        screens(volume, app.windowHost, dir.toStdString(), sound, [this] { return &app.Window(); }),
        order(app.engine, app.windowHost, screens) {
    // Attach links the screens back to the order, which could not be done while the order was
    // being constructed.
    screens.Attach(order);
    // Each wait is recorded rather than slept, so the start-up test can check that there is
    // exactly one wait of four seconds.
    app.host.waitHook = [this](double seconds) { waits.push_back(seconds); };
  }
};

}  // namespace

class ShellWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void startupIntroAndMainWindowInOrder_data();
  void startupIntroAndMainWindowInOrder();
  void displayOfFewColoursEndsBeforeAnyWindow();
  void aboutBoxDuringAGame();
  void hiddenCornerShowsTheDedication();
  void gameOverScreenSize();
};

void ShellWindowsTest::startupIntroAndMainWindowInOrder_data() {
  QTest::addColumn<int>("volume");
  QTest::addColumn<bool>("withMedia");
  QTest::newRow("volume 1") << 1 << true;
  QTest::newRow("volume 2") << 2 << true;
  QTest::newRow("volume 1 without its pictures") << 1 << false;
}

void ShellWindowsTest::startupIntroAndMainWindowInOrder() {
  QFETCH(int, volume);
  QFETCH(bool, withMedia);
  const VolumeContent& content = volume == 1 ? Volume1() : Volume2();
  QTemporaryDir empty;
  // Rows with media use the volume's program directory, and the bare row uses an empty temporary
  // directory instead.
  const QString dir = withMedia ? (volume == 1 ? TAVRO_DIR_1 : TAVRO_DIR_2) : empty.path();
  Program program(content, dir);
  // For example volume 1 without media gives "startup-v1-bare".
  const QString tag = QString("startup-v%1%2").arg(volume).arg(withMedia ? "" : "-bare");

  QVERIFY(program.order.Begin());
  StartupForm* startup = program.screens.Startup();
  QVERIFY(startup && startup->isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(startup));
  QVERIFY(Centred(startup));
  QCOMPARE(startup->windowTitle(), QString());
  const QString lines = startup->TextLabel()->text();
  QCOMPARE(lines.split('\n').size(), 5);
  QCOMPARE(lines.split('\n').front(), QString::fromUtf8(content.launchingLine.data(), content.launchingLine.size()));
  QCOMPARE(startup->ShadowLabel()->text(), lines);
  // The text label sits one pixel to the right of a shadow label carrying the same lines.
  QCOMPARE(startup->TextLabel()->x() - startup->ShadowLabel()->x(), 1);
  Shot(startup, tag);

  // 250 ms later the intro, whose first sizing has closed the start-up window.
  // It is on screen through the 4-second wait, with the main window made but hidden.
  bool introShown = false, startupGone = false, mainHidden = false, introCentred = false;
  QString introTitle, usaLine, ukLine;
  // The intro is on screen only during the wait, so the hook takes its snapshot at that moment.
  // The wait is recorded before the null check, so a call made with no intro still counts.
  program.app.host.waitHook = [&](double seconds) {
    program.waits.push_back(seconds);
    IntroForm* intro = program.screens.Intro();
    if (!intro) return;
    introShown = intro->isVisible();
    introCentred = Centred(intro);
    startupGone = !program.screens.Startup();
    mainHidden = !program.app.Window().isVisible();
    introTitle = intro->windowTitle();
    usaLine = intro->PublisherLine(0)->text();
    ukLine = intro->PublisherLine(1)->text();
    Shot(intro, tag + "-intro");
  };
  // Then the main window on its title picture; the intro has gone.
  QTRY_VERIFY_WITH_TIMEOUT(program.app.Window().isVisible(), 3000);
  QVERIFY(introShown);
  QVERIFY(introCentred);
  QVERIFY(startupGone);
  QVERIFY(mainHidden);
  QCOMPARE(introTitle, QString::fromUtf8(content.caption.data(), content.caption.size()));
  QCOMPARE(usaLine, QString("Published in USA by Pellimar Software"));
  QCOMPARE(ukLine, QString("Published in U.K. by The Kestlow Partnership"));
  QTRY_VERIFY(!program.screens.Intro());
  QVERIFY(QTest::qWaitForWindowExposed(&program.app.Window()));
  QVERIFY(Centred(&program.app.Window()));
  QCOMPARE(program.app.engine.model().Background, std::string("title.bmp"));
  // There is exactly one wait, the four seconds of the intro.
  QCOMPARE(program.waits, std::vector<double>{4});
  // Without a settings file both sounds are on, as with the one shipped.
  const std::vector<std::string> cues = {"cue pellimar.wav", "cue Title.wav"};
  QCOMPARE(program.sound.calls, cues);
}

void ShellWindowsTest::displayOfFewColoursEndsBeforeAnyWindow() {
  for (const int depth : {1, 4, 7, 8, 16}) {
    QTemporaryDir dir;
    Program program(Volume1(), dir.path());
    program.screens.displayDepth = [depth] { return depth; };
    QString message, title;
    // A message-box handler is registered only for the depths below 8. At 8 and 16 Begin succeeds
    // and the loop moves on.
    if (depth < 8) {
      WhenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        title = box->windowTitle();
        box->accept();
      });
    }
    const bool starts = program.order.Begin();
    QCOMPARE(starts, depth >= 8);
    if (starts) continue;
    QCOMPARE(message, QString("TAVRO needs a video driver which displays 256 colors."));
    QCOMPARE(title, QString("TAVRO"));
    QVERIFY(!program.screens.Startup());
    // 400 ms is past the 250 ms after which the start-up window would have opened the intro.
    QTest::qWait(400);  // the start-up window's timer would have fired by now
    QVERIFY(!program.screens.Intro());
    for (QWidget* window : QApplication::topLevelWidgets()) QVERIFY(!window->isVisible());
  }
}

void ShellWindowsTest::aboutBoxDuringAGame() {
  for (const VolumeContent* volume : {&Volume1(), &Volume2()}) {
    Program program(*volume, volume->number == 1 ? TAVRO_DIR_1 : TAVRO_DIR_2);
    MainForm& form = program.app.Window();
    Engine& engine = program.app.engine;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A game is made to look in progress and its timers are started, so the test can see the about
    // box hold them and then give them back.
    Arrange(engine).session().GameInProgress = 1;
    engine.StartPlayTimers();
    form.Render();

    bool timersHeld = false, escapeKeptOpen = false, centred = false, hourglass = false, iconShown = false;
    bool exposed = false, allInside = true;
    QString title;
    std::map<QString, QString> texts;
    std::map<QString, QRect> places;
    // Everything is read inside the handler because the about box exists only while it is modal.
    // The checks run after trigger returns.
    WhenModal<AboutForm>([&](AboutForm* about) {
      exposed = QTest::qWaitForWindowExposed(about);
      Shot(about, QString("about-v%1").arg(volume->number));
      title = about->windowTitle();
      centred = Centred(about);
      timersHeld = !form.GameTimer().isActive() && !form.PointsTimer().isActive();
      hourglass = form.cursor().shape() == Qt::WaitCursor;
      for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"}) {
        texts[name] = about->Label(name)->text();
        places[name] = about->Label(name)->geometry();
      }
      const QLabel* icon = about->findChild<QLabel*>("Image1");
      iconShown = icon && !icon->pixmap().isNull();
      places["OK"] = about->OkButton()->geometry();
      for (const QWidget* child : about->findChildren<QWidget*>()) allInside = allInside && about->rect().contains(child->geometry());
      // Escape must not close the box; only the OK click that follows does.
      QTest::keyClick(about, Qt::Key_Escape);
      escapeKeptOpen = about->isVisible();
      QTest::mouseClick(about->OkButton(), Qt::LeftButton);
    });
    form.Action(MenuItem::About)->trigger();

    const bool two = volume->number == 2;
    QCOMPARE(title, two ? QString("About TAVRO: Vol. II") : QString("About TAVRO"));
    QVERIFY(exposed);
    QVERIFY(centred);
    QVERIFY(timersHeld);
    QVERIFY(hourglass);
    QVERIFY(escapeKeptOpen);
    QVERIFY(iconShown);
    QVERIFY(allInside);  // no block is clipped
    QCOMPARE(texts["Label1"], two ? QString("TAVRO: Vol. II") : QString("TAVRO"));
    QCOMPARE(texts["Label2"], QString("Version 2.0"));
    QCOMPARE(texts["Label5"], QString("International Edition"));
    QVERIFY(texts["Label4"].startsWith("Pellimar Software\n"));
    QVERIFY(texts["Label4"].endsWith("\n\nTelephone:  " + QString::fromUtf8(contact::kMaker.telephone.data())));
    QVERIFY(texts["Label7"].startsWith("The Kestlow Partnership\n"));
    QCOMPARE(texts["Label7"].count('\n'), 5);
    // Design places in twips at 15 twips per pixel.
    if (TwipsPerPixel() == 15) {
      QCOMPARE(places["OK"], QRect(24, 16, 49, 33));
      QCOMPARE(places["Label4"], QRect(24, 128, 205, 70));
      QCOMPARE(places["Label7"], QRect(24, 208, 205, 85));
      QCOMPARE(places["Label1"].topLeft(), QPoint(two ? 90 : 110, 24));
    }
    // The game goes on: timers back, pointer back, and the music never paused.
    QVERIFY(form.GameTimer().isActive() && form.PointsTimer().isActive());
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    // rfind with position 0 is a prefix test, so this fails on any sound call starting with
    // "music".
    for (const std::string& call : program.sound.calls) QVERIFY2(call.rfind("music", 0) != 0, call.c_str());
  }
}

void ShellWindowsTest::hiddenCornerShowsTheDedication() {
  QTemporaryDir dir;
  Program program(Volume1(), dir.path());
  MainForm& form = program.app.Window();
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* corner = form.centralWidget()->findChild<QWidget*>("Label6");
  QVERIFY(corner);
  // The top-right corner of the client area, above everything there.
  QVERIFY(corner->geometry().right() >= form.centralWidget()->width() - 1);
  QCOMPARE(corner->y(), 0);
  if (TwipsPerPixel() == 15) QCOMPARE(corner->geometry(), QRect(608, 0, 33, 33));

  int shown = 0;
  QString text;
  // The handler is registered once, before the first click, so the single message box is answered
  // whenever it appears.
  std::function<void()> answer = [&] {
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      ++shown;
      text = box->text();
      box->accept();
    });
  };
  answer();
  // The message box must appear only on the third click, not on the first two.
  for (int click = 1; click <= 3; ++click) {
    QTest::mouseClick(corner, Qt::LeftButton);
    QCOMPARE(shown, click == 3 ? 1 : 0);
  }
  QVERIFY(text.startsWith("For Grandma Tess"));
  QCOMPARE(program.app.dedication.Clicks(), -2999);
}

void ShellWindowsTest::gameOverScreenSize() {
  // On 800 x 600 or 1024 x 768 with the smaller layouts the screen is 4640 x 2340
  // twips with its OK button at pixel (310, 150); otherwise its design size.
  QTemporaryDir dir;
  Program program(Volume1(), dir.path());
  // The start-up width is set for this display so that OverForm chooses its layout from it.
  Arrange(program.app.engine).session().StartupWidth = StartupWidthFor(TwipsPerPixel());
  MainForm& form = program.app.Window();
  OverForm over(program.app.engine, program.app.gameOver, program.app.windowHost, &form);
  const int tpp = TwipsPerPixel();
  const QString screen = ScreenSizeText();
  // The screen size and twips per pixel are logged, so a failure shows which branch ran.
  qInfo() << "screen" << screen << "twips per pixel" << tpp;
  if (tpp == 12 && (screen == "800 x 600" || screen == "1024 x 768")) {
    // At 12 twips per pixel this is 386 x 195 pixels.
    QCOMPARE(over.size(), QSize(4640 / 12, 2340 / 12));
    QCOMPARE(over.OkButton()->pos(), QPoint(310, 150));
  } else {
    // At 15 twips per pixel this is 385 x 194 pixels, with the OK button at pixel (320, 160).
    QCOMPARE(over.size(), QSize(5775 / tpp, 2910 / tpp));
    QCOMPARE(over.OkButton()->pos(), QPoint(4800 / tpp, 2400 / tpp));
  }
  over.show();
  QVERIFY(QTest::qWaitForWindowExposed(&over));
  QVERIFY(Centred(&over));
  Shot(&over, QString("game-over-%1tpp").arg(tpp));
}

QTEST_MAIN(ShellWindowsTest)
#include "ShellWindowsTest.moc"
