#pragma once
// The two buttons that send an order away, "Print to File" and "Print to
// Printer": the order check, the file or the printer, and what the buyer is told.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "order/OrderDate.h"
#include "order/OrderState.h"

namespace tavro::order {

// What the commands need of the form on screen.
class OrderScreen {
 public:
  virtual ~OrderScreen() = default;
  virtual OrderState State() const = 0;
  virtual void SetCancelCaption(std::string_view caption) = 0;
  virtual void SetBusy(bool busy) = 0;  // the hourglass over the whole screen
  virtual void FocusName() = 0;
  virtual void FocusCancel() = 0;
  // A message box with one OK button; `warning` adds the exclamation icon.
  virtual void ShowMessage(std::string_view text, std::string_view title, bool warning) = 0;
};

// The printer an order goes to.
class LinePrinter {
 public:
  virtual ~LinePrinter() = default;
  // Prints the lines as one job. Returns the system's description of a failure,
  // or "" when the job was sent.
  virtual std::string Print(const std::vector<std::string>& lines) = 0;
};

// Writes the document to the order file in `directory`, replacing an earlier
// one whole or not at all. Returns the system's description of a failure, or "".
std::string SaveOrderFile(const std::filesystem::path& directory, const std::vector<std::string>& lines);

class OrderCommands {
 public:
  // `directory` is where the order file is written.
  OrderCommands(OrderScreen& screen, const DateSource& dates, LinePrinter& printer, std::filesystem::path directory);

  void PrintToFile();
  void PrintToPrinter();

 private:
  // The order check; on refusal the buyer is told and sent back to the name.
  bool Accepted();
  std::vector<std::string> Document() const;

  OrderScreen& screen_;
  const DateSource& dates_;
  LinePrinter& printer_;
  std::filesystem::path directory_;
  bool printing_ = false;  // a printer that waits runs the event loop meanwhile
};

}  // namespace tavro::order
