#include "games/TopTen.h"

#include <optional>
#include <string>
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
  if (engine_.session().GameInProgress == 1) host_.MusicCommand("Pause");
  engine_.Halt();
  engine_.SetCursor(Cursor::Hourglass);
  host_.ShowForm(Form::TopTen);
  engine_.SetCursor(Cursor::Default);
  if (engine_.session().GameInProgress == 1) host_.MusicCommand("Play");
  engine_.Resume();
}

void TopTen::Open() {
  show_ = TopTenView{};
  if (engine_.session().Theme >= 1 && engine_.session().Theme <= kThemeCount) {
    show_.TableFile = engine_.volume().Theme(engine_.session().Theme).topTenFile;
    show_.Caption = engine_.volume().Theme(engine_.session().Theme).topTenCaption;
  }
  if (engine_.session().SoundsOn == 1) host_.PlayCue(cue::kTopTen, CueMode::Async);

  // Read, and after a game that scored, update and rewrite the table.
  const int entryLevel = engine_.session().Level;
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
      engine_.SetCursor(Cursor::Default);
    }
  }
  if (engine_.session().Score != 0 && engine_.session().GameOverState != 0 && readable) {
    const int place = TopTenPlace(table, engine_.session().Score);
    std::optional<std::string> name;
    if (place <= kTopTenPlaces) {
      // Whoever earns a place names it, even in a table that is out of order.
      host_.ShowForm(Form::AskName);
      name = engine_.session().PlayerName;
      InsertTopTen(table, place, *name, engine_.session().Score, entryLevel);
    }
    // Another copy of the game may have written the table while the name was
    // typed: the entry goes into the table as it is now.
    const TopTenUpdate update = UpdateTopTenFile(
        file, shippedDirectory_.empty() ? std::filesystem::path() : FindShipped(shippedDirectory_, show_.TableFile),
        name, engine_.session().Score, entryLevel);
    if (update.written) table = update.table;
    else host_.MessageBox(msg::kTopTenUnsaved, msg::kFileErrorTitle, Buttons::Ok, Icon::Exclamation);
    engine_.SetCursor(Cursor::Default);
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
  engine_.SetPlayerName(*name);
  engine_.SetCursor(Cursor::Hourglass);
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
  if (engine_.session().SoundsOn == 1) host_.PlayCue(cue::kClick, CueMode::Async);
  engine_.SetCursor(Cursor::Hourglass);
  // After a game over this is the game's end; opened from the menu, nothing more.
  engine_.EndGame();
}

}  // namespace tavro
