#pragma once
// The game's main window: the field, the status panel, the radio and pause
// buttons, the menu bar and the two play timers. It shows the engine's model
// and passes menu commands, keys, clicks, timer ticks and window-state changes in.

#include <array>
#include <functional>

#include <QFrame>
#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include "engine/Model.h"
#include "shell/ExitGame.h"

class QAction;
class QLabel;
class QPushButton;

namespace tavro {

class Engine;
class FieldWidget;
class Host;
class NextPair;
class NextPairView;
class QtHost;
struct VolumeContent;

class MainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Dialogs of the window's own (the exit question) go through `host`; pictures
  // and the timed waits' state come from `desktop`.
  MainForm(Engine& engine, Host& host, QtHost& desktop);
  ~MainForm() override;

  // The window's load step: it lays itself out by the start-up width, hidden,
  // and the game takes its starting state. Once, before it is first shown.
  void Load();

  // Shows what changed in the model: texts, visibility, menu states, cursor,
  // background, the field's changed areas; the timers follow the model.
  void Render();
  // Render and paint at once, so every step of an animation is seen.
  void RefreshNow();
  // The play timers follow the model; none fires faster than every 55 ms.
  void SyncTimers();
  // While a message box is open the play timers do not tick; the model keeps its state.
  void SuspendTimers(bool suspend);

  // The command of a menu item; items without one are inert. The window itself
  // runs Exit, the sound options and the radio; the program sets the rest.
  void SetCommand(MenuItem item, std::function<void()> command);
  // How the program ends once the exit question is answered Yes.
  std::function<void()> quitProgram;
  // The desktop asked the program to end: the state a Yes to the exit question
  // leaves, and no play timer fires again. The caller ends the process.
  void Leave();
  // A key press by its virtual-key code, from the keyboard or a game controller.
  void PressKey(int code);
  // The preview whose next pair the status panel shows; none by default.
  void ShowNextPair(const NextPair* preview) { nextPair_ = preview; }

  QAction* Action(MenuItem item) const { return actions_[static_cast<std::size_t>(item)]; }
  FieldWidget* Field() const { return field_; }
  QWidget* StatPan() const { return statPan_; }
  QPushButton* RadioButton() const { return radio_; }
  QPushButton* PauseButton() const { return pause_; }
  QTimer& GameTimer() { return gameTimer_; }
  QTimer& PointsTimer() { return pointsTimer_; }
  QLabel* StatusLabel(const char* name) const;
  NextPairView* NextPairTiles() const { return nextPairView_; }

  static constexpr int kTimerFloorMs = 55;

 signals:
  // The window has just shown the model.
  void Rendered();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus(const VolumeContent& volume);
  void BuildControls();
  // Places the controls in the client area at its current enlargement.
  void Layout();
  // Maximised or full screen: the design at the largest factor that fits, centred.
  void FitToWindow();
  void Run(MenuItem item);
  void Quit();
  QImage Background(const std::string& name);
  // Minimising and restoring reach the game.
  void FollowWindowState();

  Engine& engine_;
  QtHost& desktop_;
  ExitGame exit_;
  QWidget* client_ = nullptr;
  QSize designClient_;
  FieldWidget* field_ = nullptr;
  QFrame* statPan_ = nullptr;
  std::array<QLabel*, kStatusLabelCount> labels_{};  // by row of kStatusLabels
  QLabel* nextCaption_ = nullptr;
  NextPairView* nextPairView_ = nullptr;
  const NextPair* nextPair_ = nullptr;
  QPushButton* radio_ = nullptr;
  QPushButton* pause_ = nullptr;
  std::array<QAction*, kMenuItemCount> actions_{};
  std::array<std::function<void()>, kMenuItemCount> commands_;
  QTimer gameTimer_;
  QTimer pointsTimer_;
  QTimer windowStateCheck_;
  bool firstShown_ = false;
  bool minimised_ = false;
  bool closing_ = false;
  int timersSuspended_ = 0;
};

}  // namespace tavro
