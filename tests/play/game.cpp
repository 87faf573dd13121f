#include <algorithm>
#include <iostream>

#include "play/scenarios.h"
#include "standin/driver.h"

using namespace standin;

namespace {

void narrate(const char* text) { std::cout << '\n' << text << '\n'; }

void showScreen() { std::cout << screen(); }

void requireHud(const std::string& start) {
  require(std::ranges::any_of(screen().hud, [&](const std::string& line) { return line.starts_with(start); }),
          "the HUD line '" + start + "'");
}

void changeSettings() {
  narrate("F7 opens the menu.");
  openMenu();
  // Nothing has emptied the feed since the plugin was loaded, so this also rules out notifications
  // from before the menu opened.
  require(world.feed.size() == 1, "one version note");
  showFeed("Throngfall v" THRONGFALL_VERSION);
  showScreen();

  narrate("Holding Right makes every kill drop a box.");
  open({"Advanced Settings", "Pickup Settings"});
  goTo("Mystery Box Spawn Chance (percentage)");
  hold(key::right, 90);
  require(valueOf("Mystery Box Spawn Chance (percentage)") == "100", "a chance of 100");
  showScreen();

  narrate("Holding Left lowers the price of Super Health to 400.");
  open({"Advanced Settings", "Shopping Settings"});
  goTo("Price of 'Super Health'");
  // The price depends on the number of frames, so a change to how fast the menu repeats a held key
  // shows up here.
  hold(key::left, 209);
  require(valueOf("Price of 'Super Health'") == "400", "a price of 400");
  closeMenu();
  require(!screen().menuOpen && world.feed.empty(), "a closed menu, and no second version note");
}

void fightThroughLevelOne() {
  narrate("Start Game: three bodyguards, and enemies one at a time.");
  startGameFromMenu();
  showFeed("Throngfall Started");
  runFor(8000);
  require(heldBodyguards().size() == 3 && heldEnemies().size() == 3, "three bodyguards and three enemies");
  showScreen();

  narrate("Nine kills.");
  for (int kills = 0; kills < 9; ++kills) killNextEnemy();
  runFor(100);
  showFeed("Leveled Up");
  showScreen();
  requireHud("Level: 2");
  requireHud("Total Kills: 9");
  requireHud("Next Wave In 24");
}

void spendTheBreak() {
  narrate("The player walks up to a box.");
  require(!heldBoxes().empty(), "a box on the ground");
  collectBox(heldBoxes().back());
  runFor(200);
  showFeed("Mystery Box: ");
  showScreen();

  narrate("The perk shop.");
  open({"Perks", "Super Health"});
  showScreen();
  require(screen().rows.front().label == "Super Health (Purchased)" && player().health == 3000, "Super Health");
  closeMenu();
}

void die() {
  narrate("The second wave arrives, and the player dies.");
  runUntil([] { return heldEnemies().size() == 4; }, 40'000, "four enemies");
  // runUntil stops as soon as the fourth enemy is there; one more frame draws the screen with it.
  frames();
  showScreen();
  kill(playerPed);
  runFor(300);
  // The size is tested first, as the index from the end needs at least three entries.
  require(world.feed.size() >= 4 && world.feed.end()[-3] == "Level Reached:  2", "the summary");
  showFeed("Throngfall Ended");
  require(isWorldClean() && player().maxHealth == 200, "the world as it was before the game");
}

void endFromMenu() {
  narrate("A second game, ended from the menu.");
  respawnPlayer();
  startGameFromMenu();
  runFor(3000);
  openMenu();
  showScreen();
  // No points may carry over from the first game.
  requireHud("Points: 0");
  select("End Game");
  showFeed("Level Reached:  1");
  require(isWorldClean() && !screen().menuOpen, "a clean world and a closed menu");
}

void endByLoadingSave() {
  narrate("A third game, ended by loading a save.");
  startGameFromMenu();
  killNextEnemy();
  // Drops the notifications of the start and the kill, so that the four entries counted below are
  // the summary alone.
  takeFeed();
  loadSave();
  runFor(3000);
  require(world.feed.size() == 4, "one summary");
  showFeed("Total Kills:  1");
  require(isWorldClean() && screen().hud.empty() && player().maxHealth == maxHealthOfSave, "the story as it was saved");
}

}  // namespace

void playGame() {
  changeSettings();
  fightThroughLevelOne();
  spendTheBreak();
  die();
  endFromMenu();
  endByLoadingSave();
}
