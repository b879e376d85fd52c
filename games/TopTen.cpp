// The top-ten form's game side: opening with the table update and name entry,
// the name display, the Top Ten Players command and the wind-up of a game.

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/MediaFiles.h"
#include "base/Files.h"

namespace tavro {

namespace {

constexpr double kFlashWait = 0.1;
constexpr int kFlashes = 10;

}  // namespace

void Engine::TopTenCommand() {
  if (GameInProgress == 1) {
    host_.MusicCommand("Pause");
    StopPlayTimers();
  }
  MousePointer = Cursor::Hourglass;
  host_.ShowForm(Form::TopTen);
  MousePointer = Cursor::Default;
  if (GameInProgress == 1) {
    host_.MusicCommand("Play");
    StartPlayTimers();
  }
}

void Engine::OpenTopTen() {
  TopTenShow = TopTenView{};
  if (Theme >= 1 && Theme <= kThemeCount) {
    TopTenShow.TableFile = volume_.Theme(Theme).topTenFile;
    TopTenShow.Caption = volume_.Theme(Theme).topTenCaption;
  }
  if (SoundsOn == 1) host_.PlayCue(cue::kTopTen, CueMode::Async);

  // Read, and after a game that scored, update and rewrite the table.
  const int entryLevel = Level;
  const auto file = FindNoCase(TableDirectory, TopTenShow.TableFile);
  auto& table = TopTenShow.Entries;
  if (!TopTenShow.TableFile.empty()) table = ReadTopTen(file);
  if (Score != 0 && GameOverState != 0 && !TopTenShow.TableFile.empty()) {
    const int place = TopTenPlace(table, Score);
    if (place <= kTopTenPlaces) {
      // Whoever earns a place names it, even in a table that is out of order.
      host_.ShowForm(Form::AskName);
      InsertTopTen(table, place, PlayerName, Score, entryLevel);
    }
    if (!WriteTopTen(file, table))
      host_.MessageBox("The top ten table could not be saved.", "File Error", Buttons::Ok, Icon::Exclamation);
    MousePointer = Cursor::Default;
  }

  TopTenShow.Names = TopTenPlaceLine(1, table[0].name);
  TopTenShow.NamesFlash = false;
  TopTenShow.Slot = FormatGrouped(ScoreValue(table[0].score));
  host_.Refresh();
  TopTenShow.ShownEntry = 0;
  host_.MusicCommand("STOP");
  host_.MusicCommand("CLOSE");
}

bool Engine::SubmitName(std::string_view typed) {
  auto name = TopTenName(typed);
  if (!name) return false;
  PlayerName = *name;
  MousePointer = Cursor::Hourglass;
  return true;
}

void Engine::NameTimerTick() {
  auto& show = TopTenShow;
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

void Engine::CloseTopTen() {
  if (SoundsOn == 1) host_.PlayCue(cue::kClick, CueMode::Async);
  MousePointer = Cursor::Hourglass;
  if (GameOverState != 1) return;

  GameHalted = 1;
  Command3D1Visible = false;
  Command3D2Visible = false;
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  StopPlayTimers();
  GoButtonVisible = false;
  MenuAt(MenuItem::Save).enabled = false;
  GameOverState = 0;
  GameScreenVisible = false;
  StatPanVisible = false;
  GameInProgress = 0;
  Score = 0;
  Level = 0;
  LevelWords[0] = 0;
  Background = files::kTitle;
  if (SoundsOn == 1) host_.PlayCue(cue::kTitle, CueMode::Async);
  MenuAt(MenuItem::TopTen).enabled = false;
  host_.MusicCommand("Stop");
  host_.MusicCommand("CLOSE");
  KeyPreview = false;
}

}  // namespace tavro
