#pragma once
// The USA order carries the day it was made. The date comes through this
// interface so tests can fix it.

#include <string>

namespace tavro::order {

struct CalendarDate {
  int year = 1970;  // e.g. 1996
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
};

class DateSource {
 public:
  virtual ~DateSource() = default;
  virtual CalendarDate Today() const = 0;
};

// Today by the local clock and time zone.
class LocalDate final : public DateSource {
 public:
  CalendarDate Today() const override;
};

// "mm-dd-yy": two-digit month, day and year.
std::string DocumentDate(const CalendarDate& date);

}  // namespace tavro::order
