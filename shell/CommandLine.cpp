/*
 * Reads the argument list in one left-to-right pass and builds the usage, version and error texts
 * the program prints. The first help or version request, bad scale or unknown argument ends the
 * pass, so nothing after it is looked at. Scale values go to ParseScale, and the allowed Qt
 * options are skipped, along with their values, for QApplication to read later.
 */
#include "shell/CommandLine.h"

#include <algorithm>
#include <array>

#include "shell/DisplayScale.h"

#ifndef TAVRO_VERSION
// Used when the build defines no version of its own.
#define TAVRO_VERSION "2.0"
#endif

namespace tavro {

namespace {

// The few of Qt's own options a player needs, read by the toolkit when the
// application starts: where the window goes, and the session manager's restart.
// Every other one is refused: some read files (a style sheet from /dev/zero is
// read without end) or load code (a plugin path).
constexpr std::array<std::string_view, 3> kQtOptionsWithValue = {"display", "platform", "session"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

struct Usage {
  const char* option;
  const char* meaning;
};

constexpr Usage kUsage[] = {
    {"--scale FACTOR", "draw every window FACTOR times its size: 1, 1.5, 2 or 3,"},
    {"", "or auto to follow the desktop; the choice is remembered"},
    {"--version", "print the version and exit"},
    {"-h, --help", "print this help and exit"},
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  // Returns a copy of the result with the error set, so each failure site can return it directly.
  auto fail = [&result](std::string error) {
    result.action = CommandLine::Action::Error;
    result.error = std::move(error);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Help or version wins only if no earlier argument failed: "-x --help" reports -x.
    if (argument == "-h" || argument == "--help") {
      result.action = CommandLine::Action::Help;
      return result;
    }
    if (argument == "--version") {
      result.action = CommandLine::Action::Version;
      return result;
    }
    if (argument == "--scale" || argument.starts_with("--scale=")) {
      std::string value;
      if (argument == "--scale") {
        if (i + 1 >= arguments.size()) return fail("option '--scale' needs a factor (1, 1.5, 2, 3 or auto)");
        // The next argument is taken as the factor whatever it is, so "--scale --help" fails as an
        // invalid scale.
        value = arguments[++i];
      } else {
        value = argument.substr(std::string_view("--scale=").size());
      }
      // A later --scale replaces an earlier one.
      result.scale = ParseScale(value);
      if (!result.scale) return fail("invalid scale '" + value + "' (use 1, 1.5, 2, 3 or auto)");
      continue;
    }
    // A lone "-" is not an option and falls through to the unexpected-argument error.
    if (argument.size() > 1 && argument[0] == '-') {
      // Qt reads its options with one dash or two, and "name=value" as well.
      std::string_view name = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
      const bool inlineValue = name.find('=') != std::string_view::npos;
      name = name.substr(0, name.find('='));
      if (Contains(kQtOptionsWithValue, name)) {
        if (!inlineValue) {
          if (i + 1 >= arguments.size()) return fail("option '" + argument + "' needs a value");
          ++i;
        }
        continue;
      }
      return fail("unknown option '" + argument + "'");
    }
    return fail("unexpected argument '" + argument + "'");
  }
  return result;
}

std::string UsageText(std::string_view program) {
  std::string text = "Usage: " + std::string(program) + " [OPTION]...\n";
  text += "A falling-letters word game: spell the theme's words in the well.\n\nOptions:\n";
  for (const Usage& line : kUsage) {
    std::string option = line.option;
    // Pads the option column to 18 characters, so "--scale FACTOR" (14) gets four spaces before
    // its meaning.
    option.resize(18, ' ');
    text += "  " + option + line.meaning + "\n";
  }
  return text;
}

std::string VersionText(std::string_view programName) { return std::string(programName) + " " + TAVRO_VERSION + "\n"; }

std::string ErrorText(std::string_view program, std::string_view error) {
  return std::string(program) + ": " + std::string(error) + "\nTry '" + std::string(program) +
         " --help' for more information.\n";
}

}  // namespace tavro
