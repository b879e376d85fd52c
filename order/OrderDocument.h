#pragma once
// The order document: plain text laid out for a fixed-pitch font, line for line
// the same on paper and in the order file. Lines are UTF-8; the file and the
// printer turn them into their own encodings.

#include <string>
#include <vector>

#include "order/OrderDate.h"
#include "order/OrderState.h"

namespace tavro::order {

// The document of the order. The USA edition is dated `date`; the U.K. edition
// carries no date. The entries are written as they are, placeholders included.
std::vector<std::string> OrderDocument(const OrderState& order, const CalendarDate& date);

}  // namespace tavro::order
