#pragma once
// What an order form holds at a given moment, as the form reports it: the
// totals and the document are computed from this alone.

#include <array>
#include <string>

#include "order/Catalogue.h"

namespace tavro::order {

struct OrderState {
  Edition edition = Edition::USA;
  std::array<std::string, kFields> fields;  // as typed, placeholders included
  std::array<bool, kProducts> ticked{};
  bool salesTax = false;  // the USA form's sales-tax switch
  int payment = 0;        // position in the edition's payment options

  const PaymentOption& Payment() const;
};

// A form as it opens: the placeholders, nothing ticked, the first payment option.
OrderState NewOrder(Edition edition);

}  // namespace tavro::order
