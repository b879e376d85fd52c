/*
 * Sums the ticked products into exact amounts, adds one shipping charge and the edition's tax when
 * anything is ticked, and renders each amount as the form shows it. Every call starts from the
 * OrderState alone and carries nothing over.
 */
#include "order/Totals.h"

namespace tavro::order {

namespace {

constexpr Exact kSalesTaxPer100000 = 6725;  // 6.725 %
constexpr Exact kTwiceVatPercent = 35;      // 17.5 %, doubled to stay whole

std::string Shown(Edition edition, Exact value) {
  return std::string(TextsOf(edition).currency) + AmountText(value);
}

Exact GoodsOf(const OrderState& order) {
  Exact sum = 0;
  for (int i = 0; i <= LastItem; ++i)
    if (order.ticked[static_cast<std::size_t>(i)]) sum += Price(order.edition, i) * kUnit;
  return sum;
}

// The VAT on a sub-total of `pence`: pence x 17.5 rounded half up to a whole
// number r, and r / 10000 pounds.
Exact VatOnPence(Exact pence) {
  const Exact twice = pence * kTwiceVatPercent;
  // twice is pence × 35, so an odd value means a half: adding 1 before halving rounds it up, while
  // an even value halves exactly. For 2535 pence, 88725 becomes 44363.
  const Exact rounded = (twice + 1) / 2;
  return rounded * (kUnit / 10000);
}

}  // namespace

Totals ComputeTotals(const OrderState& order) {
  const Edition edition = order.edition;
  Totals t;
  t.subTotal = GoodsOf(order);
  t.subTotalText = Shown(edition, t.subTotal);
  if (t.subTotal != 0) {
    t.shipping = TextsOf(edition).shipping * kUnit;
    if (edition == Edition::USA) {
      if (order.salesTax) t.tax = t.subTotal * kSalesTaxPer100000 / kUnit;
    } else {
      // Taken from the shown text, so the VAT follows the displayed sub-total rather than the
      // exact sum.
      t.tax = VatOnPence(DigitsOf(t.subTotalText));
    }
    t.total = t.subTotal + t.shipping + t.tax;
  }
  t.taxText = Shown(edition, t.tax);
  t.shippingText = Shown(edition, t.shipping);
  t.totalText = Shown(edition, t.total);
  return t;
}

bool OrderAccepted(const OrderState& order) { return ComputeTotals(order).subTotal != 0; }

}  // namespace tavro::order
