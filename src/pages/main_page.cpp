/*
 * Shows the root of the menu in two forms, chosen anew in each frame by whether a game is running.
 * During a game it offers the shop, if enabled, and the end of the game; between games it links to
 * the settings and starts a game. The first display between games also loads the startup settings.
 */
#include <string>

#include "game/lifecycle.h"
#include "game/player.h"
#include "game/state.h"
#include "game/teleport.h"
#include "helpers/feed.h"
#include "host/loader.h"
#include "host/version.h"
#include "pages/common.h"
#include "pages/pages.h"
#include "persistence/ini_file.h"
#include "persistence/profiles.h"

namespace {

void mainTitle() { AddTitle("Throngfall", "Mini Game"); }

void welcomeOnce() {
  if (showWelcome) PrintAlways((std::string("Throngfall v") + versionString).c_str());
  showWelcome = false;
  if (startupSettingsPending) loadStartupSettings();
  // Cleared last, so that a load which is cut off is tried again at the next display.
  startupSettingsPending = false;
}

void mainMenuDuringGame() {
  if (settings.shopping.shoppingEnabled) {
    PAGE_Shopping();
    AddBreak("------ End Game ------");
  } else {
    mainTitle();
  }
  const bool throngfall_off = optionRow("End Game");

  if (throngfall_off) {
    SetMenuClosed();
    endGame();
    healPlayer();
  }
}

void mainMenuBetweenGames() {
  mainTitle();
  const bool throngfall_on = optionRow("Start Game");
  AddBreak("------ Settings ------");
  linkRow("Profile Manager", Page::ProfileManager);
  linkRow("Ped Settings", Page::PedSettings);
  linkRow("Game Settings", Page::GameSettings);
  linkRow("Player Settings", Page::PlayerSettings);
  linkRow("Bodyguard Settings", Page::BodyguardSettings);
  linkRow("Advanced Settings", Page::AdvancedSettings);
  AddBreak("----------------------");
  const bool tele_waypoint = optionRow("Teleport to Waypoint");
  if (developmentMode) linkRow("Development Options", Page::Development);

  welcomeOnce();

  if (throngfall_on) {
    // At the player's death the cursor lands on this row, just when a select meant for the shop may come.
    if (isPlayerDead()) return;
    SetMenuClosed();
    // The settings are written to both files before the game starts, so the startup profile
    // matches what is about to be played.
    saveIniFile();
    saveStartupProfile();
    WAIT(5);
    startGame();
  } else if (tele_waypoint) {
    teleportToWaypoint();
  }
}

}  // namespace

void MainMenu() { gameState.gameStarted ? mainMenuDuringGame() : mainMenuBetweenGames(); }
