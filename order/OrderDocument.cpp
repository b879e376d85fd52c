/*
 * Builds the printed order, one string per line, for the edition in the order state. A document
 * holds fixed texts, contact details, the ticked products, the amounts, the payment line and the
 * buyer's entries. Both layouts take the sub-total and total from the texts the form shows, so the
 * printed figures match the screen. Amount rows line up by padding with blanks counted in
 * characters rather than bytes, so the two-byte pound sign counts as one column. Typed entries
 * lose their control characters first, and only the USA layout uses the date.
 */
#include "order/OrderDocument.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "content/Contacts.h"
#include "order/Totals.h"

namespace tavro::order {

namespace {

// The fixed lines of the two documents.
namespace usa {
// The date follows the USA title on the same line, as "mm-dd-yy".
constexpr std::string_view kTitle = "                   Pellimar Software Order Form  ";
constexpr std::string_view kRule = "      --------------------------------------------------------------";
constexpr std::string_view kIntro[] = {
    "      All lines of this form must be completed in full for us to",
    "      process your order. NO C.O.D. ORDERS. Make checks/money orders",
    "      payable to Pellimar Software & send to:",
};
constexpr std::string_view kMakerName = "                             Pellimar Software";
constexpr std::string_view kCardOptions = "      CREDIT CARD ORDER OPTIONS (VISA, MasterCard, Discover):";
constexpr std::string_view kFax = "       * FAX:     ";
constexpr std::string_view kPhone = "       * Phone:   ";
constexpr std::string_view kEMail = "       * E-MAIL:  ";
constexpr std::string_view kSupport = "                 For Technical Support, call ";
constexpr std::string_view kSubTotal = "         Sub-Total:  $";
constexpr std::string_view kTax = "      MO Sales Tax:  $";
constexpr std::string_view kShipping = "          Shipping:  $";
constexpr std::string_view kTotal = "             TOTAL:  $";
constexpr std::string_view kCardName = "Name On Card          ";
constexpr std::string_view kCardNum = "Card Number:          ";
constexpr std::string_view kCardExp = "Card Expiration Date: ";
constexpr std::string_view kPhoneLabel = "Phone: ";
constexpr std::string_view kEMailLabel = "E-Mail: ";
constexpr std::string_view kCommentsRule =
    "      -----------------------------------------------------------------";
constexpr std::string_view kComments = "       Comments (Continue on Back if Needed): ";
constexpr std::string_view kPrintedName = "      Purchaser's Printed Name: ______________________________________";
constexpr std::string_view kSignature = "                     Signature: ______________________________________";
// kContactIndent places the maker's street and town lines. kEntryIndent places the extra e-mail
// lines, the buyer's entries and the card details.
constexpr int kContactIndent = 29;
constexpr int kEntryIndent = 18;
}  // namespace usa

namespace uk {
constexpr std::string_view kTitle = "                The Kestlow Partnership ORDER FORM";
constexpr std::string_view kRule = "    --------------------------------------------------------------";
constexpr std::string_view kIntro[] = {
    "    The Kestlow Partnership can accept payment by all major",
    "    credit cards: Access, Visa, Mastercharge, Amex and Diners",
    "    Club.  We can also accept cheques drawn on any U.K. bank and",
    "    EuroCheques in pounds.",
    "",
    "    Cheques should be made payable to The Kestlow Partnership",
    "    and posted to:",
    "",
    "                     The Kestlow Partnership",
};
constexpr std::string_view kTel = "Tel:  ";
constexpr std::string_view kFax = "Fax:  ";
constexpr std::string_view kByPhone[] = {
    "    Credit card holders may place their order by phone during",
    "    normal business hours by calling ",
};
constexpr std::string_view kGoods = "        Game Total:  \u00A3";
constexpr std::string_view kVat = "               VAT:  \u00A3";
constexpr std::string_view kSubTotal = "         Sub-Total:  \u00A3";
constexpr std::string_view kPostage = "           Postage:  \u00A3";
constexpr std::string_view kTotal = "             TOTAL:  \u00A3";
constexpr std::string_view kDetails = "    Credit Card/Delivery Details:";
constexpr std::string_view kTelephoneLabel = "Telephone: ";
constexpr std::string_view kEMailLabel = "E-Mail: ";
constexpr std::string_view kCardName = "Name on Credit Card:  ";
constexpr std::string_view kCardNum = "Credit Card No:  ";
constexpr std::string_view kCardExp = "Expiry Date:     ";
constexpr std::string_view kSupply = "    Please supply the software stated (above).";
constexpr std::string_view kSignature = "    Signature: __________________________________________";
// The U.K. layout indents contact lines by 21 and entries by 8. Its address lines come from the
// publisher's contact record.
constexpr int kContactIndent = 21;
constexpr int kEntryIndent = 8;
}  // namespace uk

constexpr std::string_view kProductIndent = "         ";
constexpr std::string_view kSumRule = "                     -----------";
constexpr std::string_view kTotalRule = "                     ===========";
constexpr std::string_view kDiskette = "    The registered version is supplied on a 3.5 HD diskette.";
// Shipping and postage always print after five blanks, whatever the amount.
constexpr int kShippingPad = 5;
constexpr int kShownAmountWidth = 10;   // pads against the shown text, sign included
constexpr int kUsaTaxWidth = 11;        // pads against the tax's shortest form
constexpr int kUkShortestWidth = 9;

// A zero or negative count gives an empty string, so text wider than its field pushes the amount
// to the right instead of failing.
std::string Pad(long n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }

std::string Indented(int indent, std::string_view text) { return Pad(indent) + std::string(text); }

// An amount row padded against the shown text of a label, as the form shows it
// ("$20.00"): the amount ends in the same column for every shown amount.
std::string ShownRow(std::string_view caption, const std::string& shown, Exact value) {
  // Example: the shown text "$20.00" has 6 columns, so 4 blanks follow the caption, then "20.00".
  // "£10.00" is also 6 columns, not 7 bytes, because Columns counts characters.
  return std::string(caption) + Pad(kShownAmountWidth - static_cast<long>(Columns(shown))) + AmountText(value);
}

// A row padded against the value's shortest form, so its end column moves with
// the number of decimals.
std::string ShortestRow(std::string_view caption, int width, Exact value) {
  // Example: a tax of 134500 has the shortest form "1.345" (5 characters), so the USA width of 11
  // gives 6 blanks, then "1.35". A tax of 150000 ("1.5") gives 8 blanks, then "1.50".
  return std::string(caption) + Pad(width - static_cast<long>(Shortest(value).size())) + AmountText(value);
}

void AddBlank(std::vector<std::string>& lines, int count) { lines.insert(lines.end(), static_cast<std::size_t>(count), ""); }

// Holds a reference into the caller's array, so an Entry may only be used while that array lives.
// AddEntries uses the entries within the call.
struct Entry {
  std::string_view label;
  const std::string& value;
};

// Labelled entries of the customer's own details, one a line.
void AddEntries(std::vector<std::string>& lines, int indent, std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) lines.push_back(Indented(indent, entry.label) + entry.value);
}

void AddProducts(std::vector<std::string>& lines, const OrderState& order) {
  // Products print in catalogue index order, not in their order on the form; an unticked product
  // leaves no line.
  for (int i = 0; i <= LastItem; ++i)
    if (order.ticked[static_cast<std::size_t>(i)])
      lines.push_back(std::string(kProductIndent) + std::string(OrderLine(order.edition, i)));
}

// The typed entries as the document prints them: a line end, tab or other control
// character pasted into a box becomes a blank, so an entry stays on its own line
// of the file and the printout.
std::array<std::string, kFields> Printable(const std::array<std::string, kFields>& fields) {
  std::array<std::string, kFields> printable = fields;
  for (std::string& entry : printable)
    for (char& c : entry)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return printable;
}

// The amount a shown text stands for: its digits read as cents or pence.
Exact ValueOfShown(const std::string& shown) { return DigitsOf(shown) * kCent; }

std::vector<std::string> UsaDocument(const OrderState& order, const CalendarDate& date) {
  using namespace usa;
  const auto& maker = contact::kMaker;
  const auto f = Printable(order.fields);
  // One Totals serves every amount row, so all of them come from the same computation.
  const Totals totals = ComputeTotals(order);
  std::vector<std::string> lines;
  lines.push_back(std::string(kTitle) + DocumentDate(date));
  lines.emplace_back(kRule);
  lines.insert(lines.end(), std::begin(kIntro), std::end(kIntro));
  AddBlank(lines, 1);
  lines.emplace_back(kMakerName);
  lines.push_back(Indented(kContactIndent, maker.street));
  lines.push_back(Indented(kContactIndent, maker.townStateZip));
  AddBlank(lines, 2);
  lines.emplace_back(kCardOptions);
  AddBlank(lines, 1);
  lines.push_back(std::string(kFax) + std::string(maker.faxNumbers));
  lines.push_back(std::string(kPhone) + std::string(maker.orderPhones));
  lines.push_back(std::string(kEMail) + std::string(maker.emails[0]));
  lines.push_back(Indented(kEntryIndent, maker.emails[1]));
  lines.push_back(Indented(kEntryIndent, maker.emails[2]));
  AddBlank(lines, 2);
  lines.push_back(std::string(kSupport) + std::string(maker.supportNumber));
  lines.emplace_back(kRule);
  AddProducts(lines, order);
  AddBlank(lines, 2);
  // The sub-total and the total are read back from the texts the form shows; only the tax row uses
  // the exact value.
  lines.push_back(ShownRow(kSubTotal, totals.subTotalText, ValueOfShown(totals.subTotalText)));
  // The tax row appears only when order.salesTax is set; otherwise the shipping row follows the
  // sub-total directly.
  if (order.salesTax) lines.push_back(ShortestRow(kTax, kUsaTaxWidth, totals.tax));
  // Shipping comes from the edition's whole units: 4 becomes 400000 and prints as "4.00".
  lines.push_back(std::string(kShipping) + Pad(kShippingPad) + AmountText(TextsOf(order.edition).shipping * kUnit));
  lines.emplace_back(kSumRule);
  lines.push_back(ShownRow(kTotal, totals.totalText, ValueOfShown(totals.totalText)));
  lines.emplace_back(kTotalRule);
  AddBlank(lines, 3);
  lines.emplace_back(order.Payment().documentLine);
  AddBlank(lines, 1);
  // Card details print only for a card payment, followed by a blank line. For a cheque or money
  // order they are left out even if typed.
  if (order.Payment().card) {
    AddEntries(lines, kEntryIndent, {{kCardName, f[CardName]}, {kCardNum, f[CardNum]}, {kCardExp, f[CardExp]}});
    AddBlank(lines, 1);
  }
  lines.emplace_back(kDiskette);
  AddBlank(lines, 1);
  lines.push_back(Pad(kEntryIndent) + f[FirstName] + " ");
  lines.push_back(Pad(kEntryIndent) + f[Address]);
  // City, State and Zip share one line, as "City, State  Zip", with two blanks before the zip.
  lines.push_back(Pad(kEntryIndent) + f[City] + ", " + f[State] + "  " + f[Zip]);
  AddBlank(lines, 2);
  AddEntries(lines, kEntryIndent, {{kPhoneLabel, f[DayPhone]}, {kEMailLabel, f[EMail]}});
  lines.emplace_back(kCommentsRule);
  lines.emplace_back(kComments);
  AddBlank(lines, 3);
  lines.emplace_back(kCommentsRule);
  AddBlank(lines, 1);
  lines.emplace_back(kPrintedName);
  AddBlank(lines, 1);
  lines.emplace_back(kSignature);
  AddBlank(lines, 2);
  return lines;
}

std::vector<std::string> UkDocument(const OrderState& order) {
  using namespace uk;
  const auto& publisher = contact::kPublisher;
  const auto f = Printable(order.fields);
  const Totals totals = ComputeTotals(order);
  // Read once from the shown sub-total and used twice: for the goods row and inside the sub-total
  // with VAT.
  const Exact goods = ValueOfShown(totals.subTotalText);
  std::vector<std::string> lines;
  lines.emplace_back(kTitle);
  lines.emplace_back(kRule);
  lines.insert(lines.end(), std::begin(kIntro), std::end(kIntro));
  for (std::string_view line : publisher.address) lines.push_back(Indented(kContactIndent, line));
  AddBlank(lines, 1);
  lines.push_back(Indented(kContactIndent, std::string(kTel) + std::string(publisher.telephone)));
  lines.push_back(Indented(kContactIndent, std::string(kFax) + std::string(publisher.fax)));
  AddBlank(lines, 1);
  for (std::string_view line : publisher.emails) lines.push_back(Indented(kContactIndent, line));
  AddBlank(lines, 2);
  lines.emplace_back(kByPhone[0]);
  lines.push_back(std::string(kByPhone[1]) + std::string(publisher.telephone));
  AddBlank(lines, 1);
  lines.emplace_back(kRule);
  AddProducts(lines, order);
  AddBlank(lines, 1);
  lines.push_back(ShownRow(kGoods, totals.subTotalText, goods));
  // The VAT row always prints in the U.K. document, unlike the USA sales-tax row.
  lines.push_back(ShortestRow(kVat, kUkShortestWidth, totals.tax));
  lines.emplace_back(kSumRule);
  // The U.K. sub-total is the goods amount plus the exact VAT, summed here rather than taken from
  // Totals, and padded against its own shortest form.
  lines.push_back(ShortestRow(kSubTotal, kUkShortestWidth, goods + totals.tax));
  lines.push_back(std::string(kPostage) + Pad(kShippingPad) + AmountText(TextsOf(order.edition).shipping * kUnit));
  lines.emplace_back(kSumRule);
  // The total is read from the form's shown text, not from the sum of the rows above.
  lines.push_back(ShownRow(kTotal, totals.totalText, ValueOfShown(totals.totalText)));
  lines.emplace_back(kTotalRule);
  AddBlank(lines, 1);
  lines.emplace_back(order.Payment().documentLine);
  AddBlank(lines, 1);
  lines.emplace_back(kDiskette);
  AddBlank(lines, 1);
  lines.emplace_back(kDetails);
  AddBlank(lines, 1);
  // The U.K. address block has no State line; this edition's State placeholder is empty.
  for (Field field : {FirstName, Address, City, Zip}) lines.push_back(Pad(kEntryIndent) + f[field]);
  AddBlank(lines, 1);
  AddEntries(lines, kEntryIndent, {{kTelephoneLabel, f[DayPhone]}, {kEMailLabel, f[EMail]}});
  AddBlank(lines, 1);
  // Here the card details come after the buyer's contact entries, unlike the USA layout. One blank
  // line follows whether or not they print.
  if (order.Payment().card) {
    AddEntries(lines, kEntryIndent, {{kCardName, f[CardName]}, {kCardNum, f[CardNum]}, {kCardExp, f[CardExp]}});
  }
  AddBlank(lines, 1);
  lines.emplace_back(kSupply);
  AddBlank(lines, 1);
  lines.emplace_back(kSignature);
  return lines;
}

}  // namespace

std::vector<std::string> OrderDocument(const OrderState& order, const CalendarDate& date) {
  // Any edition other than USA gets the U.K. layout, which does not use the date.
  return order.edition == Edition::USA ? UsaDocument(order, date) : UkDocument(order);
}

}  // namespace tavro::order
