#pragma once
// The words: the word table of every theme and level, the count of words per
// level with the count done so far, and each level's letter range.

#include <array>
#include <cstdint>
#include <string>

#include "content/VolumeContent.h"

namespace tavro {

// WordList(slot, level, theme), all 1-based; slots 1 to 6.
class WordTable {
 public:
  std::string& operator()(int slot, int level, int theme) { return words_.at(slot).at(level).at(theme); }
  const std::string& operator()(int slot, int level, int theme) const {
    return words_.at(slot).at(level).at(theme);
  }

 private:
  std::array<std::array<std::array<std::string, kThemeCount + 1>, kLevelCount + 1>, kWordSlots + 1> words_;
};

struct Words {
  WordTable WordList;
  std::array<std::int16_t, 11> LevelWords{};  // [0] words done, [1..10] words per level
  std::array<std::int16_t, 11> LetterLow{};   // per level 1..10
  std::array<std::int16_t, 11> LetterHigh{};  // per level 1..10

  // Every word of the level spelled.
  bool AllSpelled(int level) const { return LevelWords[0] == LevelWords[static_cast<std::size_t>(level)]; }
};

}  // namespace tavro
