/*
 * Turns exact amounts into text and text back into a number using integer steps only, so
 * AmountText's half-up step is the only rounding.
 */
#include "order/Money.h"

#include <limits>

namespace tavro::order {

std::string AmountText(Exact value) {
  if (value < 0) value = 0;
  // Adding half a cent before dividing rounds half up: 2534499 becomes 2534999, and 2534999 / 1000
  // = 2534 cents, shown as "25.34".
  const Exact cents = (value + kCent / 2) / kCent;
  const std::string digits = std::to_string(cents / 100);
  std::string whole;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) whole += ',';
    whole += digits[i];
  }
  const Exact fraction = cents % 100;
  return whole + "." + static_cast<char>('0' + fraction / 10) + static_cast<char>('0' + fraction % 10);
}

std::string Shortest(Exact value) {
  std::string text = value < 0 ? "-" : "";
  if (value < 0) value = -value;
  text += std::to_string(value / kUnit);
  // Adding kUnit puts a 1 in front so the leading zeros survive: 5000 becomes "105000", kept as
  // "05000", trimmed to "05", which gives "0.05".
  std::string fraction = std::to_string(value % kUnit + kUnit).substr(1);  // five digits
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

Exact DigitsOf(std::string_view text) {
  Exact number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    if (number > (std::numeric_limits<Exact>::max() - 9) / 10) break;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::size_t Columns(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace tavro::order
