/*
 * Defines the tables the header declares: thirteen product descriptions, each edition's payment
 * options and texts, the catalogue, and three lookups that pick a product's USA or U.K. member.
 * Everything is const and fixed before any form opens. Each EditionTexts holds a span over a
 * static payment array, so the span stays valid for the whole run. A product number is a position
 * in kCatalogue, not a place on screen, and the order state and the documents count products by
 * that position.
 */
#include "order/Catalogue.h"

namespace tavro::order {

namespace {

// The maker's other products, each with the system it asks for.
constexpr std::string_view kDescription0 =
    "Catalogue item 0 [Requires Windows 95]:  Twelve games of patience with animated cards, hints, "
    "undo and a running score. Play against the clock or at your own pace.";
constexpr std::string_view kDescription1 =
    "Catalogue item 1 [Requires Windows 95]:  Build a railway across four countries. Lay the track, "
    "schedule the trains and keep the passengers happy. Forty landscapes to master.";
constexpr std::string_view kDescription2 =
    "Catalogue item 2 [Requires Windows 95]:  A hundred picture puzzles from the world's galleries. "
    "Choose the number of pieces and watch each masterpiece come together.";
constexpr std::string_view kDescription3 =
    "Catalogue item 3 [Requires Windows 95]:  Three games in one box: a crossword builder, a "
    "word-search maker and a hangman for two players. Print your puzzles to share.";
constexpr std::string_view kDescription4 =
    "Catalogue item 4 [Requires Windows 95]:  Steer a small submarine through fifty caverns of "
    "coral, currents and treasure. Full-screen scrolling and a new score to beat.";
constexpr std::string_view kDescription5 =
    "Catalogue item 5 [Requires Windows 95]:  Classic board games for the family: draughts, "
    "backgammon and nine men's morris, with three levels of computer opponent.";
constexpr std::string_view kDescription6 =
    "Catalogue item 6 [Requires Windows 95]:  Mix paints, stamp shapes and animate your drawings. "
    "A drawing studio for young artists with over 200 stamps and sounds.";
// Entries 7, 8 and 9 are two volumes and the pair of them. Entry 9 costs less than 7 and 8 bought
// apart: $30 against $40, and £18 against £20.
constexpr std::string_view kDescription7 =
    "TAVRO-Vol I [Requires Windows 95]:  Maneuver falling letters to spell selected words. Choose from "
    "six themes, each containing ten challenging levels (60 total levels of play). Packed with "
    "stunning graphics, sounds, and new music.";
constexpr std::string_view kDescription8 =
    "TAVRO-Vol II [Requires Windows 95]:  Six more themes. Maneuver falling letters to spell selected "
    "words. Choose from six themes, each containing ten challenging levels (60 total levels of play). "
    "Packed with stunning graphics, sounds, and new music.";
constexpr std::string_view kDescription9 =
    "TAVRO-Volumes I && II [Requires Windows 95]:  Special price if you buy both volumes. Get a total "
    "of twelve themes with 120 levels of play. Save money - order both volumes now.";
constexpr std::string_view kDescription10 =
    "Catalogue item 10 [Requires Windows 95]:  Sixty logic puzzles of lamps, mirrors and laser beams. "
    "Each solved room opens the next; a puzzle editor makes more.";
constexpr std::string_view kDescription11 =
    "Catalogue item 11 [Requires Windows 95]:  A typing tutor with games: race the falling "
    "meteors, type the words before they land, and watch your speed grow lesson by lesson.";
constexpr std::string_view kDescription12 =
    "Catalogue item 12 [Requires Windows 95]:  The complete arcade pack: four action games with "
    "joystick support, high-score tables and a two-player mode.";

// USA payments, from top to bottom; each top is 360 twips below the one before. The cheque is
// first, so it is selected when the form opens. The option numbers skip 1, the disk option, and do
// not follow the array order. Each documentLine goes into the document as it stands, leading
// blanks included.
constexpr std::array<PaymentOption, 5> kUsaPayments{{
    {0, "Check U.S. BANK", 240, false, "                  Check Enclosed"},
    {4, "Money Order", 600, false, "                  Money Order Enclosed"},
    {2, "VISA", 960, true, "                  VISA Payment"},
    {3, "MasterCard", 1320, true, "                  MasterCard Payment"},
    {6, "Discover", 1680, true, "                  Discover Payment"},
}};

// U.K. payments, with tops at uneven steps. Only the cheque and the EuroCheque have card false;
// the other five enable the card fields. Access (5) and Amex (7) use option numbers the USA array
// does not.
constexpr std::array<PaymentOption, 7> kUkPayments{{
    {0, "Cheque", 240, false, "                  Cheque Enclosed"},
    {4, "EuroCheque", 488, false, "                  EuroCheque Enclosed"},
    {5, "Access", 745, true, "                  Access Payment"},
    {7, "Amex", 1000, true, "                  Amex Payment"},
    {6, "Diners Club", 1260, true, "                  Diners Club Payment"},
    {3, "MasterCard", 1500, true, "                  MasterCard Payment"},
    {2, "VISA", 1750, true, "                  VISA Payment"},
}};

// USA texts: shipping of 4 dollars per order, and all ten placeholders filled. The switch text is
// not empty, so this edition has the sales-tax switch.
const EditionTexts kUsa{
    "Pellimar Software Game Order Form (USA)",
    "$",
    4,
    {"(Enter Your Full Name)", "(Address)", "(City)", "(State)", "(Zip)", "(Phone)", "(E-Mail Address)",
     "(Name On Credit Card)", "(Credit Card Number)", "(Card Expiration)"},
    kUsaPayments,
    "Order Sub Total:",
    "MO Sales Tax (6.725%):",
    "Shipping && Handling:",
    "(Anywhere in the World)",
    "TOTAL:",
    "Missouri Residents click here to add sales tax:--->",
};

// U.K. texts: shipping of 2 pounds. The State placeholder is empty, and the U.K. document prints
// no State line. The switch text is empty, so there is no sales-tax switch, and VAT takes the tax
// caption.
const EditionTexts kUk{
    "Pellimar Software Game Order Form (U.K.)",
    "\u00A3",
    2,
    {"(Enter Your Full Name)", "(Address 1)", "(Address 2)", "", "(Post Code)", "(Telephone)",
     "(E-Mail Address)", "(Name On Credit Card)", "(Credit Card Number)", "(Card Expiration)"},
    kUkPayments,
    "Order Sub Total:",
    "VAT:",
    "Shipping && Handling:",
    "(Anywhere in the World)",
    "TOTAL:",
    "",
};

}  // namespace

// The catalogue in index order. Screen order follows top instead: entry 11 (240) is first, entry
// 10 (1440) falls between entries 3 and 4, entry 12 (2160) between 5 and 6, and entry 9 (3120) is
// last. U.K. captions add "+ VAT" because ukPrice is before VAT; the order lines show the same
// price without it.
const std::array<Product, kProducts> kCatalogue{{
    {"Catalogue item 0", 20, 10, 480, "Catalogue item 0  $20", "Catalogue item 0  \u00A310 + VAT",
     "Catalogue item 0 Registration Fee: $20", "Catalogue item 0 Registration Fee: \u00A310", kDescription0},
    {"Catalogue item 1", 20, 10, 720, "Catalogue item 1  $20", "Catalogue item 1  \u00A310 + VAT",
     "Catalogue item 1 Registration Fee: $20", "Catalogue item 1 Registration Fee: \u00A310", kDescription1},
    {"Catalogue item 2", 20, 10, 960, "Catalogue item 2  $20", "Catalogue item 2  \u00A310 + VAT",
     "Catalogue item 2 Registration Fee: $20", "Catalogue item 2 Registration Fee: \u00A310", kDescription2},
    {"Catalogue item 3", 30, 22, 1200, "Catalogue item 3 (Three Games)  $30", "Catalogue item 3  \u00A322 + VAT",
     "Catalogue item 3 Registration Fee: $30", "Catalogue item 3 Registration Fee: \u00A322", kDescription3},
    {"Catalogue item 4", 20, 10, 1680, "Catalogue item 4  $20", "Catalogue item 4  \u00A310 + VAT",
     "Catalogue item 4 Registration Fee: $20", "Catalogue item 4 Registration Fee: \u00A310", kDescription4},
    {"Catalogue item 5", 20, 10, 1920, "Catalogue item 5 $20", "Catalogue item 5  \u00A310 + VAT",
     "Catalogue item 5 Registration Fee: $20", "Catalogue item 5 Registration Fee: \u00A310", kDescription5},
    {"Catalogue item 6", 20, 10, 2400, "Catalogue item 6  $20", "Catalogue item 6  \u00A310 + VAT",
     "Catalogue item 6 Registration Fee: $20", "Catalogue item 6 Registration Fee: \u00A310", kDescription6},
    {"TAVRO Vol. I", 20, 10, 2640, "TAVRO Vol. I  $20", "TAVRO Vol. I  \u00A310 + VAT",
     "TAVRO Vol. I Registration Fee: $20", "TAVRO Vol. I Registration Fee: \u00A310", kDescription7},
    {"TAVRO Vol. II", 20, 10, 2880, "TAVRO Vol. II  $20", "TAVRO Vol. II  \u00A310 + VAT",
     "TAVRO Vol. II Registration Fee: $20", "TAVRO Vol. II Registration Fee: \u00A310", kDescription8},
    {"both volumes", 30, 18, 3120, "TAVRO Vol. I AND Vol. II  $30", "TAVRO Vol. I && Vol. II  \u00A318 + VAT",
     "TAVRO Vol. I & II Registration Fee: $30", "TAVRO Vol. I & II Registration Fee: \u00A318", kDescription9},
    {"Catalogue item 10", 20, 10, 1440, "Catalogue item 10  $20", "Catalogue item 10  \u00A310 + VAT",
     "Catalogue item 10 Registration Fee: $20", "Catalogue item 10 Registration Fee: \u00A310", kDescription10},
    {"Catalogue item 11", 20, 10, 240, "Catalogue item 11  $20", "Catalogue item 11  \u00A310 + VAT",
     "Catalogue item 11 Registration Fee: $20", "Catalogue item 11 Registration Fee: \u00A310", kDescription11},
    {"Catalogue item 12", 30, 18, 2160, "Catalogue item 12 $30", "Catalogue item 12  \u00A318 + VAT",
     "Catalogue item 12 Registration Fee: $30", "Catalogue item 12 Registration Fee: \u00A318", kDescription12},
}};

// Any edition other than USA gets the U.K. texts.
const EditionTexts& TextsOf(Edition edition) { return edition == Edition::USA ? kUsa : kUk; }

int Price(Edition edition, int product) {
  // at() throws std::out_of_range for an index outside 0 to LastItem; a negative index becomes a
  // huge size_t and throws too. For example, Price(UK, 9) is 18 and Price(USA, 3) is 30.
  const Product& p = kCatalogue.at(static_cast<std::size_t>(product));
  return edition == Edition::USA ? p.usaPrice : p.ukPrice;
}

std::string_view Caption(Edition edition, int product) {
  // Same index check as Price. The caption comes back with any "&&" still doubled, for the form to
  // show as one "&".
  const Product& p = kCatalogue.at(static_cast<std::size_t>(product));
  return edition == Edition::USA ? p.usaCaption : p.ukCaption;
}

std::string_view OrderLine(Edition edition, int product) {
  // Same index check. For example, entry 0 in the U.K. edition gives "Catalogue item 0
  // Registration Fee: £10", which the documents print unchanged.
  const Product& p = kCatalogue.at(static_cast<std::size_t>(product));
  return edition == Edition::USA ? p.usaOrderLine : p.ukOrderLine;
}

}  // namespace tavro::order
