#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/disk.h"

extern "C" int DllMain(void* module, std::uint32_t reason, void* reserved);

// A fresh world, and a fresh game folder as the working directory, with the plugin loaded into them.
class GameProcess {
 public:
  GameProcess();
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // As after leaving the game and starting it again: the files stay, and the plugin has forgotten everything.
  void restart();

 private:
  std::filesystem::path previousFolder_;
  std::filesystem::path folder_;
};

inline const std::string iniPath = "throngfall/Throngfall.ini";
inline const std::string startupProfilePath = "throngfall/Profiles/_default.xml";
inline const std::string cataloguePath = "throngfall/PedList.xml";
inline const std::string addonXmlPath = "Dokumente ü/Rockstar Games/GTA V/UserMods/ap_m.xml";
inline const std::string addonListPath = "Dokumente ü/Rockstar Games/GTA V/UserMods/ap_l.ini";

void installShippedCatalogue();
