#pragma once
// How to reach the maker and the U.K. publisher: the about box's two contact
// blocks and the contact lines of the two order documents come from here, the
// same in both volumes. The names are the firms' own; the rest is this build's
// configuration (numbers from the ranges set aside for fiction, example.com mail).

#include <array>
#include <string_view>

namespace tavro::contact {

struct Maker {
  std::string_view name;
  std::string_view street;
  std::string_view townStateZip;  // town, state and postal code
  std::string_view country;
  std::string_view telephone;     // the about box's telephone line
  std::string_view faxNumbers;    // the USA order's fax line
  std::string_view orderPhones;   // the USA order's phone line
  std::array<std::string_view, 3> emails;
  std::string_view supportNumber;
};

struct Publisher {
  std::string_view name;
  // Building, street, town, county and postcode: the U.K. order's four address lines.
  std::array<std::string_view, 4> address;
  std::string_view country;
  std::string_view telephone;
  std::string_view fax;
  std::array<std::string_view, 2> emails;
};

inline constexpr Maker kMaker{
    "Pellimar Software",
    "4187 Lanternfield Road, Suite 12",
    "Cedar Bluff, MO 63999",
    "U.S.A.",
    "(314) 555-0142",
    "(314) 555-0143 or (800) 555-0147",
    "(314) 555-0142 or (800) 555-0148",
    {"orders@pellimar.example.com", "support@pellimar.example.com", "tavro@pellimar.example.com"},
    "(314) 555-0146",
};

inline constexpr Publisher kPublisher{
    "The Kestlow Partnership",
    {"Orchard House", "27 Wrenbury Lane", "Little Haddow", "Wessex HD9 4QX"},
    "England",
    "01632 960412",
    "01632 960413",
    {"sales@kestlow.example.com", "games@kestlow.example.com"},
};

}  // namespace tavro::contact
