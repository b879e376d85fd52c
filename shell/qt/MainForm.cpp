#include "shell/qt/MainForm.h"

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

#include "engine/Engine.h"
#include "engine/MediaFiles.h"
#include "engine/NextPair.h"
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
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), kWindowBlue);
    if (!picture.isNull()) painter.drawImage(0, 0, picture);
  }
};

struct MenuEntry {
  MenuItem item;
  const char* caption;  // nullptr: the volume's own caption
  const char* shortcut;
  bool checkable;
  bool separatorAfter;
};

struct MenuColumn {
  const char* caption;
  std::initializer_list<MenuEntry> entries;
};

QIcon ButtonIcon(const QImage& picture, const QImage& standIn) {
  return QIcon(QPixmap::fromImage(picture.isNull() ? standIn : picture));
}

}  // namespace

MainForm::MainForm(Engine& engine, QtHost& host) : engine_(engine), host_(host), exit_(engine, host) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(SansFont(8.25, true));
  setFocusPolicy(Qt::StrongFocus);
  if (engine_.Caption.empty()) engine_.Caption = engine_.volume().caption;
  const QImage icon = host_.Picture(files::kProgramIcon);
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));

  BuildMenus(engine_.volume());
  BuildControls();

  for (QTimer* timer : {&gameTimer_, &pointsTimer_}) timer->setTimerType(Qt::PreciseTimer);
  windowStateCheck_.setSingleShot(true);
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
    if (exit_.Confirm()) Quit();
  });
  SetCommand(MenuItem::Sounds, [this] { engine_.ToggleSounds(); });
  SetCommand(MenuItem::Music, [this] { engine_.ToggleMusic(); });

  LoadStep();
}

MainForm::~MainForm() = default;

void MainForm::BuildMenus(const VolumeContent& volume) {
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
      if (entry.item == MenuItem::HowToPlay) caption = QString::fromUtf8(volume.howToPlayMenu.data(), volume.howToPlayMenu.size());
      if (entry.item == MenuItem::About) caption = QString::fromUtf8(volume.aboutMenu.data(), volume.aboutMenu.size());
      QAction* action = menu->addAction(caption);
      if (entry.shortcut) action->setShortcut(QKeySequence(entry.shortcut));
      action->setCheckable(entry.checkable);
      const MenuItem item = entry.item;
      connect(action, &QAction::triggered, this, [this, item] { Run(item); });
      actions_[static_cast<std::size_t>(item)] = action;
      if (entry.separatorAfter) menu->addSeparator();
    }
  }
}

void MainForm::BuildControls() {
  auto* client = new ClientArea(this);
  client_ = client;
  setCentralWidget(client_);

  field_ = new FieldWidget(engine_, host_, client_);
  connect(field_, &FieldWidget::Changed, this, [this] { Render(); });

  statPan_ = new QFrame(client_);
  statPan_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  statPan_->setLineWidth(2);
  statPan_->setAutoFillBackground(true);
  QPalette panelColours = statPan_->palette();
  panelColours.setColor(QPalette::Window, QColor(192, 192, 192));
  statPan_->setPalette(panelColours);

  auto makeLabel = [this](const char* name, const char* style) {
    auto* label = new QLabel(statPan_);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(SansFont(9.75, true));
    label->setStyleSheet(style);
    return label;
  };
  const char* redOnWhite = "QLabel { color: #ff0000; background: #ffffff; border: 1px solid #000000; }";
  const char* blueHeading = "QLabel { color: #0000ff; background: transparent; }";
  const char* blackOnWhite = "QLabel { color: #000000; background: #ffffff; border: 1px solid #000000; }";
  label3_ = makeLabel("Label3", redOnWhite);
  label5_ = makeLabel("Label5", redOnWhite);
  label4_ = makeLabel("Label4", redOnWhite);
  makeLabel("Label7", blueHeading)->setText("Active Word");
  labWordList_ = makeLabel("LabWordList", blackOnWhite);
  makeLabel("Label8", blueHeading)->setText("Word Points");
  points_ = makeLabel("Points", blackOnWhite);
  nextCaption_ = makeLabel("LabNext", blueHeading);
  nextCaption_->setText("Next");
  nextCaption_->hide();
  nextPairView_ = new NextPairView(engine_, statPan_);
  nextPairView_->hide();

  radio_ = new QPushButton(client_);
  pause_ = new QPushButton(client_);
  for (QPushButton* button : {radio_, pause_}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(28, 25));
  }
  radio_->setObjectName("Command3D1");
  pause_->setObjectName("Command3D2");
  pause_->setIcon(ButtonIcon(host_.Picture(files::kPause), StandInButton(false, false)));
  connect(radio_, &QPushButton::clicked, this, [this] {
    engine_.RadioButtonClick();
    Render();
  });
  connect(pause_, &QPushButton::clicked, this, [this] {
    engine_.Pause();
    Render();
  });
}

void MainForm::LoadStep() {
  const int tpp = TwipsPerPixel(screen());
  const bool small = engine_.StartupWidth == kSmallLayoutWidth;
  client_->setFixedSize(small ? ClientSize(7755, 6413, tpp, true) : ClientSize(9697, 7320, tpp, true));

  radio_->setGeometry(76, 336, 36, 33);
  pause_->setGeometry(536, 336, 36, 33);
  field_->move(135, 8);
  if (small) {
    statPan_->setGeometry(90, 344, Px(5655, tpp), Px(1335, tpp));
    radio_->move(36, 336);
    pause_->move(576, 336);
  } else {
    statPan_->setGeometry(135, 344, 379, 89);
  }
  const struct {
    const char* name;
    int left, top, width, height;
  } places[] = {
      {"Label3", 120, 120, 1932, 336},  {"Label5", 2160, 120, 1332, 336}, {"Label4", 3600, 120, 1932, 336},
      {"Label7", 120, 600, 1695, 255},  {"LabWordList", 120, 840, 1695, 330},
      {"Label8", 3840, 600, 1695, 255}, {"Points", 3840, 840, 1695, 330},
      {"LabNext", 1935, 600, 1785, 255},  // the free middle, between the active word and the points
  };
  // Fixed sizes: a new text then repaints the label and asks nothing of its panel.
  for (const auto& place : places) {
    QLabel* label = StatusLabel(place.name);
    label->setFixedSize(Px(place.width, tpp), Px(place.height, tpp));
    label->move(Px(place.left, tpp), Px(place.top, tpp));
  }
  // The next pair's tiles under their caption, level with the active word.
  const QRect caption = nextCaption_->geometry();
  nextPairView_->move(caption.center().x() - nextPairView_->width() / 2 + 1,
                      Px(840, tpp) + (Px(330, tpp) - nextPairView_->height()) / 2);

  adjustSize();
  setFixedSize(sizeHint());

  engine_.Reset();
  Render();
}

void MainForm::PressKey(int code) {
  engine_.KeyDown(code);
  Render();
}

QLabel* MainForm::StatusLabel(const char* name) const { return statPan_->findChild<QLabel*>(name); }

void MainForm::SetCommand(MenuItem item, std::function<void()> command) {
  commands_[static_cast<std::size_t>(item)] = std::move(command);
}

void MainForm::Run(MenuItem item) {
  if (const auto& command = commands_[static_cast<std::size_t>(item)]) command();
  Render();
}

QImage MainForm::Background(const std::string& name) { return name.empty() ? QImage() : host_.Picture(name); }

// The one place the model reaches the screen: each part is set only when the
// model says it changed, so a points tick repaints one label and a fall step the
// pair's cells.
void MainForm::Render() {
  const ModelChanges changes = engine_.TakeChanges();
  auto text = [&changes](Part part, QLabel* label, const std::string& value) {
    if (changes.Has(part)) label->setText(QString::fromStdString(value));
  };

  if (changes.Has(Part::Caption)) setWindowTitle(QString::fromStdString(engine_.Caption));
  if (changes.Has(Part::Background)) {
    static_cast<ClientArea*>(client_)->picture = Background(engine_.Background);
    client_->update();
  }
  if (changes.Has(Part::FieldVisible)) field_->setVisible(engine_.GameScreenVisible);
  if (changes.Has(Part::StatPanVisible)) statPan_->setVisible(engine_.StatPanVisible);
  text(Part::Label3, label3_, engine_.Label3);
  text(Part::Label4, label4_, engine_.Label4);
  text(Part::Label5, label5_, engine_.Label5);
  text(Part::LabWordList, labWordList_, engine_.LabWordList);
  text(Part::Points, points_, engine_.Points);
  const PairDraw* next = nextPair_ ? nextPair_->Shown() : nullptr;
  nextPairView_->Show(next);
  nextPairView_->setVisible(next != nullptr);
  nextCaption_->setVisible(next != nullptr || (nextPair_ && nextPair_->On()));

  if (changes.Has(Part::RadioVisible)) radio_->setVisible(engine_.Command3D1Visible);
  if (changes.Has(Part::PauseVisible)) pause_->setVisible(engine_.Command3D2Visible);
  if (changes.Has(Part::RadioPicture)) {
    radio_->setProperty("greyed", engine_.RadioGreyed ? 2 : 1);
    const QImage picture = host_.Picture(engine_.RadioGreyed ? files::kRadioDisabled : files::kRadio);
    radio_->setIcon(ButtonIcon(picture, StandInButton(true, engine_.RadioGreyed)));
  }

  if (changes.Has(Part::Menu)) {
    for (std::size_t i = 0; i < kMenuItemCount; ++i) {
      const MenuState& state = engine_.Menu[i];
      actions_[i]->setEnabled(state.enabled);
      if (actions_[i]->isCheckable()) actions_[i]->setChecked(state.checked);
    }
  }
  if (changes.Has(Part::Cursor)) {
    if (engine_.MousePointer == Cursor::Hourglass)
      setCursor(Qt::WaitCursor);
    else
      unsetCursor();
  }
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
  follow(gameTimer_, engine_.GameTimer);
  follow(pointsTimer_, engine_.Tmr_Points);
}

void MainForm::SuspendTimers(bool suspend) {
  timersSuspended_ += suspend ? 1 : -1;
  SyncTimers();
}

bool MainForm::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl and Alt belong to the menu's shortcuts and access keys.
    if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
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
  if (host_.Waiting()) {
    windowStateCheck_.start();
    return;
  }
  FollowWindowState();
}

void MainForm::FollowWindowState() {
  if (closing_) return;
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
  if (closing_) {
    event->accept();
    return;
  }
  if (exit_.Confirm()) {
    event->accept();
    Quit();
  } else {
    event->ignore();
    Render();
  }
}

void MainForm::Quit() {
  closing_ = true;
  gameTimer_.stop();
  pointsTimer_.stop();
  if (quitProgram) {
    quitProgram();
  } else {
    hide();
    QCoreApplication::quit();
  }
}

}  // namespace tavro
