// A wait that handles no user input still serves the window system: a window
// repaints during it, while timer ticks are held back and delivered once after.

#include <QTest>
#include <QTimer>
#include <QWidget>

#include "uikit/WindowSystemWait.h"

using namespace tavro;

namespace {

class PaintCounter : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class WindowSystemWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void repaintsDuringTheWait();
  void ticksWaitUntilTheEndAndComeOnce();
  void waitsWhileBusy();
};

void WindowSystemWaitTest::repaintsDuringTheWait() {
  PaintCounter window;
  window.resize(100, 100);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const int before = window.paints;
  window.update();
  WaitServingWindowSystem(std::chrono::milliseconds(200));
  QVERIFY(window.paints > before);
}

void WindowSystemWaitTest::ticksWaitUntilTheEndAndComeOnce() {
  QTimer timer;
  timer.setInterval(10);
  int ticks = 0;
  bool waiting = false;
  int ticksDuringWait = 0;
  connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    if (waiting) ++ticksDuringWait;
  });
  timer.start();
  waiting = true;
  WaitServingWindowSystem(std::chrono::milliseconds(150));
  waiting = false;
  QCOMPARE(ticksDuringWait, 0);
  QCOMPARE(ticks, 0);
  // The tick that fell due during the wait comes as soon as events run, once.
  QCoreApplication::processEvents();
  QCOMPARE(ticks, 1);
  QTRY_VERIFY(ticks > 1);  // and the timer goes on as before
}

void WindowSystemWaitTest::waitsWhileBusy() {
  int checks = 0;
  WaitServingWindowSystem([&] { return ++checks < 5; });
  QCOMPARE(checks, 5);
}

QTEST_MAIN(WindowSystemWaitTest)
#include "WindowSystemWaitTest.moc"
