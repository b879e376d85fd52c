/*
 * Reads today's local date and writes it in the form the USA document shows.
 */
#include "order/OrderDate.h"

#include <ctime>

namespace tavro::order {

CalendarDate LocalDate::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DocumentDate(const CalendarDate& date) {
  auto two = [](int n) {
    // Keeps the last two digits and makes them non-negative: a year of 1996 gives "96", a month of
    // 7 gives "07".
    n = ((n % 100) + 100) % 100;
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  };
  return two(date.month) + "-" + two(date.day) + "-" + two(date.year);
}

}  // namespace tavro::order
