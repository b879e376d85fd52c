/*
 * Checks the order module's text helpers against fixed cases. AmountText rounds an exact amount to
 * cents, half up, and adds comma separators. Shortest writes the exact amount without trailing
 * zeros. DigitsOf and Columns read texts as shown on screen, and DocumentDate writes a date as
 * MM-DD-YY.
 */
#include <gtest/gtest.h>

#include "order/Money.h"
#include "order/OrderDate.h"

namespace tavro::order {
namespace {

// The cases show Exact counting hundred-thousandths: 134500 is 1.345 and rounds up to 1.35, while
// 2534499 is 25.34499 and stays at 25.34. 99999500 is 999.995; its carry crosses the separator to
// give 1,000.00.
TEST(Money, AmountRoundsHalfUpToTheCentWithSeparators) {
  const struct {
    Exact value;
    const char* text;
  } cases[] = {
      {0, "0.00"},          {134500, "1.35"},           {2534500, "25.35"},  {2534499, "25.34"},
      {201750, "2.02"},     {100000000, "1,000.00"},    {99999500, "1,000.00"},
      {123456789500, "1,234,567.90"}, {999, "0.01"},    {499, "0.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(AmountText(c.value), c.text) << c.value;
}

// 201750 is 2.0175 and keeps all four decimals. 1 shows the smallest step, 0.00001.
TEST(Money, ShortestDropsTrailingZerosAndThePoint) {
  const struct {
    Exact value;
    const char* text;
  } cases[] = {{134500, "1.345"}, {350000, "3.5"}, {700000, "7"}, {0, "0"}, {201750, "2.0175"}, {1, "0.00001"},
               {4700000, "47"}};
  for (const auto& c : cases) EXPECT_EQ(Shortest(c.value), c.text) << c.value;
}

TEST(Money, DigitsAndColumnsOfShownTexts) {
  // Only the digits count, so "£28.00" gives 2800 and "$1,028.50" gives 102850.
  EXPECT_EQ(DigitsOf("\u00A328.00"), 2800);
  EXPECT_EQ(DigitsOf("$1,028.50"), 102850);
  EXPECT_EQ(DigitsOf(""), 0);
  EXPECT_GT(DigitsOf(std::string(40, '9')), 0);  // stops short of overflowing
  // Columns counts characters, not bytes: "£" takes two bytes in UTF-8, yet "£10.00" is 6 columns,
  // the same as "$10.00".
  EXPECT_EQ(Columns("\u00A310.00"), 6u);
  EXPECT_EQ(Columns("$10.00"), 6u);
}

// The year keeps its last two digits, so 2000 gives "00".
TEST(OrderDateTest, TwoDigitMonthDayAndYear) {
  EXPECT_EQ(DocumentDate({1996, 5, 26}), "05-26-96");
  EXPECT_EQ(DocumentDate({2000, 12, 1}), "12-01-00");
  EXPECT_EQ(DocumentDate({2031, 1, 31}), "01-31-31");
}

}  // namespace
}  // namespace tavro::order
