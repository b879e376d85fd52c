// Placing a new pair at the top of the well: settle the field, search it for the
// active word, move the music on when a piece has ended, then draw the letters
// and the special tiles.

#include "engine/Engine.h"
#include "engine/MediaFiles.h"

namespace tavro {

int Engine::DrawFromActiveWord() {
  const std::string& word = model_.LabWordList;
  if (word.empty()) return 0;
  const int position = RandomDraw(static_cast<int>(word.size()));
  const char c = word[static_cast<std::size_t>(position - 1)];
  return c == kHyphen ? 45 : c - 65;
}

PairDraw Engine::DrawPair() {
  PairDraw pair;
  const int low = words_.LetterLow[session_.Level];
  const int high = words_.LetterHigh[session_.Level];
  const bool knownDifficulty = session_.Difficulty >= 1 && session_.Difficulty <= 3;
  for (int box = 0; box < 2; ++box) {
    int g = 0;
    // Uniform between the active word's lowest and highest letter; a word with a
    // hyphen has no lower bound. (A range that cannot be met would never end.)
    if (high >= 1 && low <= high) {
      do {
        g = static_cast<int>(host_.Random() * high);
      } while (g < low - 1);
    }
    if (knownDifficulty && RandomDraw(kHelpRange[session_.Difficulty - 1]) < kHelpHitBelow) g = DrawFromActiveWord();
    if (session_.LettersFromWord == 1) g = DrawFromActiveWord();
    if (g < 26) {
      pair.letter[box] = static_cast<char>(g + 65);
      pair.image[box] = g + 1;
    } else {
      pair.letter[box] = kHyphen;
      pair.image[box] = kImageHyphen;
    }
  }

  for (const SpecialTileOdds& odds : kSpecialTileOdds) {
    if (session_.Level < odds.firstLevel) continue;
    for (int box = 0; box < 2; ++box) {
      if (box == 0 && !knownDifficulty) continue;
      const int range = box == 0 ? odds.box0Range[session_.Difficulty - 1] : odds.box1Range;
      if (RandomDraw(range) < kSpecialHitBelow) {
        pair.letter[box] = odds.tile;
        pair.image[box] = odds.image;
      }
    }
  }
  return pair;
}

void Engine::SpawnPair() {
  if (WordsAllSpelled()) return;
  StopPlayTimers();
  session_.WildTyping = 0;
  GravityCollapse();
  SearchRows();
  model_.KeyPreview = false;

  NextTuneWhenPieceEnded();

  well_.PairCol = {7, 8};
  well_.PairRow = {1, 1};
  PlaceBox(0);
  PlaceBox(1);

  const PairDraw pair = pairSupply ? pairSupply() : DrawPair();
  for (int box = 0; box < 2; ++box) {
    well_.PairLetter[box] = pair.letter[box];
    SetBoxImage(box, pair.image[box]);
  }

  model_.MainBox[0].visible = true;
  model_.MainBox[1].visible = true;

  for (const SpecialAnnouncement& announcement : kSpecialAnnouncements)
    if (PairHolds(announcement.tile) && session_.SoundsOn != 0) host_.PlayCue(announcement.cue, CueMode::Async);

  model_.KeyPreview = true;
  if (session_.GameHalted == 0) StartPlayTimers();
}

}  // namespace tavro
