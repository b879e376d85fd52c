// The words of both volumes as the game holds them, and the table load that
// brings back every word and empties the well.

#include <sstream>

#include "tests/support/EngineFixture.h"

namespace tavro::testing {
namespace {

// The word count for each of levels 1 to 10, the same in every theme of both volumes; the test
// checks LevelWords[level] against it after each load.
constexpr std::array<int, kLevelCount> kWordsPerLevel = {3, 4, 4, 5, 4, 5, 5, 4, 5, 6};

// One text per level: slots 1 to 6 separated by spaces, "_" for an empty slot before a
// filled one, trailing empty slots left out. Slots after the level's count are stored
// but never played. "*6" is a name chosen for the theme with six letters, "*4-3" one
// with four letters, a hyphen and three letters.
struct ThemeWords {
  // The theme's name as the volume gives it.
  const char* name;
  // The texts for levels 1 to 10, in the format described above.
  std::array<const char*, kLevelCount> levels;
};

// Entry i holds theme i + 1. Nature's level 1 text has five slots against a count of 3, so it
// shows that slots beyond the count are stored.
const ThemeWords kVolume1Words[kThemeCount] = {
    {"Animals",
     {{
         "Cow Dog Pig",
         "Owl Fox Rat Cat Hen",
         "Deer Wolf Lion Goat Lamb",
         "Puma Bear Dove Hawk Bull Buck",
         "Horse Tiger Gazelle Panda Snake",
         "Zebra Moose Eagle Koala Hyena",
         "Mouse Ferret Mole Bird Beaver",
         "Rabbit Coyote Parrot Muskrat",
         "Cougar Buzzard Chipmunk Hamster Chicken",
         "Kangaroo Gorilla Monkey Giraffe Panther Antelope",
     }}},
    {"City",
     {{
         "Taxi Smog Cars",
         "Jobs Miami Noise Stores Lights",
         "Buses Alley Boston Avenue Cafe",
         "People Lights Hotel Crowds Traffic Shops",
         "Streets Concrete Crime Police Trolley",
         "Houston Operas Factory Company Apartments",
         "Monument Offices Carpool Industry Theater",
         "Chicago Restaurant Crosswalks Businesses",
         "Denver Sidewalk Billboards Branson Pollution",
         "Buildings Suburbs Memphis Subway Highrises New-York",
     }}},
    {"Nature",
     {{
         "Log Dew Pond _ Brook",
         "Cave Fall Tree Lake Hills",
         "Seed Snow Soil Mist",
         "Dust Bush Storm Woods River Fire",
         "Grass Field Creek Wind Weather",
         "Forest Leaves Branch Stream Stone",
         "Winter Weeds Insects Thunder Canyon",
         "Meadow Summer Cliffs Clouds",
         "Pollen Spring Flower Sunshine Cactus",
         "Tornado Sapling Butterfly Mountain Dandelion Lightning",
     }}},
    {"Egypt",
     {{
         "Heat Art Gods",
         "Nile Mummy Tombs Throne",
         "Empire Arabic Cairo Camels",
         "Temple Sphinx Queen *5 *6",
         "Thebes Sahara Osiris Islam",
         "Pharaoh Desert *4-3 Pyramid *9",
         "Dynasty Hebrews Red-Sea Limestone Treasure",
         "Pottery *4-5 Kingdoms Archeology",
         "Peasants Sinai Stone-Tool Nobles Monument",
         "Artifact Idols Masons Memnon Mud-House Mining",
     }}},
    {"Ocean",
     {{
         "Sand Fish Waves",
         "Sail Salt Boat Navy",
         "Beach Clams Seal Shark",
         "Reefs Crabs Eels Water Algae",
         "Coral Gills Anchor Whales",
         "Divers Pearls Hawaii Titanic Pirates",
         "Mermaid Island Atlantis Octopus Oyster",
         "Surfers Sailers Dolphins Sea-Shell",
         "Swimming Lobster Jellyfish Sea-Gulls Shipwreck",
         "Coasts Hurricane Dive-Suit Skin-Diver Treasure Seaweed",
     }}},
    {"History",
     {{
         "D-Day Midway Alamo",
         "*6 Custard Fossils Caveman",
         "Normandy Pirates *8 Vikings",
         "Dinosaur Cold-War Hatch-Act Korean-War Woodstock",
         "Watergate Alcatraz Stone-Age Gold-Rush",
         "Pilgrims Gulf-War Waterloo Mayflower Jamestown",
         "Hiroshima Baby-Boom Cola-Wars Big-Bands Crusades",
         "Great-Wall Communism Civil-War *5-4",
         "Empires Yankies Evolution Dark-Ages Monarchs",
         "Gold-Rush *5-4 Sun-Dail Monoliths Castle Moon-Shot",
     }}},
};

// Volume 2's themes, in the same order and format; Modern Times level 1 again keeps a gap before a
// fifth slot.
const ThemeWords kVolume2Words[kThemeCount] = {
    {"Wild West",
     {{
         "Army *4 Gold",
         "Owl Mink Arid Guns Reno",
         "Bears Fargo Texas Pecos *5",
         "*5 *5 Sioux Trains Silver Prarie",
         "Apache Laredo Beauty Beaver *6",
         "Navaho Wagons Trails Horses Cattle",
         "Indians Cowboys Desert Lawless Rangers",
         "*7 Bandits Salt-Lake Sheriffs",
         "Pueblos Gun-Fights Ironhorse Winchester Frontier",
         "*8 Gold-Rush Cavalry *8 Bad-Lands Rio-Grande",
     }}},
    {"Myths",
     {{
         "Anu Pan Tyr",
         "Mars Loki Thor Odin Seth",
         "Nike Iliad Ogres Elves Apollo",
         "Zeus Heros Deities Athena Venus Dryads",
         "Titans Giants Raiden Vishnu Gods",
         "Dwarves Dragons Stories Neptun Nymphs",
         "Ghosts Fairies Beliefs Apshai Ancient",
         "Villians Anubis Poseidon Gargoyals",
         "Unicorn Vampires Centaur Goblins Odyssey",
         "Mermaids Zombies Werewolves World-Wide Beowolf Hercules",
     }}},
    {"Modern Times",
     {{
         "Jets Cars Fax _ Trucks",
         "Neon X-ray Ships Chips Radio",
         "Lamps Stoves Tapes Radar",
         "Tanks Modem Copier Vender Videos Movies",
         "Robots Planes Deisel Benzin Cameras",
         "Silicon Lasers Phones Rockets Tractor",
         "Shuttles Carriers Elevator Subways Turbine",
         "Missiles Records Cruisers Destroyers",
         "Submarine Conveyors Helicopter Computer Programms",
         "Machines Television Pipeline Ski-Lift Wristwatch Calculator",
     }}},
    {"Sports",
     {{
         "Bat Fun Puck",
         "Sail Skis Fans Polo",
         "Rodeo Darts Soccer Golf",
         "Teams Skiing Skating Surfing Tennis",
         "Snooker Rules Points Skates",
         "Racket Goal Ball Teamwork Competing",
         "Running Football Baseball Sailing Hiking",
         "Climbing Racing Players Referee",
         "Amateur Profession Coaches Equipment Car-Racing",
         "Billiards Ice-Hockey Decatholon Marathon Gymnastics Swimming",
     }}},
    {"Working People",
     {{
         "Work Tools Skill",
         "Cook Pilot Clerk Boss",
         "Create Nurse Money People",
         "Actor Taxes Judge Lawyer Doctor",
         "Police Routine Machines Teachers",
         "Singer Senator Waitor Medic Hostess",
         "Stewart Director Musician Engineer Salesman",
         "Manager Scientist Bodyguard Instructor",
         "Athelete Economist Actress Stuntman Professor",
         "Fireman Programmer Architect Navigator Discjockey Taxidriver",
     }}},
    {"Places",
     {{
         "Rome Palma Tunis",
         "Paris Oslo Genoa Milan",
         "Italy Hanoi Osaka Perth",
         "Tripoli Colombo Odessa Madrid Sydney",
         "Mecca Dublin Glasgow Florence",
         "Hong-Kong Zagreb Belgrade Andorra Kingston",
         "Auckland Pretoria Damascus Calcutta Liverpool",
         "Zuerich Salzburg Barcelona Bordeaux",
         "Laredo Nagasaki Singapore Shanghai Helsinki",
         "Kathmandu Wellington Devonport Melbourne San-Marino Copenhagen",
     }}},
};

std::vector<std::string> Slots(const std::string& level) {
  std::vector<std::string> slots;
  std::istringstream in(level);
  // Reads whitespace-separated words and turns "_" into an empty slot.
  for (std::string word; in >> word;) slots.push_back(word == "_" ? "" : word);
  // Pads to kWordSlots with empty slots for the trailing ones left out, so "Log Dew Pond _ Brook"
  // gives Log, Dew, Pond, empty, Brook, empty.
  slots.resize(kWordSlots);
  return slots;
}

// A chosen name has the pattern's lengths around its hyphen, a capital at the start of
// each part and small letters elsewhere, like "Red-Sea" and "Gold-Rush".
::testing::AssertionResult FitsPattern(const std::string& word, const std::string& pattern) {
  // The lengths come from the pattern after its '*': "*4-3" gives 4 and 3, and "*9" gives 9.
  std::vector<int> lengths;
  std::istringstream in(pattern.substr(1));
  for (std::string part; std::getline(in, part, '-');) lengths.push_back(std::stoi(part));
  std::vector<std::string> parts;
  std::istringstream words(word);
  // getline yields no part after a final hyphen, so "Gold-" splits into just "Gold"; against "*4"
  // the part count alone would pass, and the back() check below is what rejects it.
  for (std::string part; std::getline(words, part, '-');) parts.push_back(part);
  if (parts.size() != lengths.size() || word.back() == '-')
    return ::testing::AssertionFailure() << '"' << word << "\" does not have the hyphens of " << pattern;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    // A part passes only with the pattern's length, a capital first and small letters after it:
    // "Red-Sea" fits "*3-3", "Red-sea" fails on its second part, and "RedSea" fails on the hyphen
    // count.
    bool cased = static_cast<int>(part.size()) == lengths[i] && std::isupper(static_cast<unsigned char>(part[0]));
    for (std::size_t j = 1; j < part.size(); ++j) cased = cased && std::islower(static_cast<unsigned char>(part[j]));
    if (!cased) return ::testing::AssertionFailure() << '"' << word << "\" does not fit " << pattern;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(EngineTest, EachVolumeHoldsItsThemesWordsAndCounts) {
  // Each volume is loaded into its own Engine on the shared host, so the word table under test
  // comes from that volume.
  struct Case { const VolumeContent& volume; const ThemeWords* themes; };
  for (const Case& c : {Case{Volume1(), kVolume1Words}, Case{Volume2(), kVolume2Words}}) {
    Engine loaded(host, c.volume);
    loaded.LoadWordTable();
    for (int level = 1; level <= kLevelCount; ++level)
      EXPECT_EQ(loaded.words().LevelWords[level], kWordsPerLevel[level - 1]) << "level " << level;
    for (int theme = 1; theme <= kThemeCount; ++theme) {
      const ThemeWords& expected = c.themes[theme - 1];
      EXPECT_EQ(c.volume.Theme(theme).name, expected.name);
      for (int level = 1; level <= kLevelCount; ++level) {
        const auto slots = Slots(expected.levels[level - 1]);
        for (int slot = 1; slot <= kWordSlots; ++slot) {
          const std::string& want = slots[slot - 1];
          // WordList is indexed by slot, level and theme, each counted from 1.
          const std::string& held = loaded.words().WordList(slot, level, theme);
          const std::string where = std::string(expected.name) + " level " + std::to_string(level) + " slot " +
                                    std::to_string(slot);
          // Slots marked with '*' are checked by shape only. Every other slot, an empty one
          // included, must match exactly, so a word sitting in a slot meant to be empty fails.
          if (!want.empty() && want[0] == '*')
            EXPECT_TRUE(FitsPattern(held, want)) << where;
          else
            EXPECT_EQ(held, want) << where;
        }
      }
    }
  }
}

TEST_F(EngineTest, TableLoadBringsBackSpelledWordsAndEmptiesTheWell) {
  // Two bottom rows with tiles, one of them holding a hyphen, plus row 1 set directly on the
  // board; together they check that every row is cleared.
  SetWell({"..Q...........", "COW-ABCDEFGHIJ"});
  Arrange(engine).well().Board[1] = "XYZ...........";
  // Empties two slots the way spelling does, and also the table's last slot; the load must bring
  // all three back.
  Arrange(engine).words().WordList(1, 1, 1).clear();
  Arrange(engine).words().WordList(2, 1, 1).clear();
  Arrange(engine).words().WordList(6, 10, 3).clear();  // "Lightning", the last slot of the table
  // A spelled count of 2 checks that the load leaves the level's progress alone, while level 4's
  // count set to 0 must be restored.
  Arrange(engine).words().LevelWords[0] = 2;
  Arrange(engine).words().LevelWords[4] = 0;
  engine.LoadWordTable();
  // Each row 1 to kRows comes back as kColumns spaces, the board's mark for an empty cell.
  for (int row = 1; row <= kRows; ++row)
    EXPECT_EQ(engine.well().Board[row], std::string(kColumns, ' ')) << "row " << row;
  // Row 0 stays an empty string, untouched by the load.
  EXPECT_TRUE(engine.well().Board[0].empty());
  EXPECT_TRUE(engine.well().Board[20].empty()) << "the floor stays an empty text, which reads as occupied";
  EXPECT_EQ(engine.words().WordList(1, 1, 1), "Cow");
  EXPECT_EQ(engine.words().WordList(2, 1, 1), "Dog");
  EXPECT_EQ(engine.words().WordList(6, 10, 3), "Lightning");
  EXPECT_EQ(engine.words().LevelWords[4], 5);
  EXPECT_EQ(engine.words().LevelWords[0], 2) << "the words done in the level are not the table's";
}

}  // namespace
}  // namespace tavro::testing
