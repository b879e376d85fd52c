#pragma once
// The play aids of the Options menu: "Show Next Pair" and "Show Landing Spot".
// Both are off until the player ticks them; the ticks are kept in the player's
// preferences, never in game.dat, which stays as the game has always written it.

namespace tavro {

class Engine;
class MainForm;
class NextPair;
class Preferences;

class PlayAids {
 public:
  // Reads the ticks and gives the two menu items their commands. All four must
  // outlive the aids.
  PlayAids(Engine& engine, NextPair& nextPair, MainForm& form, Preferences& preferences);

  static constexpr const char* kNextPairKey = "ShowNextPair";
  static constexpr const char* kLandingSpotKey = "ShowLandingSpot";

 private:
  void Apply(bool nextPair, bool landingSpot);

  Engine& engine_;
  NextPair& nextPair_;
  MainForm& form_;
  Preferences& preferences_;
};

}  // namespace tavro
