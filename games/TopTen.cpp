#include "games/TopTen.h"

#include <system_error>

#include "base/Files.h"
#include "engine/Format.h"
#include "engine/MediaFiles.h"
#include "engine/Texts.h"

namespace tavro {

namespace {

constexpr double kFlashWait = 0.1;
constexpr int kFlashes = 10;

}  // namespace

void TopTen::Command() {
  if (engine_.GameInProgress == 1) {
    host_.MusicCommand("Pause");
    engine_.StopPlayTimers();
  }
  engine_.MousePointer = Cursor::Hourglass;
  host_.ShowForm(Form::TopTen);
  engine_.MousePointer = Cursor::Default;
  if (engine_.GameInProgress == 1) {
    host_.MusicCommand("Play");
    engine_.StartPlayTimers();
  }
}

void TopTen::Open() {
  show_ = TopTenView{};
  if (engine_.Theme >= 1 && engine_.Theme <= kThemeCount) {
    show_.TableFile = engine_.volume().Theme(engine_.Theme).topTenFile;
    show_.Caption = engine_.volume().Theme(engine_.Theme).topTenCaption;
  }
  if (engine_.SoundsOn == 1) host_.PlayCue(cue::kTopTen, CueMode::Async);

  // Read, and after a game that scored, update and rewrite the table.
  const int entryLevel = engine_.Level;
  const auto file = FindNoCase(tableDirectory_, show_.TableFile);
  auto& table = show_.Entries;
  bool readable = !show_.TableFile.empty();
  if (readable) {
    // Until the player has a table of their own, the shipped one is shown.
    std::error_code error;
    const bool own = shippedDirectory_.empty() || std::filesystem::exists(file, error);
    const TopTenFile read = ReadTopTenFile(own ? file : FindShipped(shippedDirectory_, show_.TableFile));
    table = read.table;
    // A table that is there but cannot be read is left alone: rewriting it would
    // keep only the new entry.
    if (read.state == FileState::Unreadable) {
      readable = false;
      host_.MessageBox(msg::kTopTenUnreadable, msg::kFileErrorTitle, Buttons::Ok, Icon::Exclamation);
      engine_.MousePointer = Cursor::Default;
    }
  }
  if (engine_.Score != 0 && engine_.GameOverState != 0 && readable) {
    const int place = TopTenPlace(table, engine_.Score);
    if (place <= kTopTenPlaces) {
      // Whoever earns a place names it, even in a table that is out of order.
      host_.ShowForm(Form::AskName);
      InsertTopTen(table, place, engine_.PlayerName, engine_.Score, entryLevel);
    }
    if (!WriteTopTen(file, table))
      host_.MessageBox(msg::kTopTenUnsaved, msg::kFileErrorTitle, Buttons::Ok, Icon::Exclamation);
    engine_.MousePointer = Cursor::Default;
  }

  show_.Names = TopTenPlaceLine(1, table[0].name);
  show_.NamesFlash = false;
  show_.Slot = FormatGrouped(ScoreValue(table[0].score));
  host_.Refresh();
  show_.ShownEntry = 0;
  host_.MusicCommand("STOP");
  host_.MusicCommand("CLOSE");
}

bool TopTen::SubmitName(std::string_view typed) {
  auto name = TopTenName(typed);
  if (!name) return false;
  engine_.PlayerName = *name;
  engine_.MousePointer = Cursor::Hourglass;
  return true;
}

void TopTen::NameTimerTick() {
  auto& show = show_;
  const int entry = show.ShownEntry + 1;
  show.Names = TopTenPlaceLine(entry, show.Entries[entry - 1].name);
  show.NamesFlash = false;
  if (show.ShownEntry == 0) {
    for (int i = 0; i < kFlashes; ++i) {
      show.NamesFlash = true;
      host_.Refresh();
      host_.Wait(kFlashWait);
      show.NamesFlash = false;
      host_.Refresh();
      host_.Wait(kFlashWait);
    }
  }
  show.Slot = FormatGrouped(ScoreValue(show.Entries[entry - 1].score));
  host_.Refresh();
  show.ShownEntry = (show.ShownEntry + 1) % kTopTenPlaces;
}

void TopTen::Close() {
  if (engine_.SoundsOn == 1) host_.PlayCue(cue::kClick, CueMode::Async);
  engine_.MousePointer = Cursor::Hourglass;
  if (engine_.GameOverState != 1) return;

  engine_.GameHalted = 1;
  engine_.Command3D1Visible = false;
  engine_.Command3D2Visible = false;
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  engine_.StopPlayTimers();
  engine_.GoButtonVisible = false;
  engine_.MenuAt(MenuItem::Save).enabled = false;
  engine_.GameOverState = 0;
  engine_.GameScreenVisible = false;
  engine_.StatPanVisible = false;
  engine_.GameInProgress = 0;
  engine_.Score = 0;
  engine_.Level = 0;
  engine_.LevelWords[0] = 0;
  engine_.Background = files::kTitle;
  if (engine_.SoundsOn == 1) host_.PlayCue(cue::kTitle, CueMode::Async);
  engine_.MenuAt(MenuItem::TopTen).enabled = false;
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  engine_.KeyPreview = false;
}

}  // namespace tavro
