/*
 * Builds the about box's two contact blocks from the contact records, and runs the About command:
 * play is held, the form is shown behind an hourglass cursor, then play resumes.
 */
#include "games/AboutBox.h"

#include "content/Contacts.h"
#include "engine/Engine.h"

namespace tavro {

namespace {

// A break goes between lines but none after the last; an empty entry gives a blank line.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) text += '\n';
    first = false;
    text += line;
  }
  return text;
}

// Returns a, then the separator, then b; an empty separator just joins them, as in the telephone
// lines.
std::string Joined(std::string_view a, std::string_view separator, std::string_view b) {
  return std::string(a).append(separator).append(b);
}

}  // namespace

std::string MakerContactBlock() {
  const contact::Maker& maker = contact::kMaker;
  return Lines({maker.name, maker.street, Joined(maker.townStateZip, "  ", maker.country), "",
                Joined(about::kTelephonePrefix, "", maker.telephone)});
}

std::string PublisherContactBlock() {
  const contact::Publisher& publisher = contact::kPublisher;
  return Lines({publisher.name, Joined(publisher.address[0], ", ", publisher.address[1]),
                Joined(publisher.address[2], ", ", publisher.address[3]), publisher.country, "",
                Joined(about::kTelephonePrefix, "", publisher.telephone)});
}

void AboutBox::Command() {
  engine_.Halt();
  engine_.SetCursor(Cursor::Hourglass);
  host_.ShowForm(Form::AboutForm);
  engine_.SetCursor(Cursor::Default);
  engine_.Resume();
}

}  // namespace tavro
