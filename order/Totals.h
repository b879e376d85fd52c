#pragma once
// The totals frame of an order form, recomputed from scratch on every click.

#include <string>

#include "order/Money.h"
#include "order/OrderState.h"

namespace tavro::order {

struct Totals {
  Exact subTotal = 0;
  Exact tax = 0;  // the USA sales tax, unrounded, or the U.K. VAT
  Exact shipping = 0;
  Exact total = 0;  // holds the unrounded tax; only its text is rounded
  // The amounts as the form shows them, currency sign first: "$25.35".
  std::string subTotalText;
  std::string taxText;
  std::string shippingText;
  std::string totalText;
};

// USA: the ticked prices, 6.725 % sales tax on them when the switch is on, and
// shipping once per order. U.K.: the ticked prices, VAT of 17.5 % taken from the
// shown sub-total's pence and rounded half up to a hundredth of a penny, and
// postage once per order. With nothing ticked every amount is 0.
Totals ComputeTotals(const OrderState& order);

// An order is accepted only with a product ticked; no other entry is checked.
bool OrderAccepted(const OrderState& order);

}  // namespace tavro::order
