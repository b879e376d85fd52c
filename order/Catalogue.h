#pragma once
// The two editions of the order form, USA and U.K.: the catalogue with its prices,
// captions and order lines, the payment options, and every text the forms and the
// order documents show. The forms and the documents only read these tables.

#include <array>
#include <span>
#include <string_view>

namespace tavro::order {

enum class Edition { USA, UK };

inline constexpr int kProducts = 13;
inline constexpr int LastItem = kProducts - 1;

struct Product {
  std::string_view name;
  int usaPrice;  // dollars
  int ukPrice;   // pounds, before VAT
  int top;       // twips in the product frame; the screen order follows it
  std::string_view usaCaption;  // check-box captions: "&&" shows one "&"
  std::string_view ukCaption;
  std::string_view usaOrderLine;  // plain text
  std::string_view ukOrderLine;
  std::string_view description;  // the same on both forms; "&&" shows one "&"
};
extern const std::array<Product, kProducts> kCatalogue;

// The text boxes, in the order the document lists them.
enum Field { FirstName, Address, City, State, Zip, DayPhone, EMail, CardName, CardNum, CardExp, kFields };

struct PaymentOption {
  int option;  // the option's index in the form's option array (the disk option is 1)
  std::string_view caption;
  int top;     // twips in the payment frame
  bool card;   // a card payment: the card fields are enabled and printed
  std::string_view documentLine;
};

struct EditionTexts {
  std::string_view formCaption;
  std::string_view currency;  // "$" or "£"
  int shipping;               // whole units, once per order
  std::array<std::string_view, kFields> placeholders;  // "" where the edition has no such field
  std::span<const PaymentOption> payments;  // from top to bottom; the first is selected on opening
  std::string_view subTotalCaption;
  std::string_view taxCaption;
  std::string_view shippingCaption;
  std::string_view shippingNote;
  std::string_view totalCaption;
  std::string_view salesTaxSwitch;  // "" where there is no sales-tax switch
};
const EditionTexts& TextsOf(Edition edition);

int Price(Edition edition, int product);
std::string_view Caption(Edition edition, int product);
std::string_view OrderLine(Edition edition, int product);

// Texts shared by both editions.
namespace text {
inline constexpr std::string_view kDiskSize = "Disk Size";
inline constexpr std::string_view kDiskOption = "3\u00BD\" HD";
inline constexpr std::string_view kPaymentMethod = "Payment Method";
inline constexpr std::string_view kTotalDue = "Total Due";
inline constexpr std::string_view kSendMe = "Send Me . . . ";
inline constexpr std::string_view kPrintToPrinter = "Print to Printer";
inline constexpr std::string_view kPrintToFile = "Print to File";
inline constexpr std::string_view kOrderLater = "I'll Order Later";
inline constexpr std::string_view kExit = "&Exit";
inline constexpr std::string_view kComments = "Please write comments on order form.";
inline constexpr std::string_view kCatalogTitle = "Pellimar Software Catalog";
inline constexpr std::string_view kMissingData = "Missing data, please complete order form.";
inline constexpr std::string_view kSaved =
    "Your registration form has been saved as ORDER.TXT in the directory where this catalog is located.";
inline constexpr std::string_view kFileFailedTitle = "Unable To Print to File.";
inline constexpr std::string_view kPrinterFailedTitle = "Unable To Print, Please Check Your Printer";
inline constexpr std::string_view kOrderFile = "Order.txt";
}  // namespace text

}  // namespace tavro::order
