// The data files a program ships with: the starting top-ten tables and the settings.
#pragma once

#include <string>
#include <vector>

namespace tavro {
struct VolumeContent;
}

namespace tavro::media {

// The ten starting entries of a theme's table, three lines each: name, " <score>", " 0-<level>".
std::vector<std::string> StartingTopTen(const VolumeContent& volume, int theme);

// The one line of the settings file: sound effects and music on.
std::vector<std::string> StartingSettings();

}  // namespace tavro::media
