/*
 * Turns numbers into the texts of the status labels: comma-grouped scores, counters after a
 * prefix, and ASCII upper case.
 */
#include "engine/Format.h"

#include "base/LetterCase.h"

#include <cmath>
#include <cstdio>

namespace tavro {

// The magnitude is rounded first, then commas go before every third digit counted from the right.
// For example, -1234.4 gives "-1,234". A value that rounds to 0, such as 0.4, gives "".
std::string FormatGrouped(double value) {
  const double whole = std::round(std::fabs(value));
  if (whole < 0.5) return "";
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", whole);
  const std::string plain = digits;
  std::string grouped;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (i > 0 && (plain.size() - i) % 3 == 0) grouped += ',';
    grouped += plain[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

std::string Counter(std::string_view prefix, long value) {
  std::string text(prefix);
  // Only non-negative values get the space, so "Level:" with -2 gives "Level:-2".
  if (value >= 0) text += ' ';
  return text + std::to_string(value);
}

std::string UpperCase(std::string_view text) {
  return AsciiUpperCase(text);
}

}  // namespace tavro
