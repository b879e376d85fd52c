// The main window and its forms under the offscreen platform: the menu bar, a
// scripted game played by keys through the real window, minimising, the
// game-over screen with the name entry and the top-ten table, and the close box.

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "games/qt/AskNameForm.h"
#include "games/qt/LevelsForm.h"
#include "games/qt/OverForm.h"
#include "games/qt/TopTenForm.h"
#include "order/qt/OrderForm.h"
#include "programs/App.h"
#include "shell/qt/FieldWidget.h"
#include "shell/qt/KeyMap.h"
#include "shell/qt/MainForm.h"
#include "shell/qt/QtHost.h"
#include "tests/support/SilentSoundSystem.h"
#include "tests/support/WhenModal.h"
#include "uikit/Fonts.h"
#include "uikit/Twips.h"

using namespace tavro;

namespace {

// One program: a private, empty program directory (every picture missing), a
// silent sound system, waits that pass at once, and a scripted letter supply.
struct Program {
  // Declared before `app`, so the directory exists when the app is built with its path; it starts
  // empty, so every picture and every top-ten table is missing.
  QTemporaryDir dir;
  SilentSoundSystem sound;
  App app{Volume1(), dir.path().toStdString(), sound, StartupWidthFor(TwipsPerPixel())};
  QtHost& host = app.host;
  Engine& engine = app.engine;
  MainForm& form = app.Window();
  // Collects every duration passed to the host's wait, in order; scriptedGameThroughTheWindow
  // counts the 2.5-second ones.
  std::vector<double> waits;
  // Positions in the active word of the next letters drawn; each letter is drawn
  // twice (the letter and the help draw). Past the script every draw is high:
  // the word's highest letter, no help and no special tile.
  std::deque<int> letters;
  bool quit = false;

  Program() {
    host.waitHook = [this](double seconds) { waits.push_back(seconds); };
    // Each draw takes the next scripted position and returns the centre of that letter's
    // 1/high-wide slot. For 'C' and a high of 26 this is (2 + 0.5) / 26 ≈ 0.096, between 2/26 and
    // 3/26. `at` throws when a position lies outside the active word.
    host.randomHook = [this] {
      if (letters.empty()) return 0.999;
      const std::string& word = engine.model().LabWordList;
      const int position = letters.front();
      letters.pop_front();
      const int high = engine.words().LetterHigh[engine.session().Level];
      return (word.at(static_cast<std::size_t>(position)) - 'A' + 0.5) / high;
    };
    // Replaces the real quit, so closeBoxAsksAndNoKeepsTheGame can see whether the program would
    // have ended.
    form.quitProgram = [this] { quit = true; };
    engine.ApplySettings(1, 1);
    Arrange(engine).model().Background = "title.bmp";
  }

  // Queues the script for one falling pair: box 0's position for both of its draws, then box 1's.
  // For example, Pair(0, 1) gives the word's first two letters.
  void Pair(int box0, int box1) {
    for (int position : {box0, box0, box1, box1}) letters.push_back(position);
  }
};

// Saves a picture of a window when TAVRO_SHOT_DIR names a directory.
void Shot(QWidget* window, const char* name) {
  // An unset or empty variable saves nothing, so normal runs leave no files.
  const QByteArray dir = qgetenv("TAVRO_SHOT_DIR");
  if (!dir.isEmpty()) window->grab().save(QString("%1/%2.png").arg(QString::fromUtf8(dir), name));
}

void ChooseTheme(Program& program, int index) {
  // The handler is armed before New Game is triggered, because the trigger does not return until
  // the modal theme form closes.
  WhenModal<LevelsForm>([index](LevelsForm* levels) {
    Shot(levels, "levels");
    QTest::mouseClick(levels->ThemeArea(index), Qt::LeftButton);
  });
  program.form.Action(MenuItem::NewGame)->trigger();
}

// Shows the main window, chooses a theme and presses GO with Enter.
bool StartPlaying(Program& program, int theme) {
  program.form.show();
  // Returns false instead of using QVERIFY, because QVERIFY returns from a void function; callers
  // wrap the whole call in QVERIFY.
  if (!QTest::qWaitForWindowActive(&program.form)) return false;
  ChooseTheme(program, theme);
  QTest::keyClick(&program.form, Qt::Key_Return);
  return true;
}

// Counts the paint events of the widgets it watches.
struct PaintCount : QObject {
  std::map<QObject*, int> paints;
  void Watch(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) widget->installEventFilter(this);
  }
  // Counts the event and always returns false, so watched widgets still get their paint events.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints[watched];
    return false;
  }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void menuBar();
  void keysMapToTheGamesCodes();
  void scriptedGameThroughTheWindow();
  void minimiseStopsAndRestoreRestartsThePlayTimers();
  void nameBoxTakesOnlyWhatTheTableStores();
  void pauseMessageHoldsTheFall();
  void orderFormsLetTheGameFallBehindThem();
  void gameOverScreenNameEntryAndTopTenTable();
  void topTenFirstPlaceFlashesOnScreen();
  void fieldShowsTheDropBeforeItsThud();
  void pointsTickPaintsTheWordPointsAlone();
  void timedWaitPaintsButRunsNoTimers();
  void closeBoxAsksAndNoKeepsTheGame();
  void enlargedWindowShowsTheFieldInWholePixelsOnBlack();
};

void MainWindowTest::menuBar() {
  Program program;
  QStringList titles;
  for (QAction* column : program.form.menuBar()->actions()) titles << column->text();
  QCOMPARE(titles, QStringList({"&Game", "Diffic&ulty", "&Options", "&Cheat", "&Pellimar", "&Help"}));

  // Each column as its items; "-" is a separator; "[x]" ticked, "(off)" disabled.
  const QStringList expected[] = {
      {"&New Game Ctrl+N", "-", "&Load Game Ctrl+L", "&Save Game Ctrl+S (off)", "-", "&Exit"},
      {"&RELAXING", "&CHALLENGING [x]", "&I'M A WORD PROCESSOR", "-", "&Gravity On [x]"},
      {"&Digitized Sounds Ctrl+D [x]", "&Music Ctrl+M [x]", "-", "Show &Next Pair", "Show &Landing Spot"},
      {"Enter &Cheat Code", "Enter &Super Cheat Code"},
      {"Pellimar &USA", "Pellimar U.&K."},
      {"How to &Use Help", "&How to Play Tavro", "-", "&Top Ten Players (off)", "-", "&About Tavro"},
  };
  int index = 0;
  for (QAction* column : program.form.menuBar()->actions()) {
    QStringList items;
    for (QAction* item : column->menu()->actions()) {
      if (item->isSeparator()) {
        items << "-";
        continue;
      }
      QString text = item->text();
      // Each item is flattened to its text, shortcut, tick and enabled state, so a whole menu
      // compares as one list of strings.
      if (!item->shortcut().isEmpty()) text += " " + item->shortcut().toString();
      if (item->isChecked()) text += " [x]";
      if (!item->isEnabled()) text += " (off)";
      items << text;
    }
    QCOMPARE(items, expected[index++]);
  }
}

void MainWindowTest::keysMapToTheGamesCodes() {
  struct Case {
    Qt::Key key;
    bool keypad;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_Left, false, 37},  {Qt::Key_Up, false, 38},     {Qt::Key_Right, false, 39},
      {Qt::Key_Down, false, 40},  {Qt::Key_2, true, 98},       {Qt::Key_4, true, 100},
      {Qt::Key_5, true, 101},     {Qt::Key_6, true, 102},      {Qt::Key_8, true, 104},
      {Qt::Key_Left, true, 37},   {Qt::Key_Clear, true, 12},   {Qt::Key_5, false, 53},
      {Qt::Key_Minus, false, 189}, {Qt::Key_Minus, true, 109}, {Qt::Key_F1, false, 112},
      {Qt::Key_F3, false, 114},   {Qt::Key_Escape, false, 27}, {Qt::Key_Return, false, 13},
      {Qt::Key_Enter, true, 13},  {Qt::Key_Space, false, 32},  {Qt::Key_A, false, 65},
      {Qt::Key_P, false, 80},     {Qt::Key_Z, false, 90},      {Qt::Key_Shift, false, 0},
  };
  // The same Qt key maps differently with and without the keypad flag: Key_5 gives 101 on the
  // keypad and 53 otherwise, and Key_Minus gives 109 and 189. A bare modifier such as Shift gives
  // 0.
  for (const Case& c : cases) QCOMPARE(VirtualKey(c.key, c.keypad), c.code);
}

void MainWindowTest::scriptedGameThroughTheWindow() {
  Program program;
  MainForm& form = program.form;
  Engine& engine = program.engine;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  Shot(&form, "main-title");

  ChooseTheme(program, 0);
  // Choosing a theme sets the caption and shows the field and status panel, then stops at the GO
  // button with no fall timer running.
  QCOMPARE(form.windowTitle(), QString("TAVRO - ANIMALS"));
  QVERIFY(form.Field()->isVisible());
  QVERIFY(form.StatPan()->isVisible());
  QCOMPARE(form.StatusLabel("Label5")->text(), QString("Words: 3"));
  QVERIFY(engine.model().GoButtonVisible);
  QVERIFY(std::count(program.waits.begin(), program.waits.end(), 2.5) == 1);
  QVERIFY(!form.GameTimer().isActive());

  // Three words at level 1; each is spelled in row 19 from two pairs: the first
  // two letters dropped where the pair starts, then the third letter twice,
  // moved two columns right.
  program.Pair(0, 1);
  for (int word = 0; word < 3; ++word) {
    const std::string active = engine.model().LabWordList;
    QCOMPARE(static_cast<int>(active.size()), 3);
    if (word == 0) {
      QTest::keyClick(&form, Qt::Key_Return);  // GO spawns the first pair
      QVERIFY(!engine.model().GoButtonVisible);
      QVERIFY(form.GameTimer().isActive());
      // The fall steps every 900 ms at level 1; the points timer runs at the form's floor
      // interval.
      QCOMPARE(form.GameTimer().interval(), 900);
      QCOMPARE(form.PointsTimer().interval(), MainForm::kTimerFloorMs);
      QVERIFY(form.RadioButton()->isVisible());
      Shot(&form, "main-playing");
    }
    QCOMPARE(engine.well().PairLetter[0], active[0]);
    QCOMPARE(engine.well().PairLetter[1], active[1]);

    // Queued before the drop, since the landing spawns the next pair at once.
    program.Pair(2, 2);
    QTest::keyClick(&form, Qt::Key_Space);
    // Space drops the pair straight down from its spawn columns 6 and 7 to the bottom row 19.
    QCOMPARE(engine.well().Board[19][6], active[0]);
    QCOMPARE(engine.well().Board[19][7], active[1]);
    QCOMPARE(engine.well().PairLetter[0], active[2]);

    // The field shows the landed tile and the new pair 1:1.
    const QImage field = form.Field()->grab().toImage();
    // Pixels are sampled 5 and 8 pixels inside the cell and the box, away from their borders, and
    // must equal the engine's own screen and tile image; so the widget draws at 1:1 with no
    // scaling.
    QCOMPARE(field.pixel(CellX(7) + 5, CellY(19) + 5), engine.model().GameScreen.At(CellX(7) + 5, CellY(19) + 5));
    QCOMPARE(field.pixel(engine.model().MainBox[0].left + 8, engine.model().MainBox[0].top + 8),
             engine.TileImage(LetterImage(active[2])).At(8, 8));

    // Left takes the pair from spawn column 7 to 6, and three Rights then reach 9.
    QTest::keyClick(&form, Qt::Key_Left);
    QCOMPARE(static_cast<int>(engine.well().PairCol[0]), 6);
    for (int i = 0; i < 3; ++i) QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(static_cast<int>(engine.well().PairCol[0]), 9);
    // In row 1 box 0 cannot turn upwards; one row down it can, and four turns
    // bring it back.
    QTest::keyClick(&form, Qt::Key_Up);
    QCOMPARE(static_cast<int>(engine.well().PairRow[0]), 1);
    QCOMPARE(static_cast<int>(engine.well().PairCol[0]), 9);
    QTest::keyClick(&form, Qt::Key_Down);
    QTest::keyClick(&form, Qt::Key_Up);
    // After Down, Up turns box 0 from column 9 to 10 in row 1; three keypad 8 turns then leave it
    // at column 9, row 2.
    QCOMPARE(static_cast<int>(engine.well().PairCol[0]), 10);
    QCOMPARE(static_cast<int>(engine.well().PairRow[0]), 1);
    for (int i = 0; i < 3; ++i) QTest::keyClick(&form, Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(static_cast<int>(engine.well().PairCol[0]), 9);
    QCOMPARE(static_cast<int>(engine.well().PairRow[0]), 2);
    // The spawn after this landing finds the word and draws the next word's first pair.
    if (word < 2) program.Pair(0, 1);
    QTest::keyClick(&form, Qt::Key_Space);
    if (word < 2) {
      // LevelWords[0] counts the words found so far in the level.
      QCOMPARE(static_cast<int>(engine.words().LevelWords[0]), word + 1);
      QVERIFY(engine.model().LabWordList != active);
    }
  }

  // Three words end level 1: the level number rises, GO returns, and the fall stops until GO is
  // pressed.
  QCOMPARE(static_cast<int>(engine.session().Level), 2);
  QCOMPARE(form.StatusLabel("Label4")->text(), QString("Level: 2"));
  QVERIFY(engine.model().GoButtonVisible);
  QVERIFY(!form.GameTimer().isActive());
  QVERIFY(form.StatusLabel("Label3")->text() != QString("Score: 000000"));
  // Keypad Enter starts level 2 just as Return started level 1, now with a faster 700 ms step.
  QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
  QVERIFY(form.GameTimer().isActive());
  QCOMPARE(form.GameTimer().interval(), 700);
}

void MainWindowTest::nameBoxTakesOnlyWhatTheTableStores() {
  Program program;
  AskNameForm ask(program.app.topTen, &program.form);
  ask.show();
  QVERIFY(QTest::qWaitForWindowActive(&ask));
  auto type = [&](const QString& text) {
    // Sends the text with Key_unknown, as an input method does, so the box sees characters rather
    // than key codes.
    QTest::sendKeyEvent(QTest::Click, ask.NameBox(), Qt::Key_unknown, text, Qt::NoModifier);
  };
  // "José" as a keyboard with a dead key may send it: "e", then the combining acute.
  for (const char* key : {"J", "o", "s", "e", "\u0301", "\u0141", "\u20AC", "\U0001F600"}) type(QString::fromUtf8(key));
  // The combining accent merges with the e before it into é.
  QCOMPARE(ask.NameBox()->text(), QString("Jos\u00E9\u20AC"));  // "Ł" and the emoji refused as typed
  QTest::keyClick(ask.NameBox(), Qt::Key_Return);
  QCOMPARE(QString::fromStdString(program.engine.session().PlayerName), QString("Jos\u00E9\u20AC"));
}

void MainWindowTest::minimiseStopsAndRestoreRestartsThePlayTimers() {
  Program program;
  MainForm& form = program.form;
  QVERIFY(StartPlaying(program, 2));
  QVERIFY(form.GameTimer().isActive() && form.PointsTimer().isActive());
  // Cleared so that only the sounds of minimising are compared.
  program.sound.calls.clear();

  QTest::keyClick(&form, Qt::Key_Escape);
  QVERIFY(form.isMinimized());
  QVERIFY(!form.GameTimer().isActive());
  QVERIFY(!form.PointsTimer().isActive());
  // Minimising only stops the music.
  QCOMPARE(program.sound.calls, std::vector<std::string>{"music Stop"});

  form.showNormal();
  QVERIFY(!form.isMinimized());
  QVERIFY(form.GameTimer().isActive());
  QVERIFY(form.PointsTimer().isActive());
  // Restoring restarts both timers and, last of all, the music.
  QCOMPARE(program.sound.calls.back(), std::string("music Play"));
}

void MainWindowTest::pauseMessageHoldsTheFall() {
  Program program;
  MainForm& form = program.form;
  QVERIFY(StartPlaying(program, 0));
  const int row = program.engine.well().PairRow[0];
  const std::int32_t points = program.engine.session().WordPoints;
  bool timersStoodStill = false;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    // Several fall intervals pass while the message is open.
    QTest::qWait(3 * program.engine.model().GameTimer.interval);
    // Captured inside the handler, while the message box is open, and asserted after keyClick
    // returns, once the box has closed.
    timersStoodStill = !form.GameTimer().isActive() && !form.PointsTimer().isActive() &&
                       program.engine.well().PairRow[0] == row && program.engine.session().WordPoints == points;
    QCOMPARE(box->text(), QString("Your game is paused."));
    box->accept();
  });
  // P opens the pause message; keyClick returns only after the box is accepted.
  QTest::keyClick(&form, Qt::Key_P);
  QVERIFY(timersStoodStill);
  QVERIFY(form.GameTimer().isActive() && form.PointsTimer().isActive());
}

void MainWindowTest::orderFormsLetTheGameFallBehindThem() {
  Program program;
  QVERIFY(StartPlaying(program, 0));
  const struct {
    MenuItem item;
    const char* caption;
  } menu[] = {{MenuItem::PUSA, "Pellimar Software Game Order Form (USA)"},
              {MenuItem::PUK, "Pellimar Software Game Order Form (U.K.)"}};
  for (const auto& m : menu) {
    QString caption;
    bool fellBehind = false;
    WhenModal<OrderForm>([&](OrderForm* order) {
      caption = order->windowTitle();
      const int row = program.engine.well().PairRow[0];
      const std::int32_t points = program.engine.session().WordPoints;
      QTest::qWait(3 * program.engine.model().GameTimer.interval);
      fellBehind = program.form.GameTimer().isActive() && program.form.PointsTimer().isActive() &&
                   (program.engine.well().PairRow[0] != row || program.engine.session().WordPoints != points);
      order->CancelButton()->click();
    });
    program.form.Action(m.item)->trigger();
    QCOMPARE(caption, QString(m.caption));
    QVERIFY(fellBehind);
  }
}

void MainWindowTest::gameOverScreenNameEntryAndTopTenTable() {
  Program program;
  MainForm& form = program.form;
  Engine& engine = program.engine;
  QVERIFY(StartPlaying(program, 0));
  // A known score and GameOverState 1 are arranged so the game-over sequence runs with predictable
  // results.
  Arrange(engine).session().Score = 4500;
  Arrange(engine).session().GameOverState = 1;

  // Checked after the forms have closed, so a failure cannot leave one open.
  bool radioDuringOver = true, refusedKeptOpen = false, timerRunning = false, escapeKeptOpen = false;
  QString typed, shownName, shownScore, caption;
  // Each handler arms the next form's handler before pressing the button that opens it, since that
  // press blocks in the next modal loop until that form closes.
  WhenModal<OverForm>([&](OverForm* over) {
    Shot(over, "game-over");
    radioDuringOver = form.RadioButton()->isVisible();
    WhenModal<AskNameForm>([&](AskNameForm* ask) {
      QTest::mouseClick(ask->OkButton(), Qt::LeftButton);  // empty: refused
      refusedKeptOpen = ask->isVisible();
      // The box keeps "sPELL kING", its first ten characters; the table stores the name with only
      // its first letter in upper case.
      QTest::keyClicks(ask->NameBox(), "sPELL kING-XYZ");
      typed = ask->NameBox()->text();
      Shot(ask, "ask-name");
      WhenModal<TopTenForm>([&](TopTenForm* table) {
        Shot(table, "top-ten");
        caption = table->windowTitle();
        shownName = table->NamesLabel()->text();
        shownScore = table->SlotLabel()->text();
        timerRunning = table->NameTimer().isActive();
        QTest::keyClick(table, Qt::Key_Escape);  // no way out but the close button
        escapeKeptOpen = table->isVisible();
        QTest::mouseClick(table->CloseButton(), Qt::LeftButton);
      });
      QTest::keyClick(ask->NameBox(), Qt::Key_Return);
    });
    QTest::mouseClick(over->OkButton(), Qt::LeftButton);
  });
  engine.GameOverSequence();

  QVERIFY(!radioDuringOver);
  QVERIFY(refusedKeptOpen);
  QCOMPARE(typed, QString("sPELL kING"));
  QVERIFY(timerRunning);
  QVERIFY(escapeKeptOpen);
  QCOMPARE(caption, QString("Word Top Ten - Animals Theme"));
  QCOMPARE(shownName, QString("Best Player:  Spell king"));
  QCOMPARE(shownScore, QString("4,500"));
  QVERIFY(!form.Field()->isVisible());
  QVERIFY(!form.StatPan()->isVisible());
  QVERIFY(!form.Action(MenuItem::TopTen)->isEnabled());
  QCOMPARE(static_cast<int>(engine.session().Level), 0);
  QFile table(program.dir.filePath("An.dat"));
  QVERIFY(table.open(QIODevice::ReadOnly));
  // The first 25 bytes are exactly the first record: the name, the score and a third line, each
  // ended by CR LF.
  QCOMPARE(table.readAll().left(25), QByteArray("Spell king\r\n 4500\r\n 0-1\r\n"));
}

void MainWindowTest::topTenFirstPlaceFlashesOnScreen() {
  Program program;
  QFile file(program.dir.filePath("An.dat"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // Two entries are written so that Ann holds first place and her name is the one that flashes.
  file.write("Ann\r\n 900\r\n 0-1\r\nBob\r\n 800\r\n 0-1\r\n");
  file.close();
  QVERIFY(StartPlaying(program, 0));

  // What the name label shows at each 0.1 s step of the flash, over two rounds of
  // the ten places: the step's colour and text must already be on the label.
  QStringList seen;
  WhenModal<TopTenForm>([&](TopTenForm* table) {
    QLabel* names = table->NamesLabel();
    // The wait hook is replaced inside the handler so that only the flash's waits are sampled;
    // each 0.1-second wait records the colour and text the label shows at that moment.
    program.host.waitHook = [&seen, names](double seconds) {
      if (seconds == 0.1) seen << names->palette().color(QPalette::WindowText).name() + " " + names->text();
    };
    // A 1 ms interval drives the flash fast enough to collect 40 samples within the five-second
    // limit.
    table->NameTimer().setInterval(1);
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 40, 5000);
    // Stopped as soon as 40 samples are seen, so no more arrive; the count is then checked to be
    // exactly 40.
    table->NameTimer().stop();
    QTest::mouseClick(table->CloseButton(), Qt::LeftButton);
  });
  program.form.Action(MenuItem::TopTen)->trigger();

  QCOMPARE(seen.size(), 40);
  for (int i = 0; i < seen.size(); ++i)
    QCOMPARE(seen[i], QString(i % 2 == 0 ? "#ff0000" : "#00ffff") + " Best Player:  Ann");
}

void MainWindowTest::fieldShowsTheDropBeforeItsThud() {
  Program program;
  Engine& engine = program.engine;
  QVERIFY(StartPlaying(program, 0));

  // Where the field last painted box 0, and where it was when the thud began.
  int paintedTop = -1, topAtThud = -2, modelTopAtThud = -3;
  struct PaintWatch : QObject {
    std::function<void()> painted;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted();
      return false;
    }
  } watch;
  // Each paint of the field records where box 0 stood at that moment.
  watch.painted = [&] { paintedTop = engine.model().MainBox[0].top; };
  program.form.Field()->installEventFilter(&watch);
  // At the synchronous BoxHit cue, both the last painted position and the model's position are
  // recorded.
  program.sound.onCue = [&](std::string_view file, CueMode mode) {
    if (file != "BoxHit.wav" || mode != CueMode::Sync) return;
    topAtThud = paintedTop;
    modelTopAtThud = engine.model().MainBox[0].top;
  };
  const int startTop = engine.model().MainBox[0].top;
  QTest::keyClick(&program.form, Qt::Key_Space);
  program.form.Field()->removeEventFilter(&watch);

  // The model has reached the landing row when the thud plays, and the field had already painted
  // the box there, so the player sees the landing before hearing it.
  QCOMPARE(modelTopAtThud, CellY(kRows));
  QVERIFY(startTop != modelTopAtThud);
  QCOMPARE(topAtThud, modelTopAtThud);
}

void MainWindowTest::pointsTickPaintsTheWordPointsAlone() {
  Program program;
  MainForm& form = program.form;
  QVERIFY(StartPlaying(program, 0));
  // The real timers are stopped, so only the single tick fired below can cause paints.
  form.SuspendTimers(true);
  // Flushes paints still pending from the game's start before counting begins.
  QCoreApplication::processEvents();

  PaintCount count;
  QLabel* points = form.StatusLabel("Points");
  QLabel* score = form.StatusLabel("Label3");
  count.Watch({form.Field(), points, score, form.RadioButton()});
  const QString before = points->text();
  // Emits the points timer's timeout directly on this thread, as one tick.
  QMetaObject::invokeMethod(&form.PointsTimer(), "timeout", Qt::DirectConnection);
  QCoreApplication::processEvents();

  QVERIFY(points->text() != before);
  QVERIFY(count.paints[points] >= 1);
  // Only the points label repainted; the field, the score and the radio button got no paint.
  QCOMPARE(count.paints[form.Field()], 0);
  QCOMPARE(count.paints[score], 0);
  QCOMPARE(count.paints[form.RadioButton()], 0);
  form.SuspendTimers(false);
}

void MainWindowTest::timedWaitPaintsButRunsNoTimers() {
  Program program;
  MainForm& form = program.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Without a hook, Wait really waits.
  program.host.waitHook = nullptr;

  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  // A 10 ms timer would tick many times in 0.2 s if Wait ran timers.
  timer.start(10);
  PaintCount count;
  count.Watch({form.centralWidget()});
  form.centralWidget()->update();

  QElapsedTimer clock;
  clock.start();
  program.host.Wait(0.2);
  QVERIFY(clock.elapsed() >= 200);
  QCOMPARE(ticks, 0);
  QVERIFY(count.paints[form.centralWidget()] >= 1);
  // Once Wait has returned, the timer ticks again.
  QTRY_VERIFY(ticks > 0);
}

void MainWindowTest::closeBoxAsksAndNoKeepsTheGame() {
  Program program;
  MainForm& form = program.form;
  QVERIFY(StartPlaying(program, 1));

  QString question;
  bool timerDuringQuestion = true;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    question = box->windowTitle() + ": " + box->text();
    // The fall timer is stopped while the question is asked.
    timerDuringQuestion = program.form.GameTimer().isActive();
    box->button(QMessageBox::No)->click();
  });
  form.close();
  QCOMPARE(question, QString("EXIT GAME: Do you really want to leave this great game?"));
  QVERIFY(!timerDuringQuestion);
  QVERIFY(form.isVisible());
  QVERIFY(form.GameTimer().isActive());
  QVERIFY(!program.quit);

  // Yes, reached through Exit, ends the game with GameOverState 2 and calls quitProgram.
  WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
  form.Action(MenuItem::Exit)->trigger();
  QVERIFY(program.quit);
  QCOMPARE(static_cast<int>(program.engine.session().GameOverState), 2);
  QVERIFY(!form.GameTimer().isActive());
}

QTEST_MAIN(MainWindowTest)
// Maximised or full screen: the design at the largest factor that fits, centred
// on black; the field in whole-pixel blocks, its GO button where it is drawn;
// back at the design size, everything is where it was.
void MainWindowTest::enlargedWindowShowsTheFieldInWholePixelsOnBlack() {
  Program program;
  MainForm& form = program.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  ChooseTheme(program, 0);
  QVERIFY(program.engine.model().GoButtonVisible);
  FieldWidget* field = form.Field();
  const QSize designWindow = form.size();
  const QRect designField = field->geometry();
  const QSize designPoints = form.StatusLabel("Points")->size();
  const QImage plain = field->grab().toImage().convertToFormat(QImage::Format_RGB32);

  // Room for 2x but not 3x below the menu bar.
  form.resize(1400, 1000);
  const QWidget* client = form.centralWidget();
  // Waits for the resize to settle at twice the design field size.
  QTRY_COMPARE(field->size(), designField.size() * 2);
  // The central widget's y gives the height of the menu bar.
  const int menu = client->y();
  // Centring offset: half the room left over, e.g. (1400 − 1280) / 2 = 60 across; down, it is half
  // of what remains after the menu bar and the 890 rows.
  const QPoint design((1400 - 1280) / 2, (1000 - menu - 890) / 2);
  QCOMPARE(field->pos(), design + designField.topLeft() * 2);
  QCOMPARE(form.StatusLabel("Points")->size(), designPoints * 2);
  const QImage enlarged = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Fast transformation turns each pixel into a 2×2 block, so the enlarged field must match the
  // plain one pixel for pixel.
  QCOMPARE(enlarged, plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  const QImage whole = form.centralWidget()->grab().toImage();
  // The margins around the centred design are black, checked at two opposite corners.
  QCOMPARE(QColor(whole.pixel(0, 0)), QColor(Qt::black));
  QCOMPARE(QColor(whole.pixel(1399, whole.height() - 1)), QColor(Qt::black));

  const QPoint goCentre = field->GoRect().center();
  // The GO centre in design coordinates misses the button at 2x; clicking at twice those
  // coordinates hits it.
  QTest::mouseClick(field, Qt::LeftButton, {}, goCentre);
  QVERIFY(program.engine.model().GoButtonVisible);
  QTest::mouseClick(field, Qt::LeftButton, {}, goCentre * 2);
  QVERIFY(!program.engine.model().GoButtonVisible);

  form.resize(designWindow);
  // Shrinking back restores the field's geometry and the label sizes exactly.
  QTRY_COMPARE(field->geometry(), designField);
  QCOMPARE(form.StatusLabel("Points")->size(), designPoints);
}

#include "MainWindowTest.moc"
