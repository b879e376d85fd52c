#pragma once
// The top-ten table's game side: the Top Ten Players command, the form's opening
// with the table update and name entry, the name display with the first place's
// flash, and the wind-up of a game when the form closes.

#include <filesystem>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "games/TopTenTable.h"

namespace tavro {

class TopTen {
 public:
  // The tables live in `tableDirectory`: the program's directory.
  TopTen(Engine& engine, Host& host, std::filesystem::path tableDirectory)
      : engine_(engine), host_(host), tableDirectory_(std::move(tableDirectory)) {}

  // What the top-ten form shows; filled afresh each time it opens.
  const TopTenView& Show() const { return show_; }
  const std::filesystem::path& TableDirectory() const { return tableDirectory_; }

  // The Top Ten Players command: the table is only shown, play resumes afterwards.
  void Command();
  // The form's opening: its file and caption, the table read (and updated after a
  // game with points, asking the name), the first place shown.
  void Open();
  // The name form's OK: false when the name is refused ("" or " ").
  bool SubmitName(std::string_view typed);
  // Every 2.5 s: the next place, flashing the first.
  void NameTimerTick();
  // The form's close button; after a game or theme it winds the game up.
  void Close();

 private:
  Engine& engine_;
  Host& host_;
  std::filesystem::path tableDirectory_;
  TopTenView show_;
};

}  // namespace tavro
