#pragma once
// Order amounts held exactly: in hundred-thousandths of a dollar or a pound, fine
// enough for 6.725 % of whole dollars and for the VAT's hundredths of a penny, so
// an amount that ends in a half is never nudged either way by binary fractions.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro::order {

using Exact = std::int64_t;
inline constexpr Exact kUnit = 100000;  // one dollar or one pound
inline constexpr Exact kCent = kUnit / 100;

// The amount rounded half up to the cent, with thousands separators, at least
// one digit before the point and two after it: 2534500 -> "25.35",
// 100000000 -> "1,000.00". No currency sign. Negative amounts are never shown.
std::string AmountText(Exact value);

// The amount in its shortest decimal form: "1.345", "3.5", "7".
std::string Shortest(Exact value);

// The digits of `text`, in order, read as one number; signs, separators and the
// point dropped ("£28.00" -> 2800). Stops before a number would overflow.
Exact DigitsOf(std::string_view text);

// The number of characters of a UTF-8 text, which is what the document's
// columns count ("£" is one).
std::size_t Columns(std::string_view text);

}  // namespace tavro::order
