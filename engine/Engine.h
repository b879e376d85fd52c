#pragma once
// The play engine: one object holding the game state (well, session, words,
// music state) and the main window's model, with the rules of play as members.
// Features read the parts through const accessors and change them only through
// the named operations below, which apply the phase rules in one place. Its files are split by topic:
// Engine (state, timers, random draws), Phases (the phase rules and the
// operations features use), Spawn, Landing, Controls, FieldDrawing,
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

// The phases of a game. The saved flags alone do not tell them apart (the title
// after a game and a first level waiting for GO both read 0, 1, 0), so the GO
// button and the halt count too:
//   Closing   GameOverState 2
//   GameOver  GameOverState 1
//   Waiting   GO showing: a level is set up (GameInProgress 0 before the first GO)
//   Play      GameInProgress 1, the pair falling
//   Halted    as Play, with the play timers stopped by Halt until Resume
//   Title     no game: before the first game and after the top-ten table closes
enum class Phase { Title, Waiting, Play, Halted, GameOver, Closing };

// The steps features ask for; each is allowed from the phases the engine's one
// table names (Engine::Allows) and refused, with nothing changed, from the others.
enum class Step { NewGame, Go, Halt, Resume, Restore, SkipLevel, EndGame, Close };

class Engine {
 public:
  // Loads the tile images through the host. The engine keeps references to both.
  Engine(Host& host, const VolumeContent& volume);

  Host& host() { return host_; }
  const VolumeContent& volume() const { return volume_; }

  // ---- The state, to read ----
  const Well& well() const { return well_; }
  const Session& session() const { return session_; }
  const Words& words() const { return words_; }
  const MusicState& music() const { return music_; }
  const Model& model() const { return model_; }
  // What the window must repaint since it last asked (Model::TakeChanges).
  ModelChanges TakeChanges() { return model_.TakeChanges(); }

  // ---- Phases ----
  Phase CurrentPhase() const;
  bool Allows(Step step) const;

  // New Game, before the theme form: play stops, the field and the status panel
  // hide, the music closes and the word table is read again. Refused while the
  // game is over or the program is closing.
  bool PrepareNewGame();
  // The theme form: a clicked theme's caption, its presentation and the choice.
  void ShowThemeCaption(int theme);
  void ChooseTheme(int theme);
  // New Game, after the theme form: the reset, CHALLENGING with gravity on and
  // level 1 set up, waiting for GO. Refused as PrepareNewGame.
  bool BeginNewGame();
  // Play stops for a question or a modal window: with a game in progress the play
  // timers are switched off (each switch told to the host), otherwise nothing
  // happens. Refused from the game over and closing; a halt within a halt stops
  // the timers again.
  bool Halt();
  // After Halt: with a game in progress both play timers start again.
  bool Resume();
  // After Halt: each play timer back as Halt found it (a failed load).
  bool ResumeAsBefore();
  // A saved game takes over: its values, the options' ticks, "Game Loaded", and its
  // level set up waiting for GO with the game in progress. Only from the title,
  // a level waiting for GO or a halted game.
  bool Restore(const GameRecord& record);
  // Closing the top-ten table after a game over: back to the title. Refused (and
  // nothing changes) unless the game is over.
  bool EndGame();
  // The program is closing (exit confirmed or the window closed).
  void BeginClosing();

  // ---- Options and cheats ----
  // Difficulty 1 to 3 (another value ticks none) and gravity 0 or 1, with their ticks.
  void SetDifficulty(int difficulty);
  void SetGravity(int gravityOn);
  void SetCheat(Cheat cheat, int value);
  // Cheat code actions on a field in play. SkipLevel is refused unless a level is
  // being played; SweepWell empties the well and shows the level's clean background;
  // SkipWord counts the active word as done and shows the next one.
  bool SkipLevel();
  void SweepWell();
  void SkipWord();

  // ---- The window around the game ----
  void SetCursor(Cursor cursor);
  // The radio and pause buttons.
  void ShowPlayButtons(bool shown);
  // The ticks of the two play aids, which the window keeps (next pair, landing spot).
  void ShowPlayAidTicks(bool nextPair, bool landingSpot);
  void ShowTitle();
  // The volume's caption, unless a game has named the window already.
  void NameWindow();
  void SetStartupWidth(int twips);
  void SetSavedGamePath(const std::string& path);
  void SetLoadingGame(bool loading);
  void SetPlayerName(const std::string& name);

  // ---- State and timers ----
  void Reset();
  // A cell is free only when it holds " "; rows 0 and 20 and columns past 14 are occupied.
  bool CellFree(int row, int column) const { return well_.CellFree(row, column); }
  void StartPlayTimers();
  void StopPlayTimers();
  void SetTimer(Timer which, bool on);
  // A random whole number from 1 to n: Int(random x n) + 1.
  int RandomDraw(int n);
  bool WordsAllSpelled() const { return words_.AllSpelled(session_.Level); }
  bool PairHolds(char tile) const { return well_.PairLetter[0] == tile || well_.PairLetter[1] == tile; }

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
  // Starts play; refused unless a level waits for GO.
  bool PressGo();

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

 private:
  friend struct EngineTestAccess;

  // The options' tick marks follow Difficulty and GravityOn.
  void ShowOptionTicks();

  // Box b shows tile image number `image`.
  void SetBoxImage(int box, int image);
  // Box b's pixel position follows its cell.
  void PlaceBox(int box);
  void MoveBoxDown(int box);
  bool BelowFree(int box) const { return CellFree(well_.PairRow[box] + 1, well_.PairCol[box]); }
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
  Well well_;
  Session session_;
  Words words_;
  MusicState music_;
  Model model_;
  bool halted_ = false;  // Halt stopped a game in progress
  bool haltedGameTimer_ = false;
  bool haltedPointsTimer_ = false;
  std::array<Image, kTileImageCount + 1> ImageList1;  // 1-based
  bool settingsFailureTold_ = false;
};

}  // namespace tavro
