// Loading the volume's word tables; every load also empties the well.

#include "engine/Engine.h"

namespace tavro {

void Engine::LoadWordTable() {
  for (int row = 1; row <= kRows; ++row) well_.Board[row] = std::string(kColumns, ' ');
  for (int level = 1; level <= kLevelCount; ++level)
    words_.LevelWords[level] = static_cast<std::int16_t>(kLevelWordCounts[level - 1]);
  for (int theme = 1; theme <= kThemeCount; ++theme)
    for (int level = 1; level <= kLevelCount; ++level)
      for (int slot = 1; slot <= kWordSlots; ++slot)
        words_.WordList(slot, level, theme) = std::string(volume_.Theme(theme).words[level - 1][slot - 1]);
}

}  // namespace tavro
