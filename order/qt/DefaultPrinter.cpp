#include "order/qt/DefaultPrinter.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

namespace tavro {

namespace {

constexpr double kPoints = 10;
constexpr const char* kJobName = "Order";
constexpr auto kLookAgain = std::chrono::milliseconds(20);

// What the buyer is told when printing fails; %1 is the printer's name.
constexpr const char* kNoPrinter = "No default printer is set up on this system.";
constexpr const char* kStopped = "The printer \"%1\" is stopped and accepts no jobs now.";
constexpr const char* kCannotStart = "The printer \"%1\" could not start the print job.";
constexpr const char* kCannotTurnPage = "The printer \"%1\" could not start a new page.";
constexpr const char* kCannotFinish = "The printer \"%1\" could not finish the print job.";
// %1 is the number of seconds waited.
constexpr const char* kNoAnswer = "The print system did not answer within %1 seconds. The order was not printed.";
constexpr const char* kNoAnswerSending =
    "The print system did not answer within %1 seconds while taking the order. It may still print it when it "
    "answers; look at the printer before printing again.";
constexpr const char* kStillWaiting =
    "The print system has not yet answered about the last order. Please try again in a minute.";

std::string Text(const QString& text) { return text.toStdString(); }

// One job's way through the print system. The buyer's side may give up on it
// only while nothing has gone to the printer: the step to Sending and the step
// to GivenUp are one exchange each, so exactly one of them wins. Once a job is
// Sending it is never taken back (a started print job cannot be withdrawn).
enum class Stage { Asking, Sending, Done, GivenUp };

struct Job {
  std::vector<std::string> lines;
  QFont font;
  std::atomic<Stage> stage{Stage::Asking};
  std::atomic<std::int64_t> stageStarted{0};  // steady clock, nanoseconds
  std::mutex lock;
  std::string failure;  // under `lock`; read once Done

  void Start() { stageStarted = std::chrono::steady_clock::now().time_since_epoch().count(); }
  bool Advance(Stage from, Stage to) {
    if (!stage.compare_exchange_strong(from, to)) return false;
    stageStarted = std::chrono::steady_clock::now().time_since_epoch().count();
    return true;
  }
};

std::atomic<int> jobsWaiting{0};

// Runs on the job's own thread; touches nothing of the window.
std::string PrintJob(Job& job) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return kNoPrinter;
  const QString name = info.printerName();
  // The job is handed to the print system only once it is complete, and a refusal
  // then goes unreported; a stopped printer is caught before anything is sent.
  if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted) return Text(QString(kStopped).arg(name));
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(kJobName);
  // The buyer was told the order did not print: it must not print now.
  if (!job.Advance(Stage::Asking, Stage::Sending)) return {};

  QPainter painter;
  if (!painter.begin(&printer)) return Text(QString(kCannotStart).arg(name));
  painter.setFont(job.font);
  painter.setPen(Qt::black);

  const QFontMetrics metrics(job.font, &printer);
  const int lineHeight = metrics.lineSpacing();
  const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  int y = 0;
  for (const std::string& line : job.lines) {
    if (y > 0 && y + lineHeight > pageHeight) {
      if (!printer.newPage()) {
        printer.abort();
        return Text(QString(kCannotTurnPage).arg(name));
      }
      y = 0;
    }
    painter.drawText(0, y + metrics.ascent(), QString::fromStdString(line));
    y += lineHeight;
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) return Text(QString(kCannotFinish).arg(name));
  return {};
}

}  // namespace

int DefaultPrinter::JobsWaiting() { return jobsWaiting; }

std::string DefaultPrinter::Print(const std::vector<std::string>& lines) {
  if (jobsWaiting > 0) return kStillWaiting;

  auto job = std::make_shared<Job>();
  job->lines = lines;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(kPoints);
  job->font = font;
  job->Start();

  ++jobsWaiting;
  std::thread([job] {
    std::string failure = PrintJob(*job);
    {
      const std::lock_guard hold(job->lock);
      job->failure = std::move(failure);
    }
    Stage stage = job->stage;
    while (stage != Stage::GivenUp && !job->stage.compare_exchange_weak(stage, Stage::Done)) {
    }
    --jobsWaiting;
  }).detach();

  if (printing) printing(true);
  QEventLoop loop;
  QTimer look;
  std::string answer;
  const auto bound = std::chrono::duration_cast<std::chrono::nanoseconds>(answerWithin_).count();
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    Stage stage = job->stage;
    if (stage == Stage::Done) {
      const std::lock_guard hold(job->lock);
      answer = job->failure;
      loop.quit();
      return;
    }
    if (std::chrono::steady_clock::now().time_since_epoch().count() - job->stageStarted < bound) return;
    const QString seconds = QString::number((answerWithin_.count() + 999) / 1000);
    if (stage == Stage::Asking && job->stage.compare_exchange_strong(stage, Stage::GivenUp))
      answer = Text(QString(kNoAnswer).arg(seconds));
    else if (stage == Stage::Sending && job->stage.compare_exchange_strong(stage, Stage::GivenUp))
      answer = Text(QString(kNoAnswerSending).arg(seconds));
    else
      return;  // the job moved on meanwhile: look again
    loop.quit();
  });
  look.start(kLookAgain);
  loop.exec(QEventLoop::AllEvents);
  if (printing) printing(false);
  return answer;
}

}  // namespace tavro
