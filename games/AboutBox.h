#pragma once
// The About command, and the two contact blocks the about box shows.

#include <string>
#include <string_view>

namespace tavro {

class Engine;
class Host;

namespace about {
inline constexpr std::string_view kVersion = "Version 2.0";
inline constexpr std::string_view kEdition = "International Edition";
inline constexpr std::string_view kTelephonePrefix = "Telephone:  ";
}  // namespace about

// The maker's and the U.K. publisher's blocks: name, postal address, an empty
// line and the telephone line, joined by line breaks.
std::string MakerContactBlock();
std::string PublisherContactBlock();

class AboutBox {
 public:
  AboutBox(Engine& engine, Host& host) : engine_(engine), host_(host) {}

  // The about box, modal, with the fall and the word points held while it is
  // open; the music plays on.
  void Command();

 private:
  Engine& engine_;
  Host& host_;
};

}  // namespace tavro
