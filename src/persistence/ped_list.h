#pragma once

#include <string>
#include <vector>

// The catalogue of the game's ped models that ships beside the plugin.

struct PedListEntry {
  std::string modelName;
  std::string caption;
};

struct PedListCategory {
  std::string name;
  std::vector<PedListEntry> entries;
};

// In the file's order. Fixed for the rest of the run once `pedListLoaded` is set.
inline std::vector<PedListCategory> pedListCategories;
inline bool pedListLoaded = false;

// Reads the file unless that has succeeded before; reports every failure.
bool loadPedList();
