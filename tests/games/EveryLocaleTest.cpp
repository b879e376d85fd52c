// The game reads the same in every locale: the program's toolkit switches the C
// library to the player's locale, and a Turkish one upper-cases "i" differently.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/VolumeContent.h"
#include "games/CheatCodes.h"
#include "games/NewGame.h"
#include "tests/support/FakeHost.h"
#include "tests/support/EngineTestAccess.h"
#include "tests/support/Locales.h"

namespace tavro::testing {
namespace {

// What a player meets of the game's own text in one locale.
struct Seen {
  std::string caption;
  std::vector<std::string> activeWords;  // every word of every level, as the game spells it
  std::vector<int> letterRange;          // each level's lowest and highest tile drawn
  std::string cityWord;  // the first level's active word
  std::string wellAfterSearch;
  int cheatTyped = 0, superCheatTyped = 0;

  bool operator==(const Seen&) const = default;
};

Seen PlayInCurrentLocale(const VolumeContent& volume) {
  Seen seen;
  FakeHost host;
  Engine engine(host, volume);
  engine.Reset();
  engine.ApplySettings(0, 0);
  NewGame newGame(engine, host);
  CheatCodes cheats(engine, host);
  constexpr int kCity = 2;
  host.onForm = [&](Form form) {
    if (form != Form::Levels) return;
    newGame.ThemeCaption(kCity);
    newGame.PresentTheme(kCity);
    newGame.ThemeChosen(kCity);
  };
  newGame.Run();
  seen.caption = Arrange(engine).model().Caption;

  for (int theme = 1; theme <= kThemeCount; ++theme)
    for (int level = 1; level <= kLevelCount; ++level)
      for (int slot = 1; slot <= kWordSlots; ++slot) {
        if (Arrange(engine).words().WordList(slot, level, theme).empty()) continue;
        Arrange(engine).session().Theme = static_cast<std::int16_t>(theme);
        Arrange(engine).session().Level = static_cast<std::int16_t>(level);
        Arrange(engine).words().LevelWords[0] = static_cast<std::int16_t>(slot - 1);
        engine.SetActiveWord();
        seen.activeWords.push_back(Arrange(engine).model().LabWordList);
        seen.letterRange.push_back(Arrange(engine).words().LetterLow[level]);
        seen.letterRange.push_back(Arrange(engine).words().LetterHigh[level]);
      }

  // The City's first level: its first word lying in the well's bottom row.
  Arrange(engine).session().Theme = kCity;
  Arrange(engine).session().Level = 1;
  engine.SetUpLevel();
  engine.PressGo();
  Arrange(engine).session().GravityOn = 0;
  seen.cityWord = Arrange(engine).model().LabWordList;
  const std::string& word = engine.model().LabWordList;
  Arrange(engine).well().Board[kRows] = "   " + word + std::string(kColumns - 3 - word.size(), ' ');
  engine.SearchRows();
  seen.wellAfterSearch = Arrange(engine).well().Board[kRows];

  // Codes typed in small letters, the skip code with an "i" in it.
  host.inputs = {std::string(code::kSuperCheat)};
  for (char& c : host.inputs.front()) c = static_cast<char>(c - 'A' + 'a');
  cheats.EnterSuperCheatCode();
  seen.superCheatTyped = Arrange(engine).session().SuperCheat;
  host.inputs = {"qkvskip"};
  cheats.EnterCheatCode();
  seen.cheatTyped = Arrange(engine).session().CheatUsed;
  return seen;
}

TEST(EveryLocale, WordsCaptionsAndCheatCodesReadAsInTheCLocale) {
  CLocaleAfterwards restore;
  for (const VolumeContent* volume : {&Volume1(), &Volume2()}) {
    ASSERT_TRUE(UseLocale("C"));
    const Seen plain = PlayInCurrentLocale(*volume);
    ASSERT_TRUE(UseLocale("tr_TR.UTF-8")) << "localedef (Debian's locales) could not make tr_TR.UTF-8";
    const Seen turkish = PlayInCurrentLocale(*volume);

    if (volume == &Volume1()) {
      EXPECT_EQ(plain.caption, "TAVRO - CITY");
      EXPECT_EQ(plain.cityWord, "TAXI");
    }
    for (const std::string& word : plain.activeWords)
      EXPECT_EQ(word.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << word;
    EXPECT_EQ(plain.wellAfterSearch, std::string(kColumns, ' ')) << "the word was found and removed";
    EXPECT_EQ(plain.cheatTyped, 1) << "the skip code was taken";
    EXPECT_EQ(plain.superCheatTyped, 1);

    EXPECT_EQ(turkish.caption, plain.caption);
    EXPECT_EQ(turkish.cityWord, plain.cityWord);
    EXPECT_EQ(turkish.activeWords, plain.activeWords);
    EXPECT_EQ(turkish.letterRange, plain.letterRange) << "the tiles drawn for each level";
    EXPECT_EQ(turkish.wellAfterSearch, plain.wellAfterSearch);
    EXPECT_EQ(turkish.cheatTyped, plain.cheatTyped);
    EXPECT_EQ(turkish.superCheatTyped, plain.superCheatTyped);
  }
}

}  // namespace
}  // namespace tavro::testing
