/*
 * Checks the lines OrderDocument builds and the bytes SaveOrderFile writes. Golden files fix the
 * full layout of four orders, two per edition, down to the last byte. The other tests find single
 * rows by their opening caption with LineOf. They check where amounts end, when tax and card lines
 * appear, and that control characters in a field neither add nor move lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "order/Money.h"
#include "order/OrderCommands.h"
#include "order/OrderDocument.h"
#include "tests/support/FileBytes.h"

namespace tavro::order {
namespace {

// Ticks products by index. payment is an index into the edition's payment list, and salesTax turns
// on the tax switch.
OrderState Order(Edition edition, std::initializer_list<int> products, int payment = 0, bool salesTax = false) {
  OrderState order = NewOrder(edition);
  for (int p : products) order.ticked[static_cast<std::size_t>(p)] = true;
  order.payment = payment;
  order.salesTax = salesTax;
  return order;
}

std::string Bytes(const std::filesystem::path& file) { return testing::ReadAll(file); }

// The line that starts with `caption`; "" when there is none.
std::string LineOf(const std::vector<std::string>& lines, std::string_view caption) {
  // Only the first line with the caption is returned.
  auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(caption); });
  return it == lines.end() ? std::string() : *it;
}

class OrderFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("tavro-order-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
};

// The saved document, byte for byte: CR LF, Windows-1252, and every row of the
// two documents with their paddings.
TEST_F(OrderFileTest, SavedDocumentsMatchTheirGoldenFiles) {
  // The filled orders cover a taxed card payment dated at year end, and a UK name with a non-ASCII
  // letter that must be saved in Windows-1252.
  OrderState usaFilled = Order(Edition::USA, {8, 3, 7}, 2, true);  // VISA, taxed
  usaFilled.fields = {"Ruth Okafor", "210 Willow Street", "Springfield", "MO", "65801", "(417) 555-0199",
                      "ruth@example.com", "R. OKAFOR", "4111 1111 1111 1111", "07/98"};
  OrderState ukFilled = Order(Edition::UK, {3, 9}, 3);  // Amex
  ukFilled.fields = {"Zo\u00EB Ashworth-Pryce", "Flat 3, 14 Mill Road", "Tewkesbury", "", "GL20 5AA",
                     "01632 960777", "zoe@example.co.uk", "Z ASHWORTH-PRYCE", "3400 000000 00009",
                     "(Card Expiration)"};
  const struct {
    const char* golden;
    OrderState order;
    CalendarDate date;
  } cases[] = {
      {"UsaItem7Check.txt", Order(Edition::USA, {7}), {1996, 5, 26}},
      {"UsaTaxVisa.txt", usaFilled, {1999, 12, 31}},
      {"UkItem7Cheque.txt", Order(Edition::UK, {7}), {1996, 5, 26}},
      {"UkItems3And9Amex.txt", ukFilled, {1996, 5, 26}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    // An empty string means the save succeeded. Every case writes the same Order.txt, which is
    // compared right away before the next case overwrites it.
    ASSERT_EQ(SaveOrderFile(dir, OrderDocument(c.order, c.date)), "");
    const std::string expected = Bytes(std::filesystem::path(TAVRO_ORDER_GOLDEN) / c.golden);
    // A golden that reads as empty fails here instead of being compared.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Bytes(dir / "Order.txt"), expected);
  }
}

// The tax row is rounded to cents, but it ends further right the shorter the exact amount is:
// 2.0175 (six characters) ends at column 31, 1.345 at 32 and 2.69 at 33. The other amount rows
// stay at 31.
TEST(OrderDocument, UsaTaxRowEndsWhereItsShortestFormPutsIt) {
  const struct {
    std::initializer_list<int> products;
    const char* amount;
    std::size_t endColumn;
  } cases[] = {
      {{3}, "2.02", 31},     // 2.0175
      {{7}, "1.35", 32},     // 1.345
      {{7, 8}, "2.69", 33},  // 2.69
  };
  for (const auto& c : cases) {
    const auto lines = OrderDocument(Order(Edition::USA, c.products, 0, true), {});
    const std::string row = LineOf(lines, "      MO Sales Tax:  $");
    EXPECT_TRUE(row.ends_with(std::string(" ") + c.amount)) << row;
    EXPECT_EQ(Columns(row), c.endColumn) << row;
    for (auto caption : {"         Sub-Total:  $", "          Shipping:  $", "             TOTAL:  $"})
      EXPECT_EQ(Columns(LineOf(lines, caption)), 31u) << caption;
  }
}

TEST(OrderDocument, UsaWithoutTheSwitchHasNoTaxRow) {
  const auto lines = OrderDocument(Order(Edition::USA, {7}), {});
  EXPECT_EQ(LineOf(lines, "      MO Sales Tax:"), "");
}

TEST(OrderDocument, UkRowsPadByTheShortestForms) {
  const auto item7 = OrderDocument(Order(Edition::UK, {7}), {});
  // UK rows are padded by the length of the exact amount: "1.75" gets five spaces and "7" gets
  // eight, so the spaces total nine minus that length. In the same way "11.75" gets four spaces
  // and "47" gets seven.
  EXPECT_EQ(LineOf(item7, "               VAT:"), "               VAT:  \u00A3     1.75");
  EXPECT_EQ(LineOf(item7, "         Sub-Total:"), "         Sub-Total:  \u00A3    11.75");
  EXPECT_EQ(LineOf(item7, "             TOTAL:"), "             TOTAL:  \u00A3    13.75");
  const auto items3And9 = OrderDocument(Order(Edition::UK, {3, 9}), {});
  EXPECT_EQ(LineOf(items3And9, "               VAT:"), "               VAT:  \u00A3        7.00");
  EXPECT_EQ(LineOf(items3And9, "         Sub-Total:"), "         Sub-Total:  \u00A3       47.00");
}

TEST(OrderDocument, CardLinesOnlyForCardPayments) {
  for (Edition edition : {Edition::USA, Edition::UK}) {
    const auto payments = TextsOf(edition).payments;
    // For each payment the edition offers, the card number appears only when that payment is a
    // card payment. The payment's own document line appears every time.
    for (std::size_t p = 0; p < payments.size(); ++p) {
      OrderState order = Order(edition, {7}, static_cast<int>(p));
      order.fields[CardNum] = "5500 0000 0000 0004";
      const auto lines = OrderDocument(order, {});
      const bool hasCard = std::any_of(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.ends_with("5500 0000 0000 0004"); });
      EXPECT_EQ(hasCard, payments[p].card) << payments[p].caption;
      EXPECT_EQ(LineOf(lines, payments[p].documentLine), payments[p].documentLine);
    }
  }
}

TEST(OrderDocument, PastedLineEndsAndControlsStayInTheirEntry) {
  for (Edition edition : {Edition::USA, Edition::UK}) {
    OrderState order = Order(edition, {7});
    const auto plain = OrderDocument(order, {});
    // Each control character in the field becomes one space. CR LF becomes two spaces and the tab
    // and escape two more, so the text stays on the address line, indented 18 spaces in the USA
    // edition and 8 in the UK edition.
    order.fields[Address] = "1 Long Road\r\nTOTAL:  $0.00\t\x1b";
    const auto lines = OrderDocument(order, {});
    ASSERT_EQ(lines.size(), plain.size());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(edition == Edition::USA ? 18 : 8, ' ') +
                                                        "1 Long Road  TOTAL:  $0.00  "),
              lines.end());
  }
}

}  // namespace
}  // namespace tavro::order
