#pragma once
// The play engine: one object holding the game state and the main window's
// model, with the game's operations as members. Its files are split by topic:
// Spawn, Landing, Controls, FieldDrawing, WordTable, WordSearch, SpecialTiles,
// Levels, Window.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/VolumeContent.h"
#include "engine/GameState.h"
#include "engine/GameTables.h"
#include "engine/Host.h"
#include "engine/Model.h"
#include "games/TopTenTable.h"

namespace tavro {

class Engine : public GameState, public Model {
 public:
  // Loads the tile images through the host. The engine keeps references to both.
  Engine(Host& host, const VolumeContent& volume);

  Host& host() { return host_; }
  const VolumeContent& volume() const { return volume_; }

  // ---- State and timers ----
  void Reset();
  // A cell is free only when it holds " "; rows 0 and 20 and columns past 14 are occupied.
  bool CellFree(int row, int column) const;
  void StartPlayTimers();
  void StopPlayTimers();
  void SetTimer(Timer which, bool on);
  // A whole number from 1 to n: Int(random x n) + 1.
  int Draw(int n);
  bool WordsAllSpelled() const { return LevelWords[0] == LevelWords[Level]; }
  bool PairHolds(char tile) const { return PairLetter[0] == tile || PairLetter[1] == tile; }

  // ---- Pair spawning ----
  void SpawnPair();
  // A random position of the active word: 0..25 for a letter, 45 for "-".
  int DrawFromActiveWord();
  // The automatic tune step of GO, level set-up and end of piece: plus 1, past 8 wraps
  // to 0, 0 draws 1..19, then at level 1 the track becomes levelOneTrack.
  void AdvanceTune(int levelOneTrack);
  // Stops and closes the tune playing, advances the tune and opens and plays it.
  void OpenNextTune(int levelOneTrack);
  // The radio button's and the R key's step: plus 1, past 7 back to 1.
  void AdvanceRadioTune();

  // ---- Fall tick, landing and game over ----
  void FallTick();
  void StepDown();
  void Drop();
  void FreeFall();
  void HandleLanding();
  void LandingSequence(int first, int second);
  void CompleteLevel();
  void GameOverSequence();

  // ---- Player controls ----
  // Returns true when the key was handled and must not reach a focused control.
  bool KeyDown(int keyCode);
  bool TypeLetter(int keyCode);
  void MoveLeft();
  void MoveRight();
  void Turn();
  void Pause();
  void NextMusicTrack();
  void GoMouseDown();
  void GoMouseUp();
  void PressGo();

  // ---- Field drawing ----
  // Copies the 16 x 16 tile of BlitSrcDC to (BlitX, BlitY) of GameScreen.
  void TileCopy();
  // Restores the cell below the box named by LandingBox from Picture1.
  void EraseBelow();
  void RestoreBlock(int x, int y, int width, int height);
  void GravityCollapse();
  // The tile image with its number, 1 to 37.
  const Image& TileImage(int number) const;

  // ---- Words ----
  void LoadWordTable();
  void SetActiveWord();
  void SearchRows();
  void SearchColumns();
  void PointsTick();
  void ShowScore();

  // ---- Special tiles ----
  void ShatterGlass();
  void ScatterBomb();
  void RowBomb();
  void ExplodeRow();
  void LavaAbove();
  void LavaOnFloor();
  void EraserAbove();
  void EraserOnFloor();
  void WildTakesLetter();
  void ColumnStack();
  void FlyUp();

  // ---- Levels ----
  void SetUpLevel();
  // The level's background picture into GameScreen and Picture1.
  void LoadLevelBackground();
  void ThemeCompletion();

  // ---- Sound and music options ----
  // The flags read from the settings file, with their check marks.
  void ApplySettings(int soundsOn, int musicOn);
  // No audio output: both menu items cleared and disabled, the radio greyed.
  void NoSoundDevice();
  void ToggleSounds();
  void ToggleMusic();
  // The radio button.
  void NextTune();

  // ---- Main window ----
  void WindowFirstShown();
  void WindowMinimised();
  void WindowRestored();

  // ---- Games: new game, theme choice, top ten, exit ----
  // Where the top-ten tables live: the current directory, which the program keeps
  // at its own directory.
  std::filesystem::path TableDirectory{"."};
  // What the top-ten form shows; filled afresh each time it opens.
  TopTenView TopTenShow;
  // The New Game command: asks while a game runs, opens the theme form, sets up level 1.
  void NewGame();
  // The theme form's click on theme 1 to 6, in three steps around the form's own
  // presentation: the main caption; the theme's sound and the 2.5 s pause while the
  // form shows the theme's picture; then level, theme and the main window's look.
  void ThemeCaption(int theme);
  void PresentTheme(int theme);
  void ThemeChosen(int theme);
  // The Top Ten Players command: the table is only shown, play resumes afterwards.
  void TopTenCommand();
  // The top-ten form's opening: its file and caption, the table read (and updated
  // after a game with points, asking the name), the first place shown.
  void OpenTopTen();
  // The name form's OK: false when the name is refused ("" or " ").
  bool SubmitName(std::string_view typed);
  // Every 2.5 s: the next place, flashing the first.
  void NameTimerTick();
  // The top-ten form's close button; after a game or theme it winds the game up.
  void CloseTopTen();
  // The game-over screen's load step.
  void OverFrmLoad();
  // The Exit command and the main window's close request: true when the player
  // confirmed and the program ends.
  bool ConfirmExit();

 protected:
  // Box b shows tile image number `image`.
  void SetBoxImage(int box, int image);
  // Box b's pixel position follows its cell.
  void PlaceBox(int box);
  void MoveBoxDown(int box);
  bool BelowFree(int box) const { return CellFree(PairRow[box] + 1, PairCol[box]); }
  void PlayIfSoundsOn(std::string_view cue, CueMode mode);
  // Turns box LandingBox into a random letter A to Z and writes it into its cell.
  void TurnIntoRandomLetter();
  // Draws box LandingBox's picture at its own cell of GameScreen.
  void DrawBoxAtItsCell();
  void RemoveWord(int row, int column, int rowStep, int columnStep, int length);
  void LoadTiles();

  Host& host_;
  const VolumeContent& volume_;
  std::array<Image, kTileImageCount + 1> ImageList1;  // 1-based
};

}  // namespace tavro
