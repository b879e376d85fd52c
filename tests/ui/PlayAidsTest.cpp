// The play aids through the real main window: the two Options items and their
// ticks kept in the preferences, the next pair in the status panel, the landing
// marker painted over the field, and a game controller read only while a game is
// in play in the active window.

#include <SDL.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "engine/LandingSpot.h"
#include "games/qt/LevelsForm.h"
#include "programs/App.h"
#include "shell/qt/FieldWidget.h"
#include "shell/qt/GamepadDriver.h"
#include "shell/qt/MainForm.h"
#include "shell/qt/NextPairView.h"
#include "shell/qt/PlayAids.h"
#include "tests/support/SilentSoundSystem.h"
#include "tests/support/WhenModal.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

using namespace tavro;

namespace {

// One program in a private, empty program directory, with its preferences in a
// private folder too; waits pass at once.
struct Program {
  QTemporaryDir dir;
  SilentSoundSystem sound;
  std::unique_ptr<App> app;

  explicit Program(const QString& configDir) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir);
    app = std::make_unique<App>(Volume1(), dir.path().toStdString(), sound, StartupWidthFor(TwipsPerPixel()));
    app->host.waitHook = [](double) {};
    app->engine.ApplySettings(1, 1);
  }
  MainForm& form() { return app->Window(); }
  Engine& engine() { return app->engine; }

  // Shows the window and sets up a level of the first theme, GO showing.
  bool NewGame() {
    form().show();
    if (!QTest::qWaitForWindowActive(&form())) return false;
    WhenModal<LevelsForm>([](LevelsForm* levels) { QTest::mouseClick(levels->ThemeArea(0), Qt::LeftButton); });
    form().Action(MenuItem::NewGame)->trigger();
    // As a window manager does when the theme form closes.
    form().activateWindow();
    return QTest::qWaitForWindowActive(&form()) && engine().model().GoButtonVisible;
  }
};

QStringList OptionsMenu(MainForm& form) {
  QStringList items;
  for (QAction* item : form.menuBar()->actions().at(2)->menu()->actions())
    items << (item->isSeparator() ? QString("-") : item->text() + (item->isChecked() ? " [x]" : ""));
  return items;
}

// Saves a picture of a window when TAVRO_SHOT_DIR names a directory.
void Shot(QWidget* window, const char* name) {
  const QByteArray dir = qgetenv("TAVRO_SHOT_DIR");
  if (!dir.isEmpty()) window->grab().save(QString("%1/%2.png").arg(QString::fromUtf8(dir), name));
}

}  // namespace

class PlayAidsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void optionsAreOffAndTheirTicksAreKeptOutsideGameDat();
  void nextPairShowsInTheStatusPanel();
  void landingMarkerIsPaintedOverTheFieldNeverIntoIt();
  void controllerIsReadOnlyWhileAGameIsInPlayInTheActiveWindow();

 private:
  QTemporaryDir config_;
};

void PlayAidsTest::optionsAreOffAndTheirTicksAreKeptOutsideGameDat() {
  QTemporaryDir config;
  QByteArray gameDat;
  {
    Program program(config.path());
    QCOMPARE(OptionsMenu(program.form()), QStringList({"&Digitized Sounds [x]", "&Music [x]", "-", "Show &Next Pair",
                                                       "Show &Landing Spot"}));
    QVERIFY(!program.app->nextPair.On());
    QVERIFY(!program.form().Field()->LandingSpotShown());

    QFile settings(program.dir.filePath("game.dat"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("1 1 0\r\n");
    settings.close();
    program.form().Action(MenuItem::ShowNextPair)->trigger();
    program.form().Action(MenuItem::ShowLandingSpot)->trigger();
    QCOMPARE(OptionsMenu(program.form()).mid(3), QStringList({"Show &Next Pair [x]", "Show &Landing Spot [x]"}));
    QVERIFY(program.app->nextPair.On());
    QVERIFY(program.form().Field()->LandingSpotShown());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    gameDat = settings.readAll();
  }
  QCOMPARE(gameDat, QByteArray("1 1 0\r\n"));
  const QString file = config.filePath("Tavro/Tavro.ini");
  QVERIFY2(QFile::exists(file), qPrintable(file));

  // The next run finds them ticked; unticking one keeps the other.
  {
    Program program(config.path());
    QCOMPARE(OptionsMenu(program.form()).mid(3), QStringList({"Show &Next Pair [x]", "Show &Landing Spot [x]"}));
    QVERIFY(program.app->nextPair.On());
    program.form().Action(MenuItem::ShowNextPair)->trigger();
    QVERIFY(!program.app->nextPair.On());
  }
  Program program(config.path());
  QCOMPARE(OptionsMenu(program.form()).mid(3), QStringList({"Show &Next Pair", "Show &Landing Spot [x]"}));
}

void PlayAidsTest::nextPairShowsInTheStatusPanel() {
  Program program(config_.path());
  MainForm& form = program.form();
  Engine& engine = program.engine();
  QLabel* caption = form.StatusLabel("LabNext");
  NextPairView* tiles = form.NextPairTiles();
  QVERIFY(caption && tiles);

  QVERIFY(program.NewGame());
  QVERIFY(!caption->isVisible());
  QVERIFY(!tiles->isVisible());
  form.Action(MenuItem::ShowNextPair)->trigger();
  QVERIFY(caption->isVisible());
  QCOMPARE(caption->text(), QString("Next"));
  QVERIFY(!tiles->isVisible());  // nothing is drawn ahead while GO waits

  QTest::keyClick(&form, Qt::Key_Return);
  QVERIFY(tiles->isVisible());
  // In the free middle of the panel, clear of the active word and the word points.
  const QRect word = form.StatusLabel("LabWordList")->geometry();
  const QRect points = form.StatusLabel("Points")->geometry();
  const QRect heading = form.StatusLabel("Label7")->geometry();
  QVERIFY(tiles->geometry().left() > word.right() && tiles->geometry().right() < points.left());
  QVERIFY(caption->geometry().left() > word.right() && caption->geometry().right() < points.left());
  QCOMPARE(caption->geometry().top(), heading.top());
  QVERIFY(tiles->geometry().top() > caption->geometry().bottom());
  QVERIFY(form.StatPan()->rect().contains(tiles->geometry()));
  Shot(&form, "aid-next-pair");

  for (int pair = 0; pair < 5; ++pair) {
    const std::array<int, 2> shown = tiles->Images();
    QCOMPARE(shown, program.app->nextPair.Shown()->image);
    // What the panel paints is the tiles themselves.
    const QImage painted = tiles->grab().toImage();
    for (int box = 0; box < 2; ++box)
      QCOMPARE(painted.pixel(box * kCell + 8, 8), engine.TileImage(shown[box]).At(8, 8));
    QTest::keyClick(&form, Qt::Key_Space);
    if (engine.model().GoButtonVisible || !engine.model().KeyPreview) break;
    QCOMPARE((std::array<int, 2>{engine.model().MainBox[0].image, engine.model().MainBox[1].image}), shown);
  }

  form.Action(MenuItem::ShowNextPair)->trigger();
  QTest::keyClick(&form, Qt::Key_Space);
  QVERIFY(!tiles->isVisible());
  QVERIFY(!caption->isVisible());
}

void PlayAidsTest::landingMarkerIsPaintedOverTheFieldNeverIntoIt() {
  Program program(config_.path());
  MainForm& form = program.form();
  Engine& engine = program.engine();
  QVERIFY(program.NewGame());
  QTest::keyClick(&form, Qt::Key_Return);
  Arrange(engine).model().GameTimer.enabled = false;  // the pair stays where the test puts it
  form.SyncTimers();

  const Image screen = engine.model().GameScreen;
  const Image clean = engine.model().Picture1;
  const QImage without = form.Field()->grab().toImage();
  form.Action(MenuItem::ShowLandingSpot)->trigger();
  const QImage with = form.Field()->grab().toImage();
  Shot(&form, "aid-landing-spot");

  const auto spot = LandingSpot(engine);
  QVERIFY(spot.has_value());
  QCOMPARE((*spot)[0].row, kRows);
  QRegion marked;
  for (const Cell& cell : *spot) marked += QRect(CellX(cell.column), CellY(cell.row), kCell, kCell);
  int changed = 0;
  for (int y = 0; y < kFieldHeight; ++y)
    for (int x = 0; x < kFieldWidth; ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      QVERIFY2(marked.contains(QPoint(x, y)), qPrintable(QString("pixel %1,%2 outside the spot").arg(x).arg(y)));
      ++changed;
    }
  // Two rings a cell, one inside the other: 60 and 52 pixels.
  QCOMPARE(changed, 2 * (60 + 52));

  // The marker follows every move: the cells it leaves and takes are repainted.
  struct PaintWatch : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  } watch;
  form.Field()->installEventFilter(&watch);
  QTest::keyClick(&form, Qt::Key_Left);
  QTRY_VERIFY(!watch.painted.isEmpty());
  form.Field()->removeEventFilter(&watch);
  QCOMPARE((*LandingSpot(engine))[0].column, (*spot)[0].column - 1);
  for (int column : {(*spot)[0].column - 1, (*spot)[0].column, (*spot)[1].column})
    QVERIFY2(watch.painted.contains(QRect(CellX(column), CellY(kRows), kCell, kCell)),
             qPrintable(QString("column %1 not repainted").arg(column)));
  const QImage moved = form.Field()->grab().toImage();
  QVERIFY(moved.pixel(CellX((*spot)[0].column - 1), CellY(kRows)) != without.pixel(CellX((*spot)[0].column - 1), CellY(kRows)));
  QCOMPARE(moved.pixel(CellX((*spot)[1].column) + 15, CellY(kRows)), without.pixel(CellX((*spot)[1].column) + 15, CellY(kRows)));

  // The field's own pixels never saw it.
  QVERIFY(engine.model().GameScreen == screen);
  QVERIFY(engine.model().Picture1 == clean);
  form.Action(MenuItem::ShowLandingSpot)->trigger();
}

void PlayAidsTest::controllerIsReadOnlyWhileAGameIsInPlayInTheActiveWindow() {
  Program program(config_.path());
  MainForm& form = program.form();
  Engine& engine = program.engine();
  const QTimer& timer = program.app->Pad().Timer();

  // The title screen: no timer at all.
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QVERIFY(!timer.isActive());

  // A game waits for GO with no controller: one look a second.
  QVERIFY(program.NewGame());
  QVERIFY(timer.isActive());
  QCOMPARE(timer.interval(), GamepadDriver::kLookMs);

  // Plugged in: found at the next look, then read often.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  QVERIFY2(index >= 0, SDL_GetError());
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  QVERIFY(pad);
  QTRY_COMPARE(timer.interval(), GamepadDriver::kReadMs);
  QVERIFY(program.app->Pad().Connected());

  auto tap = [&](SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad, button, 1);
    QTest::qWait(4 * GamepadDriver::kReadMs);
    SDL_JoystickSetVirtualButton(pad, button, 0);
    QTest::qWait(4 * GamepadDriver::kReadMs);
  };
  tap(SDL_CONTROLLER_BUTTON_START);
  QVERIFY(!engine.model().GoButtonVisible);
  QCOMPARE(engine.session().GameInProgress, 1);
  const int column = engine.well().PairCol[0];
  tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  QCOMPARE(static_cast<int>(engine.well().PairCol[0]), column - 1);

  // Another window is active: nothing is read.
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QVERIFY(!timer.isActive());
  tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  QCOMPARE(static_cast<int>(engine.well().PairCol[0]), column - 1);
  other.hide();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTRY_COMPARE(timer.interval(), GamepadDriver::kReadMs);

  // Pulled out: back to one look a second.
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  QTRY_COMPARE(timer.interval(), GamepadDriver::kLookMs);

  // The game over switches the keys off, and the looking stops.
  Arrange(engine).model().KeyPreview = false;
  form.Render();
  QVERIFY(!timer.isActive());
}

QTEST_MAIN(PlayAidsTest)
#include "PlayAidsTest.moc"
