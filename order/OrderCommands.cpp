/*
 * Handles the two send buttons. Each one checks the order, builds the document from the screen's
 * state and the date source, then writes it to the order file or the printer. Before sending, the
 * cancel button is renamed Exit. The hourglass is always cleared before a message box opens.
 */
#include "order/OrderCommands.h"

#include "base/Files.h"
#include "order/OrderDocument.h"
#include "order/Totals.h"

namespace tavro::order {

std::string SaveOrderFile(const std::filesystem::path& directory, const std::vector<std::string>& lines) {
  // It may hold a card number.
  const std::error_code error = TryWriteTextLines(directory / text::kOrderFile, lines, NewFile::OwnerOnly);
  return error ? error.message() : std::string();
}

OrderCommands::OrderCommands(OrderScreen& screen, const DateSource& dates, LinePrinter& printer,
                             std::filesystem::path directory)
    : screen_(screen), dates_(dates), printer_(printer), directory_(std::move(directory)) {}

bool OrderCommands::Accepted() {
  if (OrderAccepted(screen_.State())) return true;
  screen_.ShowMessage(text::kMissingData, text::kCatalogTitle, false);
  screen_.FocusName();
  return false;
}

std::vector<std::string> OrderCommands::Document() const { return OrderDocument(screen_.State(), dates_.Today()); }

void OrderCommands::PrintToFile() {
  if (!Accepted()) return;
  screen_.SetCancelCaption(text::kExit);
  screen_.SetBusy(true);
  const std::string failure = SaveOrderFile(directory_, Document());
  if (!failure.empty()) {
    screen_.SetBusy(false);
    screen_.ShowMessage(failure, text::kFileFailedTitle, true);
    return;
  }
  screen_.FocusCancel();
  screen_.SetBusy(false);
  screen_.ShowMessage(text::kSaved, text::kCatalogTitle, false);
}

void OrderCommands::PrintToPrinter() {
  if (printing_ || !Accepted()) return;
  screen_.SetCancelCaption(text::kExit);
  screen_.SetBusy(true);
  // Set before Print and tested at the top, so a click that arrives while the job runs the event
  // loop returns at once instead of starting a second job.
  printing_ = true;
  const std::string failure = printer_.Print(Document());
  // Cleared before the failure check, so a failed job does not block the next try.
  printing_ = false;
  if (!failure.empty()) {
    screen_.SetBusy(false);
    screen_.ShowMessage(failure, text::kPrinterFailedTitle, true);
    return;
  }
  screen_.FocusCancel();
  screen_.SetBusy(false);
}

}  // namespace tavro::order
