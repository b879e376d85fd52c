/*
 * Checks the order arithmetic without any window. Ticked builds an order state from NewOrder with
 * chosen products and the sales-tax flag; ComputeTotals turns it into exact amounts and their
 * shown texts, and OrderAccepted decides whether the order may go out. The table compares all four
 * texts per case, and the second test checks the unrounded tax and total behind them.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "order/Totals.h"

namespace tavro::order {
namespace {

// Each product index must lie inside `ticked`; the flag only matters for the USA, since the U.K.
// cases charge tax with it false.
OrderState Ticked(Edition edition, std::initializer_list<int> products, bool salesTax = false) {
  OrderState order = NewOrder(edition);
  for (int p : products) order.ticked[static_cast<std::size_t>(p)] = true;
  order.salesTax = salesTax;
  return order;
}

TEST(Totals, EveryAmountAsTheFormShowsIt) {
  const std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const struct {
    const char* name;
    OrderState order;
    const char* subTotal;
    const char* tax;
    const char* shipping;
    const char* total;
  } cases[] = {
      {"USA empty", Ticked(Edition::USA, {}), "$0.00", "$0.00", "$0.00", "$0.00"},
      {"USA empty, taxed", Ticked(Edition::USA, {}, true), "$0.00", "$0.00", "$0.00", "$0.00"},
      {"USA item 7", Ticked(Edition::USA, {7}), "$20.00", "$0.00", "$4.00", "$24.00"},
      {"USA item 7, taxed", Ticked(Edition::USA, {7}, true), "$20.00", "$1.35", "$4.00", "$25.35"},
      {"USA $60, taxed", Ticked(Edition::USA, {0, 7, 8}, true), "$60.00", "$4.04", "$4.00", "$68.04"},
      {"USA one shipping for many", Ticked(Edition::USA, {3, 9, 12}), "$90.00", "$0.00", "$4.00", "$94.00"},
      {"USA everything, taxed", Ticked(Edition::USA, all, true), "$290.00", "$19.50", "$4.00", "$313.50"},
      {"U.K. empty", Ticked(Edition::UK, {}), "\u00A30.00", "\u00A30.00", "\u00A30.00", "\u00A30.00"},
      {"U.K. item 7", Ticked(Edition::UK, {7}), "\u00A310.00", "\u00A31.75", "\u00A32.00", "\u00A313.75"},
      {"U.K. items 3 and 9", Ticked(Edition::UK, {3, 9}), "\u00A340.00", "\u00A37.00", "\u00A32.00", "\u00A349.00"},
      {"U.K. everything", Ticked(Edition::UK, all), "\u00A3158.00", "\u00A327.65", "\u00A32.00", "\u00A3187.65"},
  };
  // "USA one shipping for many": $90 still pays $4 once. "USA everything": 290 × 6.725 % =
  // 19.5025, shown $19.50, total $313.50. "U.K. everything": 158 × 17.5 % = 27.65.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Totals t = ComputeTotals(c.order);
    EXPECT_EQ(t.subTotalText, c.subTotal);
    EXPECT_EQ(t.taxText, c.tax);
    EXPECT_EQ(t.shippingText, c.shipping);
    EXPECT_EQ(t.totalText, c.total);
    // Accepted exactly when the sub-total is not zero, so a taxed empty order is refused too.
    EXPECT_EQ(OrderAccepted(c.order), t.subTotal != 0);
  }
}

TEST(Totals, TaxStaysExactInTheTotal) {
  // 20 x 6.725 % is 1.345 and the total 25.345: both round up, neither drifts down.
  const Totals usa = ComputeTotals(Ticked(Edition::USA, {7}, true));
  // Amounts are held in hundred-thousandths, 1.345 × 100000 = 134500; only the texts are rounded
  // to cents.
  EXPECT_EQ(usa.tax, 134500);
  EXPECT_EQ(usa.total, 2534500);
  const Totals uk = ComputeTotals(Ticked(Edition::UK, {7}));
  EXPECT_EQ(uk.tax, 175000);
  EXPECT_EQ(uk.total, 1375000);
}

}  // namespace
}  // namespace tavro::order
