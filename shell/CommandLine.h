#pragma once
// The program's command line. The game itself takes no arguments; these are
// the desktop's usual ones. Of Qt's own options only -display, -platform and
// -session pass through for the toolkit to read; the others are refused.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  // The window scale asked for (a factor, or kDesktopScale for "auto").
  std::optional<double> scale;
  // For Action::Error: what was wrong, in one line.
  std::string error;
};

// `arguments` without the program's own name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What --help prints, for the program started as `program`.
std::string UsageText(std::string_view program);
// What --version prints: "Tavro 2.0".
std::string VersionText(std::string_view programName);
// The two lines after an error: the error and where to find help.
std::string ErrorText(std::string_view program, std::string_view error);

// The exit status of a command line that could not be read.
inline constexpr int kUsageExitStatus = 2;

}  // namespace tavro
