#pragma once
// The play engine: one object holding the game state and the main window's
// model, with the rules of play as members. Its files are split by topic:
// Engine (state, timers, random draws), Spawn, Landing, Controls, FieldDrawing,
// WordTable, WordSearch, SpecialTiles, Levels, Tunes, SoundOptions, Window.
// The features above the rules (new game, top ten, ...) live in games/ and take
// the engine as it is.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "content/VolumeContent.h"
#include "engine/GameState.h"
#include "engine/GameTables.h"
#include "engine/Host.h"
#include "engine/Model.h"

namespace tavro {

// One pair's tiles as a spawn draws them: the character and tile image of each box.
struct PairDraw {
  std::array<char, 2> letter{};
  std::array<int, 2> image{};
};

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
  // A random whole number from 1 to n: Int(random x n) + 1.
  int RandomDraw(int n);
  bool WordsAllSpelled() const { return LevelWords[0] == LevelWords[Level]; }
  bool PairHolds(char tile) const { return PairLetter[0] == tile || PairLetter[1] == tile; }

  // ---- Pair spawning ----
  void SpawnPair();
  // The letters and special tiles of a new pair, box 0 first, as the spawn draws them.
  PairDraw DrawPair();
  // Where the spawn takes its pair from; unset, it draws one itself (DrawPair).
  std::function<PairDraw()> pairSupply;
  // A random position of the active word: 0..25 for a letter, 45 for "-".
  int DrawFromActiveWord();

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
  // Each rewrites the settings file; a failed write is told once (until a write
  // succeeds again) and play goes on with the new choice.
  void ToggleSounds();
  void ToggleMusic();

  // ---- Tunes ----
  // The automatic step of GO, level set-up and the end of a piece: plus 1, past 8
  // wraps to 0, 0 draws 1..19, then at level 1 the track becomes levelOneTrack.
  void AutomaticTuneStep(int levelOneTrack);
  // GO and the end of a piece: stops and closes the tune playing, steps on, opens
  // and plays the next.
  void OpenAutomaticTune(int levelOneTrack);
  // At a spawn: the next tune once the piece playing has ended (not while GO shows).
  void NextTuneWhenPieceEnded();
  // The radio's step: plus 1, past 7 back to 1.
  void RadioTuneStep();
  // R and F3: the radio's sound, its step, and the tune opened and played.
  void OpenRadioTune();
  // The radio button: R's step, but only while the music is on.
  void RadioButtonClick();

  // ---- Main window ----
  void WindowFirstShown();
  void WindowMinimised();
  void WindowRestored();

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
  void SaveSettings();

  Host& host_;
  const VolumeContent& volume_;
  std::array<Image, kTileImageCount + 1> ImageList1;  // 1-based
  bool settingsFailureTold_ = false;
};

}  // namespace tavro
