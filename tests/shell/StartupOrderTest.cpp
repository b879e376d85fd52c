// The start-up order on a recording shell: windows, timer, settings read, cues
// and waits in their order, the display check, the sizes by screen and layout.

#include <gtest/gtest.h>

#include "content/VolumeContent.h"
#include "engine/Engine.h"
#include "shell/StartupOrder.h"
#include "tests/support/FakeHost.h"

namespace tavro::testing {
namespace {

using Lines = std::vector<std::string>;

// Formats a size in the same "W x H" form that ScreenSizeText returns, so logged sizes read like
// screen sizes.
std::string SizeText(TwipsSize size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// Writes every window step into the host's log, so one log shows the whole order.
class RecordingShell : public StartupShell {
 public:
  // Program declares host and engine before the shell, so both references point at objects that
  // are already constructed.
  RecordingShell(FakeHost& host, Engine& engine) : host_(host), engine_(engine) {}

  // These public fields are the answers the shell gives; a case sets them after building a Program
  // and before Begin. The default 1 << 24 is well above the 256 threshold, so start-up goes ahead.
  long colours = 1L << 24;
  // With the default screen of "1024 x 768", a width of 2850 gives a start-up size of 2500 x 1500
  // and an intro size of 9697 x 7320.
  int outerWidth = 2850;
  std::string screen = "1024 x 768";
  Settings settings{1, 1};
  bool soundDevice = true;

  long DisplayColours() override { return colours; }
  int StartupOuterWidth() override { return outerWidth; }
  std::string ScreenSizeText() override { return screen; }
  void MakeProgramDirectoryCurrent() override { Log("directory current"); }
  void StartTimer(int milliseconds) override { Log("timer " + std::to_string(milliseconds)); }
  void StopTimer() override { Log("timer off"); }
  void SizeStartup(TwipsSize size) override { Log("startup size " + SizeText(size)); }
  void StartupText(const std::string& lines) override { Log("startup text " + lines); }
  void ShowStartup() override { Log("show startup"); }
  void CloseStartup() override { Log("close startup"); }
  void OpenIntro() override { Log("open intro"); }
  // Logs before returning, so the log shows where the settings are read: after "open intro" and
  // before "create main window".
  Settings ReadSettings() override {
    Log("settings read");
    return settings;
  }
  void CreateMainWindow() override { Log("create main window"); }
  void SizeIntro(TwipsSize size) override { Log("intro size " + SizeText(size)); }
  // Logging the question places the device check after "close startup" and before the intro
  // picture.
  bool SoundDevicePresent() override {
    Log("sound device?");
    return soundDevice;
  }
  void IntroPicture(std::string_view file) override { Log("intro picture " + std::string(file)); }
  void ShowIntro() override { Log("show intro"); }
  // The main window's first showing plays its title sound.
  void ShowMainWindow() override {
    // Logging happens before WindowFirstShown, so "show main window" comes ahead of the title cue
    // in the log.
    Log("show main window on " + engine_.model().Background);
    engine_.WindowFirstShown();
  }
  void CloseIntro() override { Log("close intro"); }

 private:
  // Shell steps share the host's log with the host's own cue and wait entries, so a single vector
  // holds the interleaved order.
  void Log(std::string line) { host_.log.push_back(std::move(line)); }
  FakeHost& host_;
  Engine& engine_;
};

// One program about to start, its log empty.
struct Program {
  // Members are built in declaration order: host, then engine (from host and the volume), then
  // shell and order, which take references to the earlier members.
  FakeHost host;
  Engine engine;
  RecordingShell shell{host, engine};
  StartupOrder order{engine, host, shell};

  // Turning logRefreshes off and clearing the log leaves only what Begin and Tick write, not
  // anything logged while the engine was built.
  explicit Program(const VolumeContent& volume = Volume1()) : engine(host, volume) {
    host.logRefreshes = false;
    host.ClearLog();
  }
};

// Combines gtest's Test with a default Program, so TEST_F bodies use host, engine, shell and order
// directly. Cases that need other answers build their own local Program.
struct StartupFixture : ::testing::Test, Program {

  // Begin, the start-up window's tick and the intro's tick.
  void RunAll() {
    // An ASSERT in a void helper returns from RunAll only, so the test itself keeps running.
    ASSERT_TRUE(order.Begin());
    order.Tick();
    order.Tick();
  }
};

TEST_F(StartupFixture, WindowsCuesWaitsAndSettingsInOrder) {
  // The same for every settings case: settings are read before the intro is sized and before the
  // device check.
  const Lines begin = {
      "directory current",
      "startup size 2500 x 1500",
      "startup text Launching TAVRO\nCommercial Version 2.0\nInternational Edition\nCopyright \u00A9 1997\nPellimar Software",
      "show startup",
      "timer 250",
      "timer off",
      "open intro",
      "settings read",
      "create main window",
      "intro size 9697 x 7320",
      "close startup",
      "sound device?",
      "intro picture Logo.dat",
      "timer 1",
      "show intro",
  };
  // With soundsOn 1, the intro tick logs both cues. With soundsOn 0, only the wait, the main
  // window and the close remain, whatever musicOn says.
  const struct {
    Settings settings;
    Lines introTick;
  } cases[] = {
      {{1, 1}, {"cue pellimar.wav sync", "wait 4", "timer off", "show main window on title.bmp", "cue Title.wav async",
                "close intro"}},
      {{0, 1}, {"wait 4", "timer off", "show main window on title.bmp", "close intro"}},
      {{0, 0}, {"wait 4", "timer off", "show main window on title.bmp", "close intro"}},
  };
  for (const auto& c : cases) {
    Program program;
    auto& [host, engine, shell, order] = program;
    shell.settings = c.settings;
    ASSERT_TRUE(order.Begin());
    order.Tick();
    // Streaming soundsOn labels a failure with its case.
    EXPECT_EQ(host.log, begin) << c.settings.soundsOn;
    EXPECT_EQ(engine.session().SoundsOn, c.settings.soundsOn);
    EXPECT_EQ(engine.session().MusicOn, c.settings.musicOn);
    EXPECT_TRUE(engine.model().MenuAt(MenuItem::Sounds).checked == (c.settings.soundsOn == 1));

    host.ClearLog();
    order.Tick();
    EXPECT_EQ(host.log, c.introTick) << c.settings.soundsOn;
    EXPECT_EQ(order.stage(), StartupOrder::Stage::Done);
    // The host clock ends at 4.0, which matches the logged "wait 4".
    EXPECT_EQ(host.clock, 4.0);
  }
}

TEST_F(StartupFixture, VolumeTwoLaunchesUnderItsOwnName) {
  Program program(Volume2());
  // StartupLines is checked without calling Begin; only the title differs from the first volume's.
  EXPECT_EQ(program.order.StartupLines(),
            "Launching TAVRO: Vol. II\nCommercial Version 2.0\nInternational Edition\nCopyright \u00A9 1997\nPellimar Software");
}

TEST_F(StartupFixture, FewerThan256ColoursEndBeforeAnyWindow) {
  const struct {
    long colours;
    bool starts;
  } cases[] = {{2, false}, {16, false}, {255, false}, {256, true}, {1L << 16, true}, {1L << 24, true}};
  for (const auto& c : cases) {
    Program program;
    auto& [host, engine, shell, order] = program;
    shell.colours = c.colours;
    EXPECT_EQ(order.Begin(), c.starts) << c.colours;
    if (c.starts) {
      EXPECT_EQ(host.Lines({"message"}), Lines{}) << c.colours;
      continue;
    }
    // A refusal logs only the directory step and the message, with no window step before them.
    EXPECT_EQ(host.log, (Lines{"directory current",
                               "message TAVRO: TAVRO needs a video driver which displays 256 colors."}))
        << c.colours;
    // Ticks after a failed Begin add nothing, so the log stays at two entries.
    order.Tick();
    order.Tick();
    EXPECT_EQ(host.log.size(), 2u) << "a window opened after the refusal";
  }
}

TEST_F(StartupFixture, SizesFollowTheScreenAndTheStartupWidth) {
  const struct {
    const char* screen;
    int outerWidth;
    const char* startupSize;
    Lines introSizing;
  } cases[] = {
      {"1024 x 768", 2850, "startup size 2500 x 1500", {"intro size 9697 x 7320"}},
      {"800 x 600", 2850, "startup size 2850 x 1470", {"intro size 9697 x 7320"}},
      {"1280 x 1024", 2850, "startup size 2850 x 1470", {"intro size 9697 x 7320"}},
      {"800 x 600", 2928, "startup size 2520 x 1520", {"events", "intro size 7755 x 5873"}},
      {"1024 x 768", 2928, "startup size 2500 x 1500", {"events", "intro size 7755 x 5873"}},
      {"640 x 480", 2928, "startup size 2850 x 1470", {"events", "intro size 7755 x 5873"}},
  };
  for (const auto& c : cases) {
    Program program;
    auto& [host, engine, shell, order] = program;
    shell.screen = c.screen;
    shell.outerWidth = c.outerWidth;
    ASSERT_TRUE(order.Begin());
    order.Tick();
    // The session's StartupWidth records the shell's outer width.
    EXPECT_EQ(engine.session().StartupWidth, c.outerWidth);
    EXPECT_EQ(host.Lines({"startup size"}), Lines{c.startupSize}) << c.screen << " " << c.outerWidth;
    EXPECT_EQ(host.Lines({"intro size", "events"}), c.introSizing) << c.screen << " " << c.outerWidth;
  }
}

// Both cues are still logged and SoundsOn stays 1, so the cues follow the flag, not the device.
// Only the menu and the radio show its absence.
TEST_F(StartupFixture, NoSoundDeviceGreysTheOptionsButKeepsTheFlags) {
  shell.soundDevice = false;
  RunAll();
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Sounds).enabled);
  EXPECT_FALSE(engine.model().MenuAt(MenuItem::Music).checked);
  EXPECT_TRUE(engine.model().RadioGreyed);
  EXPECT_EQ(engine.session().SoundsOn, 1);
  EXPECT_EQ(host.Lines({"cue"}), (Lines{"cue pellimar.wav sync", "cue Title.wav async"}));
}

TEST_F(StartupFixture, StartupWindowClosesOnceAndLaterTicksDoNothing) {
  RunAll();
  // An extra IntroResized and Tick after Done must not close the start-up window or show the main
  // window a second time.
  order.IntroResized();
  order.Tick();
  EXPECT_EQ(host.Lines({"close startup"}).size(), 1u);
  EXPECT_EQ(host.Lines({"show main window"}).size(), 1u);
}

}  // namespace
}  // namespace tavro::testing
