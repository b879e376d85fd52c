/*
 * Produces the starting top-ten tables and the settings as text lines. Each theme's table takes
 * ten names from the volume's name set and ten base scores, nudges each score by a shift derived
 * from theme, rank and volume, and emits three lines per entry.
 */
#include "tools/mediagen/data/DataFiles.h"

#include <array>
#include <string_view>

#include "content/VolumeContent.h"

namespace tavro::media {

namespace {

using Names = std::array<std::string_view, 10>;

// Names as the name form makes them: first letter capital, the rest small, at most 10.
constexpr std::array<Names, 6> kVolume1Names = {{
    {"Zookeeper", "Jenny", "Safari sam", "Marcus", "Birdie", "Hannah", "Panda fan", "Oliver", "Kitty", "Rex"},
    {"Taxi tom", "Maria", "Metro", "Daniel", "Skyline", "Grace", "Subway sue", "Victor", "Neon", "Bobby"},
    {"Ranger", "Willow", "Hiker joe", "Sophie", "Fern", "Thomas", "Sunny", "Chloe", "River", "Ben"},
    {"Cleo", "Pharaoh", "Nile rider", "Amelia", "Sphinx", "George", "Scarab", "Nadia", "Mummy", "Ed"},
    {"Captain", "Marina", "Sailor sam", "Lisa", "Dolphin", "Jack", "Coral", "Emily", "Skipper", "Finn"},
    {"Professor", "Arthur", "Knight", "Eleanor", "Scribe", "Henry", "Duchess", "Walter", "Bard", "Meg"},
}};

// Chosen when the volume number is 2; any other number uses the first set.
constexpr std::array<Names, 6> kVolume2Names = {{
    {"Sheriff", "Annie", "Cowpoke", "Wyatt", "Calamity", "Jesse", "Dusty", "Belle", "Wrangler", "Slim"},
    {"Zeus fan", "Athena", "Oracle", "Perseus", "Merlin", "Freya", "Griffin", "Helena", "Titan", "Odin"},
    {"Techie", "Laura", "Robo", "Kevin", "Pixel", "Sandra", "Astro", "Brian", "Laser", "Dot"},
    {"Champ", "Kelly", "Slugger", "Rocky", "Ace", "Serena", "Goalie", "Mike", "Sprinter", "Jo"},
    {"Foreman", "Rosie", "Chef", "Carpenter", "Nurse amy", "Plumber", "Doc", "Farmer ted", "Welder", "Pat"},
    {"Globetrot", "Paris", "Nomad", "Sydney", "Atlas", "Rio", "Voyager", "Vienna", "Explorer", "Kit"},
}};

// Scores a good player reaches, best first; every theme shifts them a little so
// no two tables look alike. Points come in thousands, as the word points do.
constexpr std::array<int, 10> kScores = {6450000, 5120000, 4380000, 3250000, 2760000,
                                         2100000, 1540000, 1020000, 650000, 300000};

}  // namespace

std::vector<std::string> StartingTopTen(const VolumeContent& volume, int theme) {
  // at throws std::out_of_range unless theme is 1 to 6.
  const Names& names = (volume.number == 2 ? kVolume2Names : kVolume1Names).at(theme - 1);
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) {
    // The shift is 0 to 88000 in steps of 11000; for volume 1, theme 1, first entry: (7 + 0 + 5) %
    // 9 = 3, so 33000 and a score of 6483000. The smallest gap between neighbouring base scores is
    // 350000, so the order stays best first.
    const int shift = ((theme * 7 + i * 3 + volume.number * 5) % 9) * 11000;
    const int score = kScores[static_cast<std::size_t>(i)] + shift;
    lines.emplace_back(names[static_cast<std::size_t>(i)]);
    lines.push_back(" " + std::to_string(score));
    // Level tags run from " 0-10" for the best entry down to " 0-1".
    lines.push_back(" 0-" + std::to_string(10 - i));
  }
  return lines;
}

std::vector<std::string> StartingSettings() { return {"1,1,0"}; }

}  // namespace tavro::media
