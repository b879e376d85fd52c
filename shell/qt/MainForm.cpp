/*
 * The game's main window and its link to the Engine. Menu items, key presses, buttons, timers and
 * window-state changes each call into the engine and then Render. Render takes the engine's change
 * set, updates only the widgets whose parts changed, and matches both timers to the model. Menu
 * commands live in commands_ by MenuItem, filled through SetCommand by this class and by others
 * such as ConnectHelp. Load must run after construction: it fixes the design size from the
 * session's start-up width and resets the engine. Resizes go through FitToWindow, which picks a
 * zoom, and then Layout, which places every control at that zoom inside the centred design.
 */
#include "shell/qt/MainForm.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "base/FreedMemory.h"
#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "engine/NextPair.h"
#include "shell/DisplayScale.h"
#include "shell/qt/FieldWidget.h"
#include "shell/qt/KeyMap.h"
#include "shell/qt/NextPairView.h"
#include "shell/qt/QtHost.h"
#include "uikit/Fonts.h"
#include "uikit/Pictures.h"
#include "uikit/StandIns.h"
#include "uikit/Twips.h"

namespace tavro {

namespace {

const QColor kWindowBlue(0, 0, 255);

// The client area: blue, with the window's background picture at its top left.
// In a window larger than the design (maximised, full screen) the design is
// drawn enlarged in `design`, on black.
class ClientArea : public QWidget {
 public:
  // Opaque because paintEvent covers every pixel: black around the design and blue inside it.
  explicit ClientArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QImage picture;
  QRect design;
  double zoom = 1;
  std::function<void()> resized;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (design != rect()) painter.fillRect(rect(), Qt::black);
    painter.fillRect(design, kWindowBlue);
    if (picture.isNull()) return;
    painter.setClipRect(design);
    painter.translate(design.topLeft());
    // The picture is drawn in design coordinates, scaled by the zoom and clipped to the design
    // rectangle.
    painter.scale(zoom, zoom);
    painter.drawImage(0, 0, picture);
  }
  void resizeEvent(QResizeEvent*) override {
    if (resized) resized();
  }
};

struct MenuEntry {
  MenuItem item;
  const char* caption;  // nullptr: the volume's own caption
  const char* shortcut;
  // Items that show a check mark; Render sets it from the model.
  bool checkable;
  bool separatorAfter;
};

struct MenuColumn {
  const char* caption;
  std::initializer_list<MenuEntry> entries;
};

// Keys players of today's desktop games try first, beside the menu's own
// shortcuts; the menu items keep their captions.
struct ExtraKey {
  const char* key;
  MenuItem item;
};
constexpr ExtraKey kExtraKeys[] = {
    {"Ctrl+Q", MenuItem::Exit},
    {"F2", MenuItem::NewGame},
};
constexpr const char* kFullScreenKey = "F11";

// The status labels' looks; the white ones' border grows with the window.
QString LabelStyle(LabelLook look, int border) {
  const char* colours = "color: #000000; background: #ffffff;";
  switch (look) {
    case LabelLook::BlueHeading:
      return "QLabel { color: #0000ff; background: transparent; }";
    case LabelLook::RedOnWhite:
      colours = "color: #ff0000; background: #ffffff;";
      break;
    case LabelLook::BlackOnWhite:
      break;
  }
  // RedOnWhite with border 2 gives "QLabel { color: #ff0000; background: #ffffff; border: 2px
  // solid #000000; }"; BlueHeading has no border.
  return QString("QLabel { %1 border: %2px solid #000000; }").arg(colours).arg(border);
}

QIcon ButtonIcon(const QImage& picture, const QImage& standIn) {
  return QIcon(QPixmap::fromImage(picture.isNull() ? standIn : picture));
}

}  // namespace

MainForm::MainForm(Engine& engine, Host& host, QtHost& desktop)
    : engine_(engine), desktop_(desktop), exit_(engine, host) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(SansFont(8.25, true));
  // StrongFocus lets the window itself take key presses for the game.
  setFocusPolicy(Qt::StrongFocus);
  engine_.NameWindow();
  const QImage icon = desktop_.Picture(files::kProgramIcon);
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));

  BuildMenus(engine_.volume());
  BuildControls();

  // PreciseTimer keeps the ticks close to the interval the game asks for.
  for (QTimer* timer : {&gameTimer_, &pointsTimer_}) timer->setTimerType(Qt::PreciseTimer);
  windowStateCheck_.setSingleShot(true);
  // A zero-interval single shot runs FollowWindowState on the next pass of the event loop.
  windowStateCheck_.setInterval(0);
  connect(&windowStateCheck_, &QTimer::timeout, this, &MainForm::FollowWindowState);
  connect(&gameTimer_, &QTimer::timeout, this, [this] {
    engine_.FallTick();
    Render();
  });
  connect(&pointsTimer_, &QTimer::timeout, this, [this] {
    engine_.PointsTick();
    Render();
  });

  SetCommand(MenuItem::Exit, [this] {
    // A declined exit leaves the game running, and Run still renders afterwards.
    if (exit_.Confirm()) Quit();
  });
  SetCommand(MenuItem::Sounds, [this] { engine_.ToggleSounds(); });
  SetCommand(MenuItem::Music, [this] { engine_.ToggleMusic(); });
}

MainForm::~MainForm() = default;

void MainForm::BuildMenus(const VolumeContent& volume) {
  // Each entry becomes a QAction stored in actions_ at its MenuItem's value. Render sets the state
  // of every slot below kMenuItemCount, so each item needs an entry here.
  const MenuColumn columns[] = {
      {"&Game",
       {{MenuItem::NewGame, "&New Game", "Ctrl+N", false, true},
        {MenuItem::Load, "&Load Game", "Ctrl+L", false, false},
        {MenuItem::Save, "&Save Game", "Ctrl+S", false, true},
        {MenuItem::Exit, "&Exit", nullptr, false, false}}},
      {"Diffic&ulty",
       {{MenuItem::Easy, "&RELAXING", nullptr, true, false},
        {MenuItem::Norm, "&CHALLENGING", nullptr, true, false},
        {MenuItem::Hard, "&I'M A WORD PROCESSOR", nullptr, true, true},
        {MenuItem::Gravity, "&Gravity On", nullptr, true, false}}},
      {"&Options",
       {{MenuItem::Sounds, "&Digitized Sounds", "Ctrl+D", true, false},
        {MenuItem::Music, "&Music", "Ctrl+M", true, true},
        {MenuItem::ShowNextPair, "Show &Next Pair", nullptr, true, false},
        {MenuItem::ShowLandingSpot, "Show &Landing Spot", nullptr, true, false}}},
      {"&Cheat",
       {{MenuItem::ECheat, "Enter &Cheat Code", nullptr, false, false},
        {MenuItem::SCheat, "Enter &Super Cheat Code", nullptr, false, false}}},
      {"&Pellimar",
       {{MenuItem::PUSA, "Pellimar &USA", nullptr, false, false},
        {MenuItem::PUK, "Pellimar U.&K.", nullptr, false, false}}},
      {"&Help",
       {{MenuItem::UsingHelp, "How to &Use Help", nullptr, false, false},
        {MenuItem::HowToPlay, nullptr, nullptr, false, true},
        {MenuItem::TopTen, "&Top Ten Players", nullptr, false, true},
        {MenuItem::About, nullptr, nullptr, false, false}}},
  };
  menuBar()->setFont(SansFont(8.25, false));
  for (const MenuColumn& column : columns) {
    QMenu* menu = menuBar()->addMenu(column.caption);
    for (const MenuEntry& entry : column.entries) {
      QString caption = entry.caption ? QString(entry.caption) : QString();
      // HowToPlay and About take their captions from the volume in place of the table's null
      // caption.
      if (entry.item == MenuItem::HowToPlay) caption = QString::fromUtf8(volume.howToPlayMenu.data(), volume.howToPlayMenu.size());
      if (entry.item == MenuItem::About) caption = QString::fromUtf8(volume.aboutMenu.data(), volume.aboutMenu.size());
      QAction* action = menu->addAction(caption);
      if (entry.shortcut) action->setShortcut(QKeySequence(entry.shortcut));
      action->setCheckable(entry.checkable);
      const MenuItem item = entry.item;
      // Menu actions go through Run, which renders after the command.
      connect(action, &QAction::triggered, this, [this, item] { Run(item); });
      actions_[static_cast<std::size_t>(item)] = action;
      if (entry.separatorAfter) menu->addSeparator();
    }
  }
  for (const ExtraKey& extra : kExtraKeys) {
    auto* shortcut = new QShortcut(QKeySequence(extra.key), this);
    const MenuItem item = extra.item;
    connect(shortcut, &QShortcut::activated, this, [this, item] {
      // A QShortcut does not follow the menu item's enabled state, so a disabled item is skipped
      // here as its menu entry would be.
      if (Action(item)->isEnabled()) Run(item);
    });
  }
  auto* fullScreen = new QShortcut(QKeySequence(kFullScreenKey), this);
  connect(fullScreen, &QShortcut::activated, this, [this] {
    if (isFullScreen())
      showNormal();
    else
      showFullScreen();
  });
}

void MainForm::BuildControls() {
  auto* client = new ClientArea(this);
  client_ = client;
  // Every resize of the client area refits the zoom.
  client->resized = [this] { FitToWindow(); };
  setCentralWidget(client_);

  field_ = new FieldWidget(engine_, desktop_, client_);
  connect(field_, &FieldWidget::Changed, this, [this] { Render(); });

  statPan_ = new QFrame(client_);
  statPan_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  statPan_->setLineWidth(2);
  statPan_->setAutoFillBackground(true);
  QPalette panelColours = statPan_->palette();
  panelColours.setColor(QPalette::Window, QColor(192, 192, 192));
  statPan_->setPalette(panelColours);

  for (std::size_t row = 0; row < kStatusLabelCount; ++row) {
    const tavro::StatusLabel& part = kStatusLabels[row];
    auto* label = new QLabel(statPan_);
    label->setObjectName(part.name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(SansFont(9.75, true));
    label->setStyleSheet(LabelStyle(part.look, 1));
    // Labels without a heading start empty and get their text from the model in Render.
    if (part.heading) label->setText(part.heading);
    labels_[row] = label;
  }
  // The next pair's caption is one of the status labels, found by its object name, so that name
  // must be in kStatusLabels.
  nextCaption_ = StatusLabel("LabNext");
  nextCaption_->hide();
  nextPairView_ = new NextPairView(engine_, statPan_);
  nextPairView_->hide();

  radio_ = new QPushButton(client_);
  pause_ = new QPushButton(client_);
  for (QPushButton* button : {radio_, pause_}) {
    // No focus, so clicking a button leaves key presses going to the window and on to the game.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(28, 25));
  }
  radio_->setObjectName("Command3D1");
  pause_->setObjectName("Command3D2");
  // The radio button's icon is set in Render instead, as it changes with the greyed state.
  pause_->setIcon(ButtonIcon(desktop_.Picture(files::kPause), StandInButton(false, false)));
  connect(radio_, &QPushButton::clicked, this, [this] {
    engine_.RadioButtonClick();
    Render();
  });
  connect(pause_, &QPushButton::clicked, this, [this] {
    engine_.Pause();
    Render();
  });
}

void MainForm::Load() {
  const tavro::Layout layout = LayoutFor(engine_.session().StartupWidth);
  // The design's client size in pixels for this screen, from the main form's twips in the chosen
  // layout.
  designClient_ = ClientSize(design::kMainForm.In(layout), TwipsPerPixel(screen()), true);
  client_->setMinimumSize(designClient_);
  static_cast<ClientArea*>(client_)->design = QRect(QPoint(0, 0), designClient_);
  Layout();
  adjustSize();
  // Larger (maximised, full screen) shows the design enlarged on black.
  setMinimumSize(sizeHint());
  resize(sizeHint());

  // The engine starts only once the window is laid out, and Render then shows its first state.
  engine_.Reset();
  Render();
}

void MainForm::Layout() {
  const int tpp = TwipsPerPixel(screen());
  const tavro::Layout layout = LayoutFor(engine_.session().StartupWidth);
  const bool small = layout == tavro::Layout::Small;
  const auto* client = static_cast<const ClientArea*>(client_);
  const double zoom = client->zoom;
  const QPoint at = client->design.topLeft();
  // Scales a design pixel count by the zoom and rounds: at zoom 1.5, z(336) = 504 and z(33) =
  // 49.5, rounded to 50.
  auto z = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
  auto place = [&](QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(at.x() + z(left), at.y() + z(top), z(width), z(height));
  };

  // The buttons' x differs by layout: the radio sits at 36 design pixels in the small layout and
  // at 76 in the large one.
  place(radio_, small ? 36 : 76, 336, 36, 33);
  place(pause_, small ? 576 : 536, 336, 36, 33);
  for (QPushButton* button : {radio_, pause_}) button->setIconSize(QSize(z(28), z(25)));
  field_->SetZoom(zoom);
  field_->move(at.x() + z(135), at.y() + z(8));
  if (small)
    place(statPan_, 90, 344, Px(5655, tpp), Px(1335, tpp));
  else
    place(statPan_, 135, 344, 379, 89);
  statPan_->setLineWidth(z(2));
  // Fixed sizes: a new text then repaints the label and asks nothing of its panel.
  for (std::size_t row = 0; row < kStatusLabelCount; ++row) {
    const tavro::StatusLabel& part = kStatusLabels[row];
    const TwipsRect& place = part.In(layout);
    QLabel* label = labels_[row];
    label->setFixedSize(z(Px(place.width, tpp)), z(Px(place.height, tpp)));
    // Label positions are relative to statPan_, so they take the zoom but no design offset.
    label->move(z(Px(place.left, tpp)), z(Px(place.top, tpp)));
    label->setFont(SansFont(9.75 * zoom, true));
    // The border grows with the zoom but never drops below 1 pixel: zoom 2 gives 2, and zoom 1.25
    // gives 1.
    const QString style = LabelStyle(part.look, std::max(1, z(1)));
    // A style sheet is set only when it differs, since setting one restyles the label even when
    // the text is the same.
    if (label->styleSheet() != style) label->setStyleSheet(style);
  }
  // The next pair's tiles under their caption, level with the active word.
  const TwipsRect& word = kStatusLabels[StatusLabelIndex(&StatusTexts::LabWordList)].In(layout);
  nextPairView_->SetZoom(zoom);
  const QRect caption = nextCaption_->geometry();
  // Centred horizontally under the caption, one zoomed pixel to the right, and vertically within
  // the active word label's row.
  nextPairView_->move(caption.center().x() - nextPairView_->width() / 2 + z(1),
                      z(Px(word.top, tpp)) + (z(Px(word.height, tpp)) - nextPairView_->height()) / 2);
}

// The largest of the window factors whose design fits the client area; the
// design stays whole-pixel where the step from the desktop's factor is whole.
void MainForm::FitToWindow() {
  // Before Load there is no design size, so resizes during construction are ignored.
  if (designClient_.isEmpty()) return;
  auto* client = static_cast<ClientArea*>(client_);
  const QSize area = client_->size();
  const double ratio = devicePixelRatioF();
  double zoom = 1;
  for (double factor : kScaleFactors) {
    const double step = factor / ratio;
    // Each factor is divided by the device pixel ratio, and zoom starts at 1, so it never goes
    // below 1. If kScaleFactors held 2, a ratio of 1 would put a 640x480 design at zoom 2 in a
    // 1920x1080 area.
    if (step > zoom && designClient_.width() * step <= area.width() && designClient_.height() * step <= area.height())
      zoom = step;
  }
  const QSize size(static_cast<int>(std::lround(designClient_.width() * zoom)),
                   static_cast<int>(std::lround(designClient_.height() * zoom)));
  // The design is centred; in the case above its top left is ((1920 - 1280) / 2, (1080 - 960) / 2)
  // = (320, 60).
  const QRect design(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
  // Layout and repaint run only when the zoom or the design rectangle really changed.
  if (zoom == client->zoom && design == client->design) return;
  client->zoom = zoom;
  client->design = design;
  Layout();
  client_->update();
}

void MainForm::PressKey(int code) {
  // Codes sent this way skip the modifier check in event() and ignore whether the engine consumed
  // them.
  engine_.KeyDown(code);
  Render();
}

QLabel* MainForm::StatusLabel(const char* name) const { return statPan_->findChild<QLabel*>(name); }

void MainForm::SetCommand(MenuItem item, std::function<void()> command) {
  commands_[static_cast<std::size_t>(item)] = std::move(command);
}

void MainForm::Run(MenuItem item) {
  // A MenuItem without a command does nothing, but the window still renders.
  if (const auto& command = commands_[static_cast<std::size_t>(item)]) command();
  Render();
}

// An empty name gives a null image, which leaves the client area plain blue.
QImage MainForm::Background(const std::string& name) { return name.empty() ? QImage() : desktop_.Picture(name); }

// The one place the model reaches the screen: each part is set only when the
// model says it changed, so a points tick repaints one label and a fall step the
// pair's cells.
void MainForm::Render() {
  const ModelChanges changes = engine_.TakeChanges();
  if (changes.Has(Part::Caption)) setWindowTitle(QString::fromStdString(engine_.model().Caption));
  if (changes.Has(Part::Background)) {
    static_cast<ClientArea*>(client_)->picture = Background(engine_.model().Background);
    client_->update();
    // A change of screen leaves the last one's pictures and sounds freed but
    // held; give them back once the new screen is up.
    QTimer::singleShot(0, this, [] { ReturnFreedMemory(); });
  }
  if (changes.Has(Part::FieldVisible)) field_->setVisible(engine_.model().GameScreenVisible);
  if (changes.Has(Part::StatPanVisible)) statPan_->setVisible(engine_.model().StatPanVisible);
  for (std::size_t row = 0; row < kStatusLabelCount; ++row) {
    const auto text = kStatusLabels[row].text;
    // text is null for heading-only labels; the others are set only when their bit is in
    // changes.labels, from the model field that text points to.
    if (text && changes.labels.test(row)) labels_[row]->setText(QString::fromStdString(engine_.model().*text));
  }
  // With no nextPair_ the pair stays hidden; the caption also stays up while the feature is on and
  // no pair is shown.
  const PairDraw* next = nextPair_ ? nextPair_->Shown() : nullptr;
  nextPairView_->Show(next);
  nextPairView_->setVisible(next != nullptr);
  nextCaption_->setVisible(next != nullptr || (nextPair_ && nextPair_->On()));

  if (changes.Has(Part::RadioVisible)) radio_->setVisible(engine_.model().Command3D1Visible);
  if (changes.Has(Part::PauseVisible)) pause_->setVisible(engine_.model().Command3D2Visible);
  if (changes.Has(Part::RadioPicture)) {
    radio_->setProperty("greyed", engine_.model().RadioGreyed ? 2 : 1);
    const QImage picture = desktop_.Picture(engine_.model().RadioGreyed ? files::kRadioDisabled : files::kRadio);
    radio_->setIcon(ButtonIcon(picture, StandInButton(true, engine_.model().RadioGreyed)));
  }

  if (changes.Has(Part::Menu)) {
    for (std::size_t i = 0; i < kMenuItemCount; ++i) {
      const MenuState& state = engine_.model().Menu[i];
      actions_[i]->setEnabled(state.enabled);
      // Only checkable items take the model's checked state.
      if (actions_[i]->isCheckable()) actions_[i]->setChecked(state.checked);
    }
  }
  if (changes.Has(Part::Cursor)) {
    if (engine_.model().MousePointer == Cursor::Hourglass)
      setCursor(Qt::WaitCursor);
    else
      unsetCursor();
  }
  // Timers follow the model on every render, whatever changed.
  SyncTimers();
  field_->Invalidate(changes.field);
  field_->FollowLandingSpot();
  emit Rendered();
}

void MainForm::RefreshNow() {
  Render();
  // Paint what is marked now, in one pass over the window, so every step of an
  // animation is seen.
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void MainForm::SyncTimers() {
  auto follow = [this](QTimer& timer, const TimerState& state) {
    const int interval = std::max(kTimerFloorMs, state.interval);
    if (!state.enabled || closing_ || timersSuspended_ > 0) {
      timer.stop();
    } else if (!timer.isActive()) {
      timer.start(interval);
    } else if (timer.interval() != interval) {
      timer.setInterval(interval);
    }
  };
  follow(gameTimer_, engine_.model().GameTimer);
  follow(pointsTimer_, engine_.model().Tmr_Points);
}

void MainForm::SuspendTimers(bool suspend) {
  // A counter, so nested suspends need as many resumes before the timers run again.
  timersSuspended_ += suspend ? 1 : -1;
  SyncTimers();
}

bool MainForm::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl and Alt belong to the menu's shortcuts and access keys.
    if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      // Keys with code 0, and keys the engine does not consume, go on to the window's normal
      // handling; the window renders either way.
      if (const int code = VirtualKey(*key)) {
        const bool consumed = engine_.KeyDown(code);
        Render();
        if (consumed) return true;
      }
    }
  }
  return QMainWindow::event(event);
}

void MainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show centres the window on its screen and tells the engine; later shows, such
  // as after a restore, do neither.
  if (firstShown_) return;
  firstShown_ = true;
  if (const QScreen* where = screen()) {
    const QRect area = where->geometry();
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
  }
  engine_.WindowFirstShown();
  Render();
}

void MainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || closing_) return;
  // Inside a timed wait the game is mid-step: it hears of the change when the
  // event loop next runs its timers.
  if (desktop_.Waiting()) {
    // Restarting the single shot merges a burst of changes into one check.
    windowStateCheck_.start();
    return;
  }
  FollowWindowState();
}

void MainForm::FollowWindowState() {
  if (closing_) return;
  // minimised_ holds the last state reported, so the engine hears of each transition once however
  // many events arrive.
  if (isMinimized() && !minimised_) {
    minimised_ = true;
    engine_.WindowMinimised();
  } else if (!isMinimized() && minimised_) {
    minimised_ = false;
    engine_.WindowRestored();
  }
  Render();
}

void MainForm::closeEvent(QCloseEvent* event) {
  // Once closing_ is set, a close goes through with no question.
  if (closing_) {
    event->accept();
    return;
  }
  if (exit_.Confirm()) {
    event->accept();
    Quit();
  } else {
    // Declined: the window stays open and shows whatever the question changed in the engine.
    event->ignore();
    Render();
  }
}

void MainForm::Leave() {
  exit_.Leave();
  // Marks the window as closing and stops both timers without quitting the program.
  closing_ = true;
  gameTimer_.stop();
  pointsTimer_.stop();
}

void MainForm::Quit() {
  // closing_ is set first, so SyncTimers cannot restart the timers and any later close is
  // accepted.
  closing_ = true;
  gameTimer_.stop();
  pointsTimer_.stop();
  if (quitProgram) {
    quitProgram();
  } else {
    // Without a quitProgram callback the window hides and the event loop is asked to end.
    hide();
    QCoreApplication::quit();
  }
}

}  // namespace tavro
