// Printing to a print server that takes the connection and never answers, as a
// network printer that went away does: the order form goes on repainting, says
// that it prints, and the buyer is told within the bound; a second try while the
// first still waits sends nothing more.

#include <chrono>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "order/qt/DefaultPrinter.h"
#include "order/qt/OrderForm.h"
#include "tests/support/WhenModal.h"
#include "uikit/Fonts.h"

using namespace tavro;

namespace {

constexpr std::chrono::milliseconds kBound{3000};
// Longest time the window may go without a repaint while it waits. Built with the
// sanitizers every paint takes several times as long; that build checks memory
// here, not time.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kRepaintGap = 400;
#else
constexpr qint64 kRepaintGap = 100;
#endif

// A socket on 127.0.0.1 that takes connections (the system completes them) and
// never reads or answers.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 64) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      std::abort();
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { Close(); }
  int Port() const { return port_; }
  // Gone: waiting clients are refused.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

SilentServer* server = nullptr;

class FixedDate : public order::DateSource {
 public:
  order::CalendarDate Today() const override { return {1996, 5, 26}; }
};

// The times at which a widget was painted.
class PaintClock : public QObject {
 public:
  explicit PaintClock(QWidget* widget) { widget->installEventFilter(this); }
  void Start() {
    clock_.start();
    last_ = 0;
    longest_ = 0;
  }
  qint64 LongestGap() const { return std::max(longest_, clock_.elapsed() - last_); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && clock_.isValid()) {
      const qint64 now = clock_.elapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QElapsedTimer clock_;
  qint64 last_ = 0, longest_ = 0;
};

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

}  // namespace

class HangingPrintServerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }
  void windowAnswersAndTheBuyerIsToldWithinTheBound();
};

void HangingPrintServerTest::windowAnswersAndTheBuyerIsToldWithinTheBound() {
  QTemporaryDir dir;
  FixedDate date;
  DefaultPrinter printer(kBound);
  OrderForm form(order::Edition::UK, date, printer, dir.path().toStdString());
  printer.printing = [&form](bool printing) { form.ShowPrinting(printing); };
  const QString caption = form.windowTitle();
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  Click(form.Product(7));

  // Something on the form changes every 20 ms, as the game behind it does.
  PaintClock paints(&form);
  bool sawPrinting = false;
  QTimer poke;
  QObject::connect(&poke, &QTimer::timeout, &form, [&] {
    form.update();
    if (form.windowTitle().contains("Printing") && !form.PrintReorder()->isEnabled()) sawPrinting = true;
  });
  poke.start(20);

  QElapsedTimer clock;
  qint64 toldAfter = -1;
  qint64 gapUntilTold = -1;
  QString told;
  auto answerNextMessage = [&] {
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      toldAfter = clock.elapsed();
      gapUntilTold = paints.LongestGap();
      told = box->text();
      box->button(QMessageBox::Ok)->click();
    });
  };
  answerNextMessage();
  clock.start();
  paints.Start();
  Click(form.PrintReorder());
  QTRY_VERIFY_WITH_TIMEOUT(toldAfter >= 0, 30000);

  qInfo("told after %lld ms; longest time without a repaint %lld ms", toldAfter, gapUntilTold);
  QVERIFY2(gapUntilTold < kRepaintGap, qPrintable(QString("no repaint for %1 ms").arg(gapUntilTold)));
  QVERIFY(sawPrinting);
  QCOMPARE(told, QString("The print system did not answer within 3 seconds. The order was not printed."));
  QVERIFY(toldAfter >= kBound.count());
  QVERIFY(toldAfter < kBound.count() + 1500);
  QTRY_COMPARE(form.windowTitle(), caption);
  QVERIFY(form.PrintReorder()->isEnabled() && form.CancelButton()->isEnabled());
  QCOMPARE(form.focusWidget(), form.PrintReorder());  // a second try is one key away

  // Printing again while the first job still waits for the server.
  QCOMPARE(DefaultPrinter::JobsWaiting(), 1);
  toldAfter = -1;
  answerNextMessage();
  clock.restart();
  Click(form.PrintReorder());
  QTRY_VERIFY_WITH_TIMEOUT(toldAfter >= 0, 5000);
  QVERIFY(told.startsWith("The print system has not yet answered about the last order."));
  QVERIFY(toldAfter < 1000);

  // The server goes away: the job that waited ends, printing nothing.
  server->Close();
  QTRY_COMPARE_WITH_TIMEOUT(DefaultPrinter::JobsWaiting(), 0, 20000);
}

int main(int argc, char** argv) {
  SilentServer silent;
  server = &silent;
  // Before anything asks the print system where its server is.
  ::setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(silent.Port())).c_str(), 1);
  QApplication app(argc, argv);
  HangingPrintServerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "HangingPrintServerTest.moc"
