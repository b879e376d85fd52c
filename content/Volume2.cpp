// Volume 2: Wild West, Myths, Modern Times, Sports, Working People, Places.

#include "content/VolumeContent.h"

namespace tavro {

namespace {

// The second volume's captions, file names and word tables, in VolumeContent's member order.
// Theme(n) reads themes.at(n - 1), so Wild West is theme 1 and Places is theme 6. Each theme gives
// its display name, its sound, its top-ten file and its top-ten caption, then ten rows of six
// slots read as words[level - 1][slot - 1]. For example, Theme(2).words[0][2] is "Tyr", the third
// word of level 1 in Myths. An empty string marks an empty slot, and empty slots need not come
// last: Modern Times level 1 has a word in slot 5 after an empty slot 4. Level 10 fills all six
// slots in every theme.
constexpr VolumeContent kVolume2{
    .number = 2,
    .programName = "TavrovII",
    .caption = "TAVRO: Vol. II",
    .howToPlayMenu = "&How to Play Tavro: Vol. II",
    .aboutMenu = "&About Tavro: Vol. II",
    .aboutCaption = "About TAVRO: Vol. II",
    .savedGameHeader = "TAVRO Vol 2 -- Saved Game",
    .launchingLine = "Launching TAVRO: Vol. II",
    .titleSubtitle = "Vol. II",
    .newGameClearsMusicFileName = false,
    .themes = {{
        {"Wild West", "Western.wav", "Level1.dat", "Word Top Ten - Wild West Theme",
         {{
             {"Army", "Earp", "Gold", "", "", ""},
             {"Owl", "Mink", "Arid", "Guns", "Reno", ""},
             {"Bears", "Fargo", "Texas", "Pecos", "Boone", ""},
             {"Bowie", "James", "Sioux", "Trains", "Silver", "Prarie"},
             {"Apache", "Laredo", "Beauty", "Beaver", "Custer", ""},
             {"Navaho", "Wagons", "Trails", "Horses", "Cattle", ""},
             {"Indians", "Cowboys", "Desert", "Lawless", "Rangers", ""},
             {"Daltons", "Bandits", "Salt-Lake", "Sheriffs", "", ""},
             {"Pueblos", "Gun-Fights", "Ironhorse", "Winchester", "Frontier", ""},
             {"Geronimo", "Gold-Rush", "Cavalry", "Crockett", "Bad-Lands", "Rio-Grande"},
         }}},
        {"Myths", "Myth.wav", "Level2.dat", "Word Top Ten - Myths Theme",
         {{
             {"Anu", "Pan", "Tyr", "", "", ""},
             {"Mars", "Loki", "Thor", "Odin", "Seth", ""},
             {"Nike", "Iliad", "Ogres", "Elves", "Apollo", ""},
             {"Zeus", "Heros", "Deities", "Athena", "Venus", "Dryads"},
             {"Titans", "Giants", "Raiden", "Vishnu", "Gods", ""},
             {"Dwarves", "Dragons", "Stories", "Neptun", "Nymphs", ""},
             {"Ghosts", "Fairies", "Beliefs", "Apshai", "Ancient", ""},
             {"Villians", "Anubis", "Poseidon", "Gargoyals", "", ""},
             {"Unicorn", "Vampires", "Centaur", "Goblins", "Odyssey", ""},
             {"Mermaids", "Zombies", "Werewolves", "World-Wide", "Beowolf", "Hercules"},
         }}},
        {"Modern Times", "Tech.wav", "Level3.dat", "Word Top Ten - Modern Times Theme",
         {{
             {"Jets", "Cars", "Fax", "", "Trucks", ""},
             {"Neon", "X-ray", "Ships", "Chips", "Radio", ""},
             {"Lamps", "Stoves", "Tapes", "Radar", "", ""},
             {"Tanks", "Modem", "Copier", "Vender", "Videos", "Movies"},
             {"Robots", "Planes", "Deisel", "Benzin", "Cameras", ""},
             {"Silicon", "Lasers", "Phones", "Rockets", "Tractor", ""},
             {"Shuttles", "Carriers", "Elevator", "Subways", "Turbine", ""},
             {"Missiles", "Records", "Cruisers", "Destroyers", "", ""},
             {"Submarine", "Conveyors", "Helicopter", "Computer", "Programms", ""},
             {"Machines", "Television", "Pipeline", "Ski-Lift", "Wristwatch", "Calculator"},
         }}},
        {"Sports", "Sports.wav", "Level4.dat", "Word Top Ten - Sports Theme",
         {{
             {"Bat", "Fun", "Puck", "", "", ""},
             {"Sail", "Skis", "Fans", "Polo", "", ""},
             {"Rodeo", "Darts", "Soccer", "Golf", "", ""},
             {"Teams", "Skiing", "Skating", "Surfing", "Tennis", ""},
             {"Snooker", "Rules", "Points", "Skates", "", ""},
             {"Racket", "Goal", "Ball", "Teamwork", "Competing", ""},
             {"Running", "Football", "Baseball", "Sailing", "Hiking", ""},
             {"Climbing", "Racing", "Players", "Referee", "", ""},
             {"Amateur", "Profession", "Coaches", "Equipment", "Car-Racing", ""},
             {"Billiards", "Ice-Hockey", "Decatholon", "Marathon", "Gymnastics", "Swimming"},
         }}},
        {"Working People", "Work.wav", "Level5.dat", "Word Top Ten - Working People Theme",
         {{
             {"Work", "Tools", "Skill", "", "", ""},
             {"Cook", "Pilot", "Clerk", "Boss", "", ""},
             {"Create", "Nurse", "Money", "People", "", ""},
             {"Actor", "Taxes", "Judge", "Lawyer", "Doctor", ""},
             {"Police", "Routine", "Machines", "Teachers", "", ""},
             {"Singer", "Senator", "Waitor", "Medic", "Hostess", ""},
             {"Stewart", "Director", "Musician", "Engineer", "Salesman", ""},
             {"Manager", "Scientist", "Bodyguard", "Instructor", "", ""},
             {"Athelete", "Economist", "Actress", "Stuntman", "Professor", ""},
             {"Fireman", "Programmer", "Architect", "Navigator", "Discjockey", "Taxidriver"},
         }}},
        {"Places", "Places.wav", "Level6.dat", "Word Top Ten - Places Theme",
         {{
             {"Rome", "Palma", "Tunis", "", "", ""},
             {"Paris", "Oslo", "Genoa", "Milan", "", ""},
             {"Italy", "Hanoi", "Osaka", "Perth", "", ""},
             {"Tripoli", "Colombo", "Odessa", "Madrid", "Sydney", ""},
             {"Mecca", "Dublin", "Glasgow", "Florence", "", ""},
             {"Hong-Kong", "Zagreb", "Belgrade", "Andorra", "Kingston", ""},
             {"Auckland", "Pretoria", "Damascus", "Calcutta", "Liverpool", ""},
             {"Zuerich", "Salzburg", "Barcelona", "Bordeaux", "", ""},
             {"Laredo", "Nagasaki", "Singapore", "Shanghai", "Helsinki", ""},
             {"Kathmandu", "Wellington", "Devonport", "Melbourne", "San-Marino", "Copenhagen"},
         }}},
    }},
};

}  // namespace

// The table is a constant with static storage, so the returned reference stays valid for the whole
// run. This matters because the engine keeps that reference rather than a copy.
const VolumeContent& Volume2() { return kVolume2; }

}  // namespace tavro
