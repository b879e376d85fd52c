// Volume 1: Animals, City, Nature, Egypt, Ocean, History.

#include "content/VolumeContent.h"

namespace tavro {

namespace {

// Each of the six themes gives its name, a .wav file, a .dat file, a caption and ten rows of six
// word slots. An empty string fills a slot that a row does not use, and it may stand between used
// slots, as in Nature's first row. Rows hold three to six words, and a word may appear in more
// than one row or theme, such as Gold-Rush twice in History or Treasure in both Egypt and Ocean.
// Fields that the initializer does not name take their declared defaults, and being constexpr, the
// whole table is built at compile time.
constexpr VolumeContent kVolume1{
    .number = 1,
    .programName = "Tavro",
    .caption = "TAVRO",
    .howToPlayMenu = "&How to Play Tavro",
    .aboutMenu = "&About Tavro",
    .aboutCaption = "About TAVRO",
    .savedGameHeader = "TAVRO Vol 1 -- Saved Game",
    .launchingLine = "Launching TAVRO",
    .titleSubtitle = "",
    .newGameClearsMusicFileName = true,
    .themes = {{
        {"Animals", "Animals.wav", "An.dat", "Word Top Ten - Animals Theme",
         {{
             {"Cow", "Dog", "Pig", "", "", ""},
             {"Owl", "Fox", "Rat", "Cat", "Hen", ""},
             {"Deer", "Wolf", "Lion", "Goat", "Lamb", ""},
             {"Puma", "Bear", "Dove", "Hawk", "Bull", "Buck"},
             {"Horse", "Tiger", "Gazelle", "Panda", "Snake", ""},
             {"Zebra", "Moose", "Eagle", "Koala", "Hyena", ""},
             {"Mouse", "Ferret", "Mole", "Bird", "Beaver", ""},
             {"Rabbit", "Coyote", "Parrot", "Muskrat", "", ""},
             {"Cougar", "Buzzard", "Chipmunk", "Hamster", "Chicken", ""},
             {"Kangaroo", "Gorilla", "Monkey", "Giraffe", "Panther", "Antelope"},
         }}},
        {"City", "City.wav", "Ci.dat", "Word Top Ten - City Theme",
         {{
             {"Taxi", "Smog", "Cars", "", "", ""},
             {"Jobs", "Miami", "Noise", "Stores", "Lights", ""},
             {"Buses", "Alley", "Boston", "Avenue", "Cafe", ""},
             {"People", "Lights", "Hotel", "Crowds", "Traffic", "Shops"},
             {"Streets", "Concrete", "Crime", "Police", "Trolley", ""},
             {"Houston", "Operas", "Factory", "Company", "Apartments", ""},
             {"Monument", "Offices", "Carpool", "Industry", "Theater", ""},
             {"Chicago", "Restaurant", "Crosswalks", "Businesses", "", ""},
             {"Denver", "Sidewalk", "Billboards", "Branson", "Pollution", ""},
             {"Buildings", "Suburbs", "Memphis", "Subway", "Highrises", "New-York"},
         }}},
        {"Nature", "Nature.wav", "Na.dat", "Word Top Ten - Nature Theme",
         {{
             {"Log", "Dew", "Pond", "", "Brook", ""},
             {"Cave", "Fall", "Tree", "Lake", "Hills", ""},
             {"Seed", "Snow", "Soil", "Mist", "", ""},
             {"Dust", "Bush", "Storm", "Woods", "River", "Fire"},
             {"Grass", "Field", "Creek", "Wind", "Weather", ""},
             {"Forest", "Leaves", "Branch", "Stream", "Stone", ""},
             {"Winter", "Weeds", "Insects", "Thunder", "Canyon", ""},
             {"Meadow", "Summer", "Cliffs", "Clouds", "", ""},
             {"Pollen", "Spring", "Flower", "Sunshine", "Cactus", ""},
             {"Tornado", "Sapling", "Butterfly", "Mountain", "Dandelion", "Lightning"},
         }}},
        {"Egypt", "Egypt.wav", "Eg.dat", "Word Top Ten - Egypt Theme",
         {{
             {"Heat", "Art", "Gods", "", "", ""},
             {"Nile", "Mummy", "Tombs", "Throne", "", ""},
             {"Empire", "Arabic", "Cairo", "Camels", "", ""},
             {"Temple", "Sphinx", "Queen", "Khufu", "Ramses", ""},
             {"Thebes", "Sahara", "Osiris", "Islam", "", ""},
             {"Pharaoh", "Desert", "King-Tut", "Pyramid", "Cleopatra", ""},
             {"Dynasty", "Hebrews", "Red-Sea", "Limestone", "Treasure", ""},
             {"Pottery", "Amen-Hotep", "Kingdoms", "Archeology", "", ""},
             {"Peasants", "Sinai", "Stone-Tool", "Nobles", "Monument", ""},
             {"Artifact", "Idols", "Masons", "Memnon", "Mud-House", "Mining"},
         }}},
        {"Ocean", "Ocean.wav", "Oc.dat", "Word Top Ten - Ocean Theme",
         {{
             {"Sand", "Fish", "Waves", "", "", ""},
             {"Sail", "Salt", "Boat", "Navy", "", ""},
             {"Beach", "Clams", "Seal", "Shark", "", ""},
             {"Reefs", "Crabs", "Eels", "Water", "Algae", ""},
             {"Coral", "Gills", "Anchor", "Whales", "", ""},
             {"Divers", "Pearls", "Hawaii", "Titanic", "Pirates", ""},
             {"Mermaid", "Island", "Atlantis", "Octopus", "Oyster", ""},
             {"Surfers", "Sailers", "Dolphins", "Sea-Shell", "", ""},
             {"Swimming", "Lobster", "Jellyfish", "Sea-Gulls", "Shipwreck", ""},
             {"Coasts", "Hurricane", "Dive-Suit", "Skin-Diver", "Treasure", "Seaweed"},
         }}},
        {"History", "History.wav", "Hi.dat", "Word Top Ten - History Theme",
         {{
             {"D-Day", "Midway", "Alamo", "", "", ""},
             {"Caesar", "Custard", "Fossils", "Caveman", "", ""},
             {"Normandy", "Pirates", "Napoleon", "Vikings", "", ""},
             {"Dinosaur", "Cold-War", "Hatch-Act", "Korean-War", "Woodstock", ""},
             {"Watergate", "Alcatraz", "Stone-Age", "Gold-Rush", "", ""},
             {"Pilgrims", "Gulf-War", "Waterloo", "Mayflower", "Jamestown", ""},
             {"Hiroshima", "Baby-Boom", "Cola-Wars", "Big-Bands", "Crusades", ""},
             {"Great-Wall", "Communism", "Civil-War", "Marco-Polo", "", ""},
             {"Empires", "Yankies", "Evolution", "Dark-Ages", "Monarchs", ""},
             {"Gold-Rush", "Henry-Ford", "Sun-Dail", "Monoliths", "Castle", "Moon-Shot"},
         }}},
    }},
};

}  // namespace

// Returns a reference to the one static table, so every caller shares it for the program's whole
// run and never owns or frees it. Because the table is constant-initialized, the reference is
// valid even when taken from another file's static initializer.
const VolumeContent& Volume1() { return kVolume1; }

}  // namespace tavro
