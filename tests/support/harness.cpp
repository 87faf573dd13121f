/*
 * Stands in for the life of a game process inside one test program. The constructor makes a
 * temporary folder, enters it and loads the plugin; the destructor unloads it, goes back and
 * deletes the folder. Because the plugin's globals outlive a test, load() resets them by hand,
 * then replaces the world, and only then calls the plugin's entry point.
 */
#include "support/harness.h"

#include <cstdlib>

#include "game/lifecycle.h"
#include "game/state.h"
#include "helpers/feed.h"
#include "helpers/text_input.h"
#include "host/keyboard.h"
#include "menu/state.h"
#include "menu/style.h"
#include "pages/pages.h"
#include "persistence/addon_peds.h"
#include "persistence/ped_list.h"
#include "persistence/profiles.h"
#include "settings/settings.h"
#include "standin/driver.h"
#include "standin/loader.h"

namespace fs = std::filesystem;

namespace {

// Linked into the program, the plugin is not really loaded anew: this does what its static initialisers would.
void load() {
  // A new global of the plugin that changes at run time needs its reset in this block, or one
  // test's value leaks into the next.
  settings = {};
  gameState = {};
  menuState = {};
  menuStyle = {};
  for (std::uint32_t key = 0; key < keyStates.size(); ++key) resetKeyState(key);
  firstTickPending = showWelcome = startupSettingsPending = true;
  developmentMode = pedListLoaded = addonPedsLoaded = false;
  lastTextInputTick = 0;
  unreadableProfile.clear();

  standin::world = {};
  standin::world.documentsFolder = (fs::current_path() / "Dokumente ü").string();
  // Reason 1 is Windows' process attach; unload() passes 0 for detach.
  DllMain(nullptr, 1, nullptr);
  standin::frames(2);
}

void unload() {
  // The script is unwound while the plugin is still attached.
  standin::unwindScript();
  DllMain(nullptr, 0, nullptr);
}

}  // namespace

GameProcess::GameProcess() : previousFolder_(fs::current_path()) {
  std::string pattern = fs::temp_directory_path() / "throngfall-XXXXXX";
  // mkdtemp writes the folder's real name over the X's, hence the writable buffer.
  if (mkdtemp(pattern.data()) == nullptr) throw standin::Fault("cannot create " + pattern);
  folder_ = pattern;
  fs::current_path(folder_);
  load();
}

GameProcess::~GameProcess() {
  unload();
  // The working directory is left before it is deleted.
  fs::current_path(previousFolder_);
  fs::remove_all(folder_);
}

void GameProcess::restart() {
  unload();
  load();
}

void installShippedCatalogue() { putFile(cataloguePath, contentOf(THRONGFALL_DATA_DIR "/PedList.xml")); }
