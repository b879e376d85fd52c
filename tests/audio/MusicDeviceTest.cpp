#include <gtest/gtest.h>

#include <initializer_list>

#include "audio/MusicDevice.h"
#include "tests/support/TestMedia.h"

namespace tavro::testing {
namespace {

using namespace std::chrono_literals;
using Mode = MusicDevice::Mode;

// Records what the device asks of the synthesiser.
struct FakeBackend : MusicBackend {
  std::vector<std::string>* log;
  bool loadFails = false;
  bool ended = false;

  explicit FakeBackend(std::vector<std::string>* log) : log(log) {}
  bool Load(const std::filesystem::path& file) override {
    log->push_back("load " + file.filename().string());
    return !loadFails;
  }
  bool Play() override { return log->push_back("play"), true; }
  void Pause() override { log->push_back("pause"); }
  void Resume() override { log->push_back("resume"); }
  void Close() override { log->push_back("close"); }
  bool Ended() override { return ended; }
};

class MusicDeviceTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::vector<std::string> backendLog;
  FakeBackend* backend = nullptr;
  std::chrono::milliseconds now{1000};
  std::unique_ptr<MusicDevice> device;

  MusicDeviceTest() {
    WriteFile(dir / "Midi1.mid", MidiPiece(3));    // 3000 ms
    WriteFile(dir / "MIDI2.MID", MidiPiece(2));    // found as "Midi2.mid"
    WriteFile(dir / "Midi3.mid", Wave(0.5));       // not MIDI at all
    auto fake = std::make_unique<FakeBackend>(&backendLog);
    backend = fake.get();
    device = std::make_unique<MusicDevice>(dir.path(), std::move(fake), [this] { return now; });
  }

  void Send(std::initializer_list<std::string_view> commands) {
    for (auto command : commands) device->Command(command);
  }
  void OpenAndPlay(const std::string& file) {
    device->FileName(file);
    Send({"Stop", "CLOSE", "Open", "Play"});
  }
};

TEST_F(MusicDeviceTest, PlaysPausesStopsAndResumesKeepingItsPlace) {
  device->FileName("Midi1.mid");
  device->Command("Open");
  EXPECT_EQ(device->CurrentMode(), Mode::Stopped);
  EXPECT_EQ(device->Length(), 3000);
  now += 500ms;
  EXPECT_EQ(device->Position(), 0) << "an open piece does not run before Play";

  device->Command("Play");
  now += 700ms;
  EXPECT_EQ(device->Position(), 700);
  device->Command("pause");
  now += 5s;
  EXPECT_EQ(device->Position(), 700);
  EXPECT_EQ(device->CurrentMode(), Mode::Paused);
  device->Command("play");
  now += 300ms;
  EXPECT_EQ(device->Position(), 1000);
  device->Command("Stop");
  now += 5s;
  EXPECT_EQ(device->Position(), 1000);
  device->Command("Play");  // restoring the window goes on where minimising stopped it
  now += 100ms;
  EXPECT_EQ(device->Position(), 1100);
  device->Command("CLOSE");
  EXPECT_EQ(device->CurrentMode(), Mode::Closed);
  EXPECT_EQ(device->Position(), 0);
  EXPECT_EQ(device->Length(), 0);
  EXPECT_EQ(backendLog, (std::vector<std::string>{"load Midi1.mid", "play", "pause", "resume", "pause", "resume",
                                                  "close"}));
}

TEST_F(MusicDeviceTest, CommandWordsIgnoreLetterCase) {
  device->FileName("midi1.MID");
  for (const char* open : {"Open", "OPEN", "open", " oPeN "}) {
    device->Command("CLOSE");
    device->Command(open);
    EXPECT_EQ(device->CurrentMode(), Mode::Stopped) << open;
  }
  for (auto [command, mode] : {std::pair{"PLAY", Mode::Playing}, {"Pause", Mode::Paused}, {"Play", Mode::Playing},
                               {"pause", Mode::Paused}, {"play", Mode::Playing}, {"STOP", Mode::Stopped},
                               {"close", Mode::Closed}}) {
    device->Command(command);
    EXPECT_EQ(device->CurrentMode(), mode) << command;
  }
}

TEST_F(MusicDeviceTest, FailingCommandsDoNothing) {
  // Nothing open: every command but Open is a no-op, and so are unknown words.
  Send({"Play", "Pause", "Stop", "CLOSE", "Eject", "", "Prev"});
  EXPECT_EQ(device->CurrentMode(), Mode::Closed);
  EXPECT_TRUE(backendLog.empty());

  for (const char* file : {"", "Missing.mid", "Midi3.mid"}) {
    OpenAndPlay(file);
    EXPECT_EQ(device->CurrentMode(), Mode::Closed) << file;
    EXPECT_EQ(device->Position(), 0) << file;
  }
  EXPECT_TRUE(backendLog.empty()) << "a file that is missing or not MIDI never reaches the synthesiser";

  backend->loadFails = true;
  OpenAndPlay("Midi1.mid");
  EXPECT_EQ(device->CurrentMode(), Mode::Closed);
  EXPECT_EQ(device->Length(), 0);
}

TEST_F(MusicDeviceTest, FileNamesMatchWithoutRegardToCase) {
  OpenAndPlay("Midi2.mid");
  EXPECT_EQ(device->CurrentMode(), Mode::Playing);
  EXPECT_EQ(device->Length(), 2000);
  EXPECT_EQ(backendLog.front(), "load MIDI2.MID");
}

TEST_F(MusicDeviceTest, PositionReachesLengthWhenThePieceHasPlayedOut) {
  OpenAndPlay("Midi2.mid");
  now += 1999ms;
  EXPECT_NE(device->Position(), device->Length());
  // The synthesiser's release tail is still sounding, but the piece is over.
  now += 1ms;
  EXPECT_EQ(device->Position(), device->Length());
  EXPECT_EQ(device->CurrentMode(), Mode::Stopped);
  now += 10s;
  EXPECT_EQ(device->Position(), 2000) << "the position never runs past the length";

  device->Command("Play");
  EXPECT_EQ(device->CurrentMode(), Mode::Stopped) << "Play at the end has nothing left to play";
  EXPECT_EQ(backendLog, (std::vector<std::string>{"load MIDI2.MID", "play"}));
}

TEST_F(MusicDeviceTest, SynthesiserFinishingEarlyEndsThePiece) {
  OpenAndPlay("Midi1.mid");
  now += 1s;
  backend->ended = true;
  EXPECT_EQ(device->Position(), device->Length());
}

TEST_F(MusicDeviceTest, ClosedDeviceReportsAnEndedPieceSoTheNextSpawnOpensATune) {
  EXPECT_EQ(device->Position(), device->Length());
}

// The consequences of the command orders that the game's sites send.
TEST_F(MusicDeviceTest, CommandOrdersOfTheGameHaveTheirEffects) {
  // Top Ten Players during a game: "Pause"; the table sends "STOP", "CLOSE";
  // the "Play" after it closes finds nothing open.
  OpenAndPlay("Midi1.mid");
  Send({"Pause", "STOP", "CLOSE", "Play"});
  EXPECT_EQ(device->CurrentMode(), Mode::Closed);

  // Switching the music on right after New Game: an empty file name, so Open fails.
  device->FileName("");
  Send({"Stop", "CLOSE"});
  OpenAndPlay("");
  EXPECT_EQ(device->CurrentMode(), Mode::Closed);

  // The radio button opens the next tune from its beginning, cutting the old one.
  OpenAndPlay("Midi1.mid");
  now += 1s;
  device->FileName("Midi2.mid");
  Send({"STOP", "CLOSE", "OPEN", "PLAY"});
  EXPECT_EQ(device->CurrentMode(), Mode::Playing);
  EXPECT_EQ(device->Position(), 0);
  EXPECT_EQ(device->Length(), 2000);

  // The pause key while the piece is stopped (minimised) or only just opened: it
  // stays stopped, and the "play" after the message box starts it where it was.
  for (const bool played : {true, false}) {
    OpenAndPlay("Midi1.mid");
    now += 400ms;
    if (played) {
      Send({"Stop"});
    } else {
      Send({"Stop", "CLOSE", "Open"});
    }
    Send({"pause"});
    EXPECT_EQ(device->CurrentMode(), Mode::Stopped) << played;
    now += 1s;
    EXPECT_EQ(device->Position(), played ? 400 : 0);
  }

  // The level set-up closes the device and names the next file without opening it.
  Send({"Stop", "CLOSE"});
  device->FileName("Midi1.mid");
  EXPECT_EQ(device->CurrentMode(), Mode::Closed);
  EXPECT_EQ(device->FileName(), "Midi1.mid");
}

TEST_F(MusicDeviceTest, OpenWhileOpenStartsTheNamedFileAfresh) {
  OpenAndPlay("Midi1.mid");
  now += 1s;
  device->FileName("Midi2.mid");
  Send({"Open", "Play"});
  EXPECT_EQ(device->Length(), 2000);
  EXPECT_EQ(device->Position(), 0);
  EXPECT_EQ(backendLog, (std::vector<std::string>{"load Midi1.mid", "play", "close", "load MIDI2.MID", "play"}));
}

}  // namespace
}  // namespace tavro::testing
