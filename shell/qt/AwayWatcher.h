#pragma once
// Watches whether the game is the desktop's active program and pauses a level
// in play while the player is elsewhere (shell/PauseWhenAway.h). The game's own
// forms and message boxes keep the program active, so they never count as away.

#include <QObject>
#include <QTimer>

#include "shell/PauseWhenAway.h"

namespace tavro {

class MainForm;
class QtHost;

class AwayWatcher : public QObject {
  Q_OBJECT

 public:
  AwayWatcher(Engine& engine, QtHost& host, MainForm& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();

  PauseWhenAway away_;
  QtHost& host_;
  MainForm& window_;
  QTimer later_;
};

}  // namespace tavro
