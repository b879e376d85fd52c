#pragma once

#include <string>
#include <string_view>

namespace tavro {

// "###,###,###": digits grouped by three with commas, no leading zeros; zero gives "".
std::string FormatGrouped(double value);
// A counter after its prefix with one leading space: "Level:" and 3 give "Level: 3".
std::string Counter(std::string_view prefix, long value);
// Upper-cases the ASCII letters of a text, whatever the locale.
std::string UpperCase(std::string_view text);

}  // namespace tavro
