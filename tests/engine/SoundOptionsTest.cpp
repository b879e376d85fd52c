/*
 * Tests how the engine applies, toggles and saves the sound-effect and music options. A FakeHost
 * records cues, music commands, settings writes and messages as log lines. Each test drives an
 * Engine call and then checks three things: the session flags, the menu model's check and enabled
 * marks, and the filtered host log. Settings writes appear as "settings <sounds>,<music>,0",
 * carrying both flags on every write. The fixture builds the engine on the host and the Volume1
 * content.
 */
#include <gtest/gtest.h>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "tests/support/FakeHost.h"

namespace tavro::testing {
namespace {

using Lines = std::vector<std::string>;

class SoundOptionsTest : public ::testing::Test {
 protected:
  FakeHost host;
  // Members are initialised in declaration order, so the host already exists when the engine is
  // handed a reference to it; declaring the engine first would pass an unbuilt host.
  Engine engine{host, Volume1()};

  // Keeps refresh lines out of the log so the expected command sequences stay short.
  SoundOptionsTest() { host.logRefreshes = false; }
  // Keeps only the log lines that begin with one of these prefixes, so messages, waits and timers
  // do not disturb the comparisons.
  Lines Sent() const { return host.Lines({"cue ", "music ", "settings "}); }
  bool Checked(MenuItem item) const { return engine.model().MenuAt(item).checked; }
  bool Enabled(MenuItem item) const { return engine.model().MenuAt(item).enabled; }
};

TEST_F(SoundOptionsTest, SettingsSetTheFlagsAndTheirCheckMarks) {
  host.ClearLog();
  // The four pairs switch each flag on and off independently, so a check mark wired to the wrong
  // flag fails in the {0,1} or {1,0} case.
  for (auto [sounds, music] : {std::pair{1, 1}, {0, 1}, {1, 0}, {0, 0}}) {
    engine.ApplySettings(sounds, music);
    EXPECT_EQ(engine.session().SoundsOn, sounds);
    EXPECT_EQ(engine.session().MusicOn, music);
    EXPECT_EQ(Checked(MenuItem::Sounds), sounds == 1);
    EXPECT_EQ(Checked(MenuItem::Music), music == 1);
  }
  // Applying settings only reads them: no settings line is written back and nothing is cued or
  // played.
  EXPECT_TRUE(host.log.empty()) << "reading the settings writes and plays nothing";
}

TEST_F(SoundOptionsTest, NoSoundDeviceGreysBothItemsAndTheRadioButKeepsTheFlags) {
  engine.ApplySettings(1, 1);
  // Losing the device clears and disables both menu items but leaves the session flags at 1, so
  // the stored choices survive.
  engine.NoSoundDevice();
  for (MenuItem item : {MenuItem::Sounds, MenuItem::Music}) {
    EXPECT_FALSE(Checked(item));
    EXPECT_FALSE(Enabled(item));
  }
  EXPECT_TRUE(engine.model().RadioGreyed);
  EXPECT_EQ(engine.session().SoundsOn, 1);
  EXPECT_EQ(engine.session().MusicOn, 1);
}

TEST_F(SoundOptionsTest, SoundsToggleRewritesBothFlagsAndStopsNothing) {
  engine.ApplySettings(1, 1);
  engine.ToggleSounds();
  EXPECT_EQ(engine.session().SoundsOn, 0);
  EXPECT_FALSE(Checked(MenuItem::Sounds));
  engine.ToggleSounds();
  EXPECT_TRUE(Checked(MenuItem::Sounds));
  // Each sounds toggle writes both flags, and no music line appears, so switching effects off
  // leaves a playing tune alone.
  EXPECT_EQ(Sent(), (Lines{"settings 0,1,0", "settings 1,1,0"}));
}

TEST_F(SoundOptionsTest, FailedSettingsWriteIsToldOnceAndTheNewChoiceHolds) {
  engine.ApplySettings(1, 1);
  // A current tune file is set so the music toggle has something to stop.
  Arrange(engine).music().MusicFile = "Midi4.mid";
  host.settingsWritable = false;
  engine.ToggleSounds();
  engine.ToggleMusic();
  engine.ToggleSounds();
  // All three writes fail, yet only one error message appears, right after the first; every toggle
  // still writes its own line and updates the session.
  EXPECT_EQ(host.Lines({"settings", "message", "music"}),
            (Lines{"settings 0,1,0", "message File Error: The settings could not be saved.", "settings 0,0,0",
                   "music Stop", "music CLOSE", "settings 1,0,0"}));
  EXPECT_EQ(engine.session().SoundsOn, 1);
  EXPECT_EQ(engine.session().MusicOn, 0);
  EXPECT_FALSE(Checked(MenuItem::Music));

  // Once a write has gone through, a later failure is told again.
  host.settingsWritable = true;
  engine.ToggleSounds();
  host.settingsWritable = false;
  // The log is cleared after the successful write so that only the next failure's message is
  // counted.
  host.ClearLog();
  engine.ToggleSounds();
  EXPECT_EQ(host.Lines({"message"}), (Lines{"message File Error: The settings could not be saved."}));
}

TEST_F(SoundOptionsTest, MusicToggleStopsOrRestartsTheCurrentTune) {
  engine.ApplySettings(0, 1);
  Arrange(engine).music().MusicFile = "Midi4.mid";
  engine.ToggleMusic();
  EXPECT_FALSE(Checked(MenuItem::Music));
  // Turning music off saves the settings first, then stops and closes the current tune.
  EXPECT_EQ(Sent(), (Lines{"settings 0,0,0", "music Stop", "music CLOSE"}));
  host.ClearLog();
  engine.ToggleMusic();
  EXPECT_TRUE(Checked(MenuItem::Music));
  // Turning music back on names the same file, then stops and closes before opening and playing,
  // so the restart works whether or not a tune was open.
  EXPECT_EQ(Sent(), (Lines{"settings 0,1,0", "music file Midi4.mid", "music Stop", "music CLOSE", "music Open",
                           "music Play"}));
  EXPECT_EQ(engine.music().MusicFile, "Midi4.mid") << "the toggle does not change the tune";
}

TEST_F(SoundOptionsTest, RadioButtonStepsThroughTunesOneToSeven) {
  engine.ApplySettings(1, 1);
  Arrange(engine).music().MusicTrack = 5;
  engine.RadioButtonClick();
  engine.RadioButtonClick();
  engine.RadioButtonClick();
  // From track 5 the three clicks go 6, 7 and then wrap to 1, matching Midi6, Midi7 and Midi1
  // below.
  EXPECT_EQ(engine.music().MusicTrack, 1);
  // One click with sounds on cues the radio asynchronously, then names the file and runs an
  // upper-case STOP, CLOSE, OPEN, PLAY cycle.
  const Lines one = {"cue Radio.wav async", "music STOP", "music CLOSE", "music OPEN", "music PLAY"};
  Lines expected;
  for (const char* file : {"Midi6.mid", "Midi7.mid", "Midi1.mid"}) {
    expected.push_back(one[0]);
    expected.push_back(std::string("music file ") + file);
    expected.insert(expected.end(), one.begin() + 1, one.end());
  }
  EXPECT_EQ(Sent(), expected);
}

TEST_F(SoundOptionsTest, RadioButtonWithSoundsOffChangesTuneSilentlyAndWithMusicOffDoesNothing) {
  engine.ApplySettings(0, 1);
  Arrange(engine).music().MusicTrack = 2;
  // With effects off the radio cue is skipped, but the tune still advances from 2 to 3 and plays
  // Midi3.
  engine.RadioButtonClick();
  EXPECT_EQ(Sent(), (Lines{"music file Midi3.mid", "music STOP", "music CLOSE", "music OPEN", "music PLAY"}));
  host.ClearLog();
  engine.ApplySettings(1, 0);
  engine.RadioButtonClick();
  // With music off the click does nothing at all: the log stays empty and the track stays at 3.
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(engine.music().MusicTrack, 3);
}

}  // namespace
}  // namespace tavro::testing
