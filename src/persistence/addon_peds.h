#pragma once

#include <string>
#include <vector>

// The models that the AddonPeds mod lists in the user's Documents folder.

// Parallel: the name to show and the game's model name. Fixed for the rest of the run once `addonPedsLoaded` is set.
inline std::vector<std::string> pedAddonNames;
inline std::vector<std::string> pedAddonModels;
inline bool addonPedsLoaded = false;

// Reads the lists unless that has succeeded before; reports every failure.
bool loadAddonPeds();
