#include "order/qt/DefaultPrinter.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace tavro {

namespace {

constexpr double kPoints = 10;
constexpr const char* kJobName = "Order";

// What the buyer is told when printing fails; %1 is the printer's name.
constexpr const char* kNoPrinter = "No default printer is set up on this system.";
constexpr const char* kStopped = "The printer \"%1\" is stopped and accepts no jobs now.";
constexpr const char* kCannotStart = "The printer \"%1\" could not start the print job.";
constexpr const char* kCannotTurnPage = "The printer \"%1\" could not start a new page.";
constexpr const char* kCannotFinish = "The printer \"%1\" could not finish the print job.";

std::string Text(const QString& text) { return text.toStdString(); }

}  // namespace

std::string DefaultPrinter::Print(const std::vector<std::string>& lines) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return kNoPrinter;
  const QString name = info.printerName();
  // The job is handed to the print system only once it is complete, and a refusal
  // then goes unreported; a stopped printer is caught before anything is sent.
  if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted) return Text(QString(kStopped).arg(name));
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(kJobName);

  QPainter painter;
  if (!painter.begin(&printer))
    return Text(QString(kCannotStart).arg(name));
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(kPoints);
  painter.setFont(font);
  painter.setPen(Qt::black);

  const QFontMetrics metrics(font, &printer);
  const int lineHeight = metrics.lineSpacing();
  const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  int y = 0;
  for (const std::string& line : lines) {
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
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    return Text(QString(kCannotFinish).arg(name));
  return {};
}

}  // namespace tavro
