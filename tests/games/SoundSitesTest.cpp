// Every sound cue and music command the game sends, at its moment and in its
// order, from a game played through the engine on the recording host.

#include <gtest/gtest.h>

#include <functional>

#include "content/VolumeContent.h"
#include "tests/support/EngineTestAccess.h"
#include "engine/Engine.h"
#include "games/GameOverScreen.h"
#include "games/NewGame.h"
#include "games/TopTen.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestMedia.h"

namespace tavro::testing {
namespace {

using Lines = std::vector<std::string>;
// Sent pads the given draws with 5000 of these, so code drawing more randoms than a test lists
// always gets a miss.
constexpr double kMiss = 0.999;  // letters: the word's highest; help and special tiles: never

// a is taken by value, so the left operand is copied and the right list is appended to the copy.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Times(3, line) gives three copies, such as one ClearBox cue per cleared box.
Lines Times(int n, const std::string& line) { return Lines(static_cast<std::size_t>(n), line); }

// A game on the recording host. The modal forms do what their windows do when
// they open: the theme form picks `theme`, the top-ten table opens and is
// closed, the name form is answered and the game-over screen loads.
class ScriptedGame {
 public:
  // A temporary folder for the top-ten tables, declared before topTen, which is built from its
  // path.
  TempDir tables;
  FakeHost host;
  Engine engine;
  NewGame newGame{engine, host};
  TopTen topTen{engine, host, tables.path()};
  GameOverScreen gameOver{engine, host};
  int theme = 1;

  explicit ScriptedGame(const VolumeContent& volume, int soundsOn = 1, int musicOn = 1) : engine(host, volume) {
    // Refreshes are left out of the log, so the expected lists hold only sound, music, settings,
    // forms and messages.
    host.logRefreshes = false;
    engine.ApplySettings(soundsOn, musicOn);
    // The handler captures this, so a ScriptedGame must stay at the address it was built at. A
    // copy would still drive the original's members.
    host.onForm = [this](Form form) {
      switch (form) {
        case Form::Levels:
          newGame.ThemeCaption(theme);
          newGame.PresentTheme(theme);
          newGame.ThemeChosen(theme);
          break;
        case Form::TopTen:
          topTen.Open();
          topTen.Close();
          break;
        // The name form is answered at once, so the top-ten table gets a winner's name.
        case Form::AskName: topTen.SubmitName("Tester"); break;
        case Form::OverFrm: gameOver.Load(); break;
        default: break;
      }
    };
  }

  // The cues, music commands, settings writes, forms and message boxes (by title)
  // that `action` sent. Random draws come from `randoms`, then always kMiss.
  Lines Sent(const std::function<void()>& action, std::initializer_list<double> randoms = {}) {
    host.ClearLog();
    host.randoms.assign(randoms);
    // The given draws come first and are then padded with misses, so each draw the action makes is
    // decided.
    host.randoms.insert(host.randoms.end(), 5000, kMiss);
    action();
    Lines lines;
    for (const auto& line : host.Lines({"cue ", "music ", "settings ", "form ", "message "}))
      lines.push_back(line.starts_with("message ") ? line.substr(0, line.find(':')) : line);
    return lines;
  }

  // What a step is expected to send: with sound effects off, the same without cues.
  Lines Expect(const Lines& withSounds) const {
    // With sound effects on, the list is unchanged. With them off, only the cue lines are dropped,
    // so music, forms and messages must match.
    if (engine.session().SoundsOn != 0) return withSounds;
    Lines lines;
    for (const auto& line : withSounds)
      if (!line.starts_with("cue ")) lines.push_back(line);
    return lines;
  }

  void SetWords(std::initializer_list<const char*> words) {
    int slot = 1;
    const int level = engine.session().Level, theme = engine.session().Theme;
    // Fills slots from 1 for this level and theme, and clears the rest up to kWordSlots so no old
    // word remains.
    for (const char* word : words) Arrange(engine).words().WordList(slot++, level, theme) = word;
    for (; slot <= kWordSlots; ++slot) Arrange(engine).words().WordList(slot, level, theme).clear();
    // Stores the word count for the level and sets LevelWords[0] to 0. SetActiveWord then makes
    // the engine use the new list.
    Arrange(engine).words().LevelWords[engine.session().Level] = static_cast<std::int16_t>(words.size());
    Arrange(engine).words().LevelWords[0] = 0;
    engine.SetActiveWord();
  }

  // Rows from the bottom up: the last one given is row 19; "." is an empty cell.
  void SetWell(std::initializer_list<std::string> rows) {
    for (int row = 1; row <= kRows; ++row) Arrange(engine).well().Board[row] = std::string(kColumns, ' ');
    // The first given row is placed so the last lands on row 19. Two rows fill rows 18 and 19;
    // none leaves the well empty.
    int row = kRows - static_cast<int>(rows.size()) + 1;
    for (const auto& text : rows) {
      for (int column = 1; column <= kColumns; ++column)
        if (text[column - 1] != '.') Arrange(engine).well().Board[row][column - 1] = text[column - 1];
      ++row;
    }
  }

  // The falling pair side by side in `row`: box 0 at `column`, box 1 right of it.
  void Pair(char left, char right, int row = 1, int column = 7) {
    const char tiles[2] = {left, right};
    for (int box = 0; box < 2; ++box) {
      Arrange(engine).well().PairRow[box] = static_cast<std::int16_t>(row);
      Arrange(engine).well().PairCol[box] = static_cast<std::int16_t>(column + box);
      Arrange(engine).well().PairLetter[box] = tiles[box];
      // The sprite for each box is made visible at the cell it occupies, so the drawing matches
      // the pair's row and column.
      Arrange(engine).model().MainBox[box] = Sprite{true, CellX(column + box), CellY(row), 1};
    }
  }

  void Key(int code) { engine.KeyDown(code); }
};

// Tune 1 is opened and played when GO is pressed at level 1.
const Lines kGoLevelOne = {"music Stop", "music CLOSE", "music file Midi1.mid", "music Open", "music Play"};

// Each radio step plays the radio cue and opens the next tune, so R, F3 and the button step
// through 2, 3 and 4.
Lines RadioStep(const std::string& file) {
  return {"cue Radio.wav async", "music file " + file, "music STOP", "music CLOSE", "music OPEN", "music PLAY"};
}

Lines StartedTune(const std::string& file) {
  return {"music Stop", "music CLOSE", "music file " + file, "music Open", "music Play"};
}

// The top-ten table after a game over or a completed theme: it opens (asking the
// winner's name), is closed, and the title returns.
const Lines kTopTenAfterGame = {"form TopTen",  "cue TopTen.wav async", "form AskName",       "music STOP",
                                "music CLOSE",  "cue Click.wav async",  "music Stop",        "music CLOSE",
                                "cue Title.wav async", "music Stop",    "music CLOSE"};

// One game from the title to the top-ten table, step by step; then the same game
// with the sound effects switched off, which must send the same music and no cue.
TEST(SoundSites, ScriptedGameSendsEveryCueAndMusicCommandAtItsMoment) {
  // The whole game runs twice, with effects on and off. Expect() drops the cues from each expected
  // list the second time.
  for (int soundsOn : {1, 0}) {
    SCOPED_TRACE(soundsOn ? "sound effects on" : "sound effects off");
    ScriptedGame game(Volume1(), soundsOn, 1);
    Engine& engine = game.engine;
    auto step = [&](const char* name, const std::function<void()>& action, const Lines& expected,
                    std::initializer_list<double> randoms = {}) {
      EXPECT_EQ(game.Sent(action, randoms), game.Expect(expected)) << name;
    };

    step("main window first shown", [&] { engine.WindowFirstShown(); }, {"cue Title.wav async"});

    // Starting a new game empties the device's file name, picks theme 1, plays that theme's cue
    // and the level cue, then loads Midi0 without playing it.
    step("New Game: theme form, then level 1 set up", [&] { game.newGame.Run(); },
         {"music file ", "music Stop", "music CLOSE", "form Levels", "cue Animals.wav sync", "cue level.wav async",
          "music Stop", "music CLOSE", "music file Midi0.mid"});
    EXPECT_EQ(engine.music().MusicTrack, 0);

    game.SetWords({"CAT", "DOG"});
    step("GO at level 1 opens tune 1", [&] { engine.PressGo(); }, Lines{"cue Click.wav async"} + kGoLevelOne);

    game.SetWell({});
    game.Pair('C', 'D', 5);
    // The pair at row 5 in an empty well has room to turn, and turning only cues Rotate.
    step("turn", [&] { game.Key(vk::kUp); }, {"cue Rotate.wav async"});

    step("R key", [&] { game.Key(vk::kR); }, RadioStep("Midi2.mid"));
    step("F3 key", [&] { game.Key(vk::kF3); }, RadioStep("Midi3.mid"));
    step("radio button", [&] { engine.RadioButtonClick(); }, RadioStep("Midi4.mid"));

    step("P key", [&] { game.Key(vk::kP); }, {"music pause", "message TAVRO", "music play"});
    step("minimised", [&] { engine.WindowMinimised(); }, {"music Stop"});
    step("restored", [&] { engine.WindowRestored(); }, {"music Play"});

    // The table pauses the tune, plays its own cues when it opens and closes, then resumes the
    // tune.
    step("Top Ten Players during the game", [&] { game.topTen.Command(); },
         {"music Pause", "form TopTen", "cue TopTen.wav async", "music STOP", "music CLOSE", "cue Click.wav async",
          "music Play"});

    game.SetWell({});
    game.Pair('X', 'Y');
    step("hard drop", [&] { game.Key(vk::kSpace); }, {"cue BoxHit.wav sync"});

    // A position at the tune's end means the tune is over. The next spawn opens the tune after 4,
    // which is 5.
    game.host.musicPosition = game.host.musicLength = 61000;
    game.SetWell({});
    game.Pair('X', 'Y');
    step("piece ended: the next spawn opens the next tune", [&] { game.Key(vk::kSpace); },
         Lines{"cue BoxHit.wav sync"} + StartedTune("Midi5.mid"));
    // After tune 8 at level 1 the next tune is 1.
    Arrange(engine).music().MusicTrack = 8;
    game.SetWell({});
    game.Pair('X', 'Y');
    step("piece ended after tune 8, at level 1: tune 1", [&] { game.Key(vk::kSpace); },
         Lines{"cue BoxHit.wav sync"} + StartedTune("Midi1.mid"));
    // Back to the start, so later drops do not restart the tune.
    game.host.musicPosition = 0;

    // Two T's in column 1, rows 18 and 19. The pair's T lands on them, making three equal letters
    // in the column, and each of the three boxes cues ClearBox.
    game.SetWell({"T" + std::string(13, '.'), "T" + std::string(13, '.')});
    game.Pair('T', 'X', 1, 1);
    step("three equal letters in a column", [&] { game.Key(vk::kSpace); },
         Lines{"cue BoxHit.wav sync"} + Times(3, "cue ClearBox.wav async"));

    // C and A land in columns 7 and 8 of row 19, beside the T in column 9, and spell CAT. Each of
    // its 3 letters is cleared over two frames, giving 6 cues.
    game.SetWell({"........T....."});
    game.Pair('C', 'A');
    step("a word spelled: two frames per letter", [&] { game.Key(vk::kSpace); },
         Lines{"cue BoxHit.wav sync"} + Times(6, "cue ClearBox.wav async"));

    game.SetWell({"........G....."});
    game.Pair('D', 'O');
    // DOG is the last word, so the level completes. Level 2's tune is loaded but only plays at GO.
    step("the level's last word: level complete and level 2 set up", [&] { game.Key(vk::kSpace); },
         Lines{"cue BoxHit.wav sync"} + Times(6, "cue ClearBox.wav async") +
             Lines{"cue ClearBox.wav sync", "music Stop", "music CLOSE", "cue level2.wav async",
                   "music file Midi2.mid"});
    EXPECT_EQ(engine.session().Level, 2);

    game.SetWords({"CAT"});
    // GO moves the tune on from 2 to 3.
    step("GO at level 2", [&] { engine.PressGo(); }, Lines{"cue Click.wav async"} + StartedTune("Midi3.mid"));

    Arrange(engine).music().MusicTrack = 8;
    game.host.musicPosition = game.host.musicLength;
    game.SetWell({});
    game.Pair('X', 'Y');
    // The single draw of 0.5 picks tune 10.
    step("piece ended after tune 8, at level 2: a random tune 1 to 19", [&] { game.Key(vk::kSpace); },
         Lines{"cue BoxHit.wav sync"} + StartedTune("Midi10.mid"), {0.5});
    game.host.musicPosition = 0;

    // Columns 7 and 8 full up to row 2: the next pair comes to rest in row 1.
    std::initializer_list<std::string> full = {
        "......XY......", "......YX......", "......XY......", "......YX......", "......XY......", "......YX......",
        "......XY......", "......YX......", "......XY......", "......YX......", "......XY......", "......YX......",
        "......XY......", "......YX......", "......XY......", "......YX......", "......XY......", "......YX......"};
    // Eighteen rows fill rows 2 to 19. X and Y alternate in both columns, so nothing clears, and
    // the Q pair comes to rest in row 1, which ends the game.
    game.SetWell(full);
    game.Pair('Q', 'Q');
    step("game over", [&] { game.Key(vk::kSpace); },
         Lines{"cue BoxHit.wav sync", "music Stop", "music CLOSE", "cue Over.wav async", "form OverFrm",
               "music STOP", "music CLOSE"} +
             kTopTenAfterGame);
    EXPECT_EQ(engine.session().GameInProgress, 0);
  }
}

// A level set up and started, with the pair's letters and tiles under the test's control.
class SoundSitesTest : public ::testing::Test {
 protected:
  ScriptedGame game{Volume1()};
  // Declared after game, so it refers to an engine already built.
  Engine& engine = game.engine;

  // Each level starts from a reset engine at difficulty 2, with words CAT and DOG and an empty
  // well after GO.
  void StartLevel(int level, int theme = 1) {
    engine.Reset();
    Arrange(engine).session().Level = static_cast<std::int16_t>(level);
    Arrange(engine).session().Theme = static_cast<std::int16_t>(theme);
    Arrange(engine).session().Difficulty = 2;
    Arrange(engine).session().GameInProgress = 1;
    engine.SetUpLevel();
    game.SetWords({"CAT", "DOG"});
    engine.PressGo();
    game.SetWell({});
  }

  // Random draws for one spawn that make box 0 and box 1 the given tiles
  // (' ' for a plain letter), in the order the spawn draws them.
  std::vector<double> SpawnDraws(char box0, char box1) const {
    // A spawn first draws a letter and a help chance for each box; kMiss makes these plain
    // letters.
    std::vector<double> draws = {kMiss, kMiss, kMiss, kMiss};  // letter and help, per box
    // Each tile row in kSpecialTileOdds is drawn for box 0 and then box 1, but only from its
    // firstLevel on. 0.0 makes the chosen tile, and kMiss passes.
    for (const auto& odds : kSpecialTileOdds) {
      if (engine.session().Level < odds.firstLevel) continue;
      draws.push_back(odds.tile == box0 ? 0.0 : kMiss);
      draws.push_back(odds.tile == box1 ? 0.0 : kMiss);
    }
    return draws;
  }
};

TEST_F(SoundSitesTest, NewPairsAnnounceTheirSpecialTilesInAFixedOrder) {
  StartLevel(5);
  struct Case {
    char box0, box1;
    Lines cues;
  };
  // Each tile in these cases has its cue at level 5. With two tiles, the cues follow the fixed
  // order, so Pbomb comes before Lava even when the lava is in box 0.
  const Case cases[] = {
      {' ', '=', {"cue Pbomb.wav async"}},
      {'+', ' ', {"cue Sbomb.wav async"}},
      {' ', '#', {"cue Glass.wav async"}},
      {'?', ' ', {"cue Wild.wav async"}},
      {' ', '^', {"cue Lava.wav async"}},
      {'!', ' ', {"cue Eraser.wav async"}},
      {'^', '=', {"cue Pbomb.wav async", "cue Lava.wav async"}},
      {'!', '#', {"cue Glass.wav async", "cue Eraser.wav async"}},
      {' ', ' ', {}},
  };
  // The draws for each case are set just before SpawnPair. No music command may come from a spawn.
  for (const auto& c : cases) {
    const auto draws = SpawnDraws(c.box0, c.box1);
    game.host.ClearLog();
    game.host.randoms.assign(draws.begin(), draws.end());
    engine.SpawnPair();
    EXPECT_EQ(game.host.Lines({"cue ", "music "}), c.cues) << "'" << c.box0 << "' '" << c.box1 << "'";
  }
}

TEST_F(SoundSitesTest, SpecialTilesSoundWhenTheyLand) {
  StartLevel(5);
  struct Case {
    const char* name;
    std::initializer_list<std::string> well;
    char box0, box1;
    Lines cues;
  };
  const std::string a(14, 'A');
  // The eraser and the wild tile land without the BoxHit thud, and a scatter bomb cues fifty
  // blasts.
  const Case cases[] = {
      {"glass shatters", {}, '#', 'X', {"cue BoxHit.wav sync", "cue Glass2.wav async"}},
      {"row bomb", {"......XY......"}, '=', 'X', {"cue BoxHit.wav sync", "cue Pbomb2.wav async"}},
      {"scatter bomb: fifty blasts", {}, '+', 'X', Lines{"cue BoxHit.wav sync"} + Times(50, "cue Sbomb2.wav async")},
      {"lava on the floor", {}, '^', 'X', {"cue BoxHit.wav sync", "cue Lava2.wav async"}},
      {"lava on a letter", {"......XY......"}, '^', 'X', {"cue BoxHit.wav sync", "cue Lava2.wav async"}},
      {"eraser on the floor: no thud", {}, '!', 'X', {"cue Eraser2.wav async"}},
      {"eraser on a letter", {"......XY......"}, '!', 'X', {"cue Eraser2.wav async"}},
      {"wild tile takes the letter below: no thud", {"......XY......"}, '?', 'X', {"cue Wild2.wav async"}},
      {"wild tile on the floor", {}, 'X', '?', {"cue Wild2.wav async"}},
  };
  for (const auto& c : cases) {
    game.SetWell(c.well);
    game.Pair(c.box0, c.box1);
    EXPECT_EQ(game.Sent([&] { game.Key(vk::kSpace); }), c.cues) << c.name;
  }
}

TEST_F(SoundSitesTest, LetterTypedIntoAWildTileSounds) {
  StartLevel(2);
  game.Pair('?', 'X', 5);
  // vk::kA + 4 is the E key, which fills the wild tile in box 0 with 'E'.
  EXPECT_EQ(game.Sent([&] { game.Key(vk::kA + 4); }), (Lines{"cue Wild2.wav async"}));
  EXPECT_EQ(engine.well().PairLetter[0], 'E');
}

TEST_F(SoundSitesTest, ThemeCompletedAfterLevelTen) {
  StartLevel(10);
  // Sets the words found to the level's full count, so completing level 10 completes the theme.
  Arrange(engine).words().LevelWords[0] = engine.words().LevelWords[10];
  Arrange(engine).session().Score = 5000;
  // The theme's end brings the level cue, a message, and the top-ten table.
  EXPECT_EQ(game.Sent([&] { engine.CompleteLevel(); }),
            Lines({"cue ClearBox.wav sync", "music Stop", "music CLOSE", "cue Level2.wav sync",
                   "cue pellimar.wav async", "message TAVRO"}) +
                kTopTenAfterGame);
}

TEST_F(SoundSitesTest, SuperCheatLevelSetUpCallsBeforeTheScoreDoubles) {
  StartLevel(3);
  Arrange(engine).session().SuperCheat = 1;
  Arrange(engine).music().MusicTrack = 4;
  // With SuperCheat, set-up plays its cue and shows its message before loading the next tune, 4
  // moved on to 5.
  EXPECT_EQ(game.Sent([&] { engine.SetUpLevel(); }),
            (Lines{"music Stop", "music CLOSE", "cue level2.wav async", "cue Pellimar.wav async", "message TAVRO",
                   "music file Midi5.mid"}));
}

TEST_F(SoundSitesTest, NewGameConfirmedDuringPlayEmptiesTheTune) {
  StartLevel(4);
  // During play, New Game first asks to confirm, then empties the device's file name.
  const Lines sent = game.Sent([&] { game.newGame.Run(); });
  const Lines head(sent.begin(), sent.begin() + 5);
  EXPECT_EQ(head, (Lines{"message NEW GAME", "music file ", "music Stop", "music CLOSE", "form Levels"}));

  // Volume 2 leaves the device's file name alone.
  ScriptedGame second(Volume2());
  // Marked in progress so volume 2's New Game also asks to confirm; it then sends no file-name
  // line.
  Arrange(second.engine).session().GameInProgress = 1;
  const Lines sentTwo = second.Sent([&] { second.newGame.Run(); });
  EXPECT_EQ(Lines(sentTwo.begin(), sentTwo.begin() + 4),
            (Lines{"message NEW GAME", "music Stop", "music CLOSE", "form Levels"}));
}

// With the music off only the sites without a condition, and the R and F3 keys,
// still reach the music device.
TEST(SoundSites, MusicOffLeavesOnlyTheUnconditionalSites) {
  // Sound effects on, music off.
  ScriptedGame game(Volume1(), 1, 0);
  Engine& engine = game.engine;
  engine.Reset();
  Arrange(engine).session().Level = 2;
  Arrange(engine).session().Theme = 1;
  Arrange(engine).session().Difficulty = 2;
  Arrange(engine).music().MusicTrack = 3;
  // Set-up still loads the tune after 3 with the music off.
  EXPECT_EQ(game.Sent([&] { engine.SetUpLevel(); }), (Lines{"music Stop", "music CLOSE", "music file Midi4.mid"}));
  game.SetWords({"CAT"});
  EXPECT_EQ(game.Sent([&] { engine.PressGo(); }), (Lines{"cue Click.wav async"}));
  EXPECT_EQ(engine.music().MusicTrack, 4) << "GO only moves the tune on while the music plays";

  EXPECT_EQ(game.Sent([&] { engine.RadioButtonClick(); }), Lines{}) << "radio button";
  // The R key still steps the tune and sends its music commands.
  EXPECT_EQ(game.Sent([&] { game.Key(vk::kR); }), RadioStep("Midi5.mid"));
  EXPECT_EQ(game.Sent([&] { game.Key(vk::kP); }), (Lines{"message TAVRO"}));
  EXPECT_EQ(game.Sent([&] { engine.WindowMinimised(); }), Lines{});
  // Restoring the window still sends Stop with the music off.
  EXPECT_EQ(game.Sent([&] { engine.WindowRestored(); }), (Lines{"music Stop"}));
  EXPECT_EQ(game.Sent([&] { game.topTen.Command(); }),
            (Lines{"music Pause", "form TopTen", "cue TopTen.wav async", "music STOP", "music CLOSE",
                   "cue Click.wav async", "music Play"}));

  game.host.musicPosition = game.host.musicLength;
  game.SetWell({});
  game.Pair('X', 'Y');
  // A tune at its end starts no next tune while the music is off.
  EXPECT_EQ(game.Sent([&] { game.Key(vk::kSpace); }), (Lines{"cue BoxHit.wav sync"})) << "no end-of-piece restart";

  // Turning the music on writes the settings line and then opens and plays tune 5.
  EXPECT_EQ(game.Sent([&] { engine.ToggleMusic(); }),
            (Lines{"settings 1,1,0", "music file Midi5.mid", "music Stop", "music CLOSE", "music Open", "music Play"}));
}

}  // namespace
}  // namespace tavro::testing
