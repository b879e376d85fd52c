#pragma once
// The system's default printer, reached through Qt's print support: no dialog,
// one job per order, a fixed-pitch font so the document's columns line up, and
// a new page whenever a page is full.
//
// The print system is asked, and the job sent, on a thread of its own: a print
// server that has gone away can hold its caller for minutes, and the window
// must go on repainting and answering meanwhile. A server that does not answer
// within the bound gets the buyer a message instead; a job the buyer was told
// about is then never sent later, and no second job starts while one is still
// waiting for the server, so an order is never printed twice.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "order/OrderCommands.h"

namespace tavro {

class DefaultPrinter : public order::LinePrinter {
 public:
  // How long the print system may take to answer one request.
  static constexpr std::chrono::seconds kAnswerWithin{5};

  explicit DefaultPrinter(std::chrono::milliseconds answerWithin = kAnswerWithin) : answerWithin_(answerWithin) {}

  // Returns once the job is sent, refused, or the server's time is up; the
  // event loop runs meanwhile. `printing` is told when the wait starts and ends.
  std::string Print(const std::vector<std::string>& lines) override;
  std::function<void(bool printing)> printing;

  // Jobs still waiting for the print server, also those the buyer has been told
  // about; the program must not tear Qt down under them.
  static int JobsWaiting();

 private:
  std::chrono::milliseconds answerWithin_;
};

}  // namespace tavro
