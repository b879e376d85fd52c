#pragma once
// The system's default printer, reached through Qt's print support: no dialog,
// one job per order, a fixed-pitch font so the document's columns line up, and
// a new page whenever a page is full.

#include <string>
#include <vector>

#include "order/OrderCommands.h"

namespace tavro {

class DefaultPrinter : public order::LinePrinter {
 public:
  std::string Print(const std::vector<std::string>& lines) override;
};

}  // namespace tavro
