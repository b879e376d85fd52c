/*
 * Resolves an order's chosen payment option and opens a blank order whose fields hold the
 * edition's placeholders. Payment() falls back to the first option whenever the stored index is
 * negative or past the end.
 */
#include "order/OrderState.h"

namespace tavro::order {

const PaymentOption& OrderState::Payment() const {
  const auto payments = TextsOf(edition).payments;
  return payments[payment >= 0 && static_cast<std::size_t>(payment) < payments.size() ? static_cast<std::size_t>(payment) : 0];
}

OrderState NewOrder(Edition edition) {
  OrderState order;
  order.edition = edition;
  const EditionTexts& texts = TextsOf(edition);
  for (std::size_t i = 0; i < order.fields.size(); ++i) order.fields[i] = std::string(texts.placeholders[i]);
  return order;
}

}  // namespace tavro::order
