#pragma once
// Letter case and character classes by fixed rules of our own: ASCII, and
// Windows-1252 for the bytes of the data files. Never the C library's or Qt's
// locale: under a Turkish locale the C library keeps 'i' small when upper-casing,
// which would spell the game's words wrongly.

#include <string>
#include <string_view>

namespace tavro {

constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiLetter(char c) { return IsAsciiUpper(c) || IsAsciiLower(c); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// Blank, tab, line feed, vertical tab, form feed, carriage return.
constexpr bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The ASCII letters changed, every other byte (so UTF-8 too) kept.
std::string AsciiUpperCase(std::string_view text);
std::string AsciiLowerCase(std::string_view text);
// Equal but for the case of ASCII letters.
bool EqualNoCase(std::string_view a, std::string_view b);
// Without leading and trailing ASCII white space.
std::string_view TrimAsciiSpace(std::string_view text);

// The case of a Windows-1252 byte: ASCII, the Latin-1 letters and the few
// letters of 0x80 to 0x9F (S, OE, Z and Y with their marks).
unsigned char UpperCp1252(unsigned char c);
unsigned char LowerCp1252(unsigned char c);

}  // namespace tavro
