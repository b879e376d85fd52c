/*
 * Checks ParseCommandLine, which turns the arguments into an action, an optional scale and an
 * error text, and the helpers that build the error, usage and version texts. A good line must
 * leave the error empty; a bad one gives Action::Error and a single-line reason naming the first
 * faulty argument, even when --help follows it. A few of Qt's own options pass untouched, while Qt
 * options that read files or load code are refused like any unknown one.
 */
#include <gtest/gtest.h>

#include "shell/CommandLine.h"
#include "shell/DisplayScale.h"

namespace tavro::testing {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsTheOptionsAndLeavesQtItsOwn) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::optional<double> scale;
  };
  // --help wins over running yet a scale before it is still read; "3x" reads as 3, "auto" as
  // kDesktopScale, and -platform, -display and -session with their values leave the scale unset.
  const Case cases[] = {
      {{}, Action::Run, std::nullopt},
      {{"--help"}, Action::Help, std::nullopt},
      {{"-h"}, Action::Help, std::nullopt},
      {{"--scale", "2", "--help"}, Action::Help, 2.0},
      {{"--version"}, Action::Version, std::nullopt},
      {{"--scale", "2"}, Action::Run, 2.0},
      {{"--scale=1.5"}, Action::Run, 1.5},
      {{"--scale", "3x"}, Action::Run, 3.0},
      {{"--scale", "auto"}, Action::Run, kDesktopScale},
      {{"-platform", "offscreen", "--scale", "1"}, Action::Run, 1.0},
      {{"--platform=xcb", "-display", ":3", "-session", "abc"}, Action::Run, std::nullopt},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    // The first argument labels a failing case, "(none)" for the empty list.
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.scale, c.scale) << shown;
    EXPECT_TRUE(line.error.empty()) << shown;
  }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowWithAOneLineReason) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--reverse=1"}, "unknown option '--reverse=1'"},
      // Qt's options that read files or load code, or that no player needs.
      {{"-stylesheet", "/dev/zero"}, "unknown option '-stylesheet'"},
      {{"--style=fusion"}, "unknown option '--style=fusion'"},
      {{"-platformpluginpath", "/tmp"}, "unknown option '-platformpluginpath'"},
      {{"-qwindowicon", "/dev/zero"}, "unknown option '-qwindowicon'"},
      {{"-reverse"}, "unknown option '-reverse'"},
      {{"savegame.gam"}, "unexpected argument 'savegame.gam'"},
      {{"--scale"}, "option '--scale' needs a factor (1, 1.5, 2, 3 or auto)"},
      {{"--scale", "2.5"}, "invalid scale '2.5' (use 1, 1.5, 2, 3 or auto)"},
      {{"--scale=0"}, "invalid scale '0' (use 1, 1.5, 2, 3 or auto)"},
      {{"-platform"}, "option '-platform' needs a value"},
      // The first fault is reported, even when help was asked for after it.
      {{"--bogus", "--help"}, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::Error) << c.error;
    EXPECT_EQ(line.error, c.error);
  }
  // ErrorText puts the program name before the reason and adds the line pointing to --help.
  EXPECT_EQ(ErrorText("tavro", "unknown option '-x'"),
            "tavro: unknown option '-x'\nTry 'tavro --help' for more information.\n");
  // A usage error exits with status 2.
  EXPECT_EQ(kUsageExitStatus, 2);
}

TEST(CommandLine, HelpNamesTheProgramAndEveryOption) {
  const std::string usage = UsageText("tavrovii");
  // rfind from position 0 matches only at the start, so the usage text must begin with this line.
  EXPECT_EQ(usage.rfind("Usage: tavrovii [OPTION]...\n", 0), 0u);
  for (const char* option : {"--scale FACTOR", "--version", "--help"}) EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_EQ(VersionText("TavrovII"), "TavrovII 2.0\n");
}

}  // namespace
}  // namespace tavro::testing
