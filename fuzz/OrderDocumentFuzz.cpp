// An order document from any entries a player can type (or paste) and any choice
// of boxes: every line stays one line of text, the file written from the document
// reads back as the same lines, one line per ticked product, and the total row
// shows the form's total.
//
// Input: edition and sales tax, two bytes of ticks, the payment option, the date,
// then the typed entries separated by 0 bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "fuzz/FuzzCheck.h"
#include "order/OrderDocument.h"
#include "order/Totals.h"

namespace {

using namespace tavro;
using namespace tavro::order;

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // The next entry, up to a 0 byte or the end.
  std::string Entry() {
    std::string entry;
    while (at_ < size_ && data_[at_] != 0) entry += static_cast<char>(data_[at_++]);
    if (at_ < size_) ++at_;
    return entry;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

bool HasControl(std::string_view line) {
  for (unsigned char c : line)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::uint8_t flags = in.Byte();
  OrderState order = NewOrder(flags & 1 ? Edition::UK : Edition::USA);
  order.salesTax = order.edition == Edition::USA && (flags & 2);
  const unsigned ticks = in.Byte() | (unsigned(in.Byte()) << 8);
  for (int i = 0; i < kProducts; ++i) order.ticked[static_cast<std::size_t>(i)] = ticks & (1u << i);
  order.payment = in.Byte() % static_cast<int>(TextsOf(order.edition).payments.size());
  CalendarDate date;
  date.year = 1990 + in.Byte() % 120;
  date.month = 1 + in.Byte() % 12;
  date.day = 1 + in.Byte() % 31;
  for (std::string& field : order.fields)
    if (size > 0) field = in.Entry();

  const std::vector<std::string> lines = OrderDocument(order, date);
  int products = 0;
  for (const std::string& line : lines) {
    FUZZ_CHECK(!HasControl(line));
    for (int i = 0; i < kProducts; ++i)
      if (line.find(OrderLine(order.edition, i)) != std::string::npos) ++products;
  }
  int ticked = 0;
  for (bool tick : order.ticked) ticked += tick;
  FUZZ_CHECK(products >= ticked);

  // The file as written: the same lines, in the file's own characters.
  const std::string file = JoinTextLines(lines);
  const std::vector<std::string> back = SplitTextLines(file);
  FUZZ_CHECK(back.size() == lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) FUZZ_CHECK(back[i] == Cp1252ToUtf8(Utf8ToCp1252(lines[i])));
  FUZZ_CHECK(JoinTextLines(back) == file);

  const std::string total = ComputeTotals(order).totalText.substr(TextsOf(order.edition).currency.size());
  bool totalShown = false;
  for (const std::string& line : lines)
    if (line.find("TOTAL:") != std::string::npos && line.size() >= total.size() &&
        line.compare(line.size() - total.size(), total.size(), total) == 0)
      totalShown = true;
  FUZZ_CHECK(totalShown);
  return 0;
}
