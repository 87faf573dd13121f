/*
 * Carries a game from its start through its frames to its end. loopGame runs performGameTick while
 * gameTickActive is set, then the effects whose flags are on; the slower upkeep waits for
 * performSecondTick. startGame changes the player and the world and notes this in
 * startHooksApplied. endGame undoes the changes and deletes the entities, whereas abandonGame
 * serves a world that is already gone and resets the whole state.
 */
#include "game/lifecycle.h"

#include <string>
#include <vector>

#include "game/bodyguards.h"
#include "game/enemies.h"
#include "game/hud.h"
#include "game/levels.h"
#include "game/mind_control.h"
#include "game/mystery_boxes.h"
#include "game/perks.h"
#include "game/player.h"
#include "game/powerup_effects.h"
#include "game/powerups.h"
#include "game/spawning.h"
#include "game/state.h"
#include "game/world.h"
#include "helpers/feed.h"
#include "helpers/text.h"
#include "host/natives.h"
#include "persistence/ini_file.h"
#include "settings/settings.h"

namespace {

// Ties a flag of GameState to the function that runs in each frame while the flag is set.
struct FrameEffect {
  bool GameState::*flag;
  void (*run)();
};

// Run after the tick, in this order.
constexpr FrameEffect frameEffects[] = {
    {&GameState::holdCustomTimeActive, setPauseTime},
    {&GameState::healthRegenActive, setPlayerHealthRegen},
    {&GameState::invincibilityActive, setPlayerInvincible},
    {&GameState::explosiveHitsActive, setExplosiveHits},
    {&GameState::superJumpActive, setSuperJump},
    {&GameState::fastSprintActive, setFastSprint},
    {&GameState::tenfoldBulletsActive, setTenfoldBullets},
    {&GameState::objectGunActive, setObjectGun},
    {&GameState::fireFighterActive, setWaterGun},
    {&GameState::electricShieldActive, setElectricShield},
    {&GameState::mindControlActive, setMindControl},
    {&GameState::ammoRegenActive, setAmmoRegen},
    {&GameState::fireAmmoActive, setFireAmmo},
    {&GameState::valkyrieGunActive, setValkyrieGun},
};

bool endGameOnPlayerDeath() {
  // A last test that seems to lie ahead (the timer is past its sign bit) must not put the next one off for weeks.
  const int sinceLastTest = timeSince(gameState.lastDeathCheckTime);
  // The test runs at most once every 200 ms; a negative difference counts as due.
  if (sinceLastTest >= 0 && sinceLastTest < 200) return false;
  gameState.lastDeathCheckTime = gameState.gameTimeNow;
  if (!isPlayerDead()) return false;
  endGame();
  // Tells performGameTick to stop there, since endGame has just emptied the slots that the rest
  // would work on.
  return true;
}

void performSecondTick() {
  gameState.lastSecondTickTime = gameState.gameTimeNow;
  // -1 stands for no slot chosen, so an index from an earlier second is not used again.
  gameState.freeEnemySlot = -1;
  gameState.freeMysteryBoxSlot = -1;
  gameState.bodyguardSlot = -1;

  lockCarsAndCops();
  identifyPlayer();
  // The second is already marked as done, so an absent player is looked for again a second later
  // and not in the next frame.
  if (!isPlayerAvailable()) return;

  refreshPlayerPosition();
  gameState.playerGroup = GET_PED_GROUP_INDEX(PLAYER_PED_ID());
  gameState.hasSpecialAbility = IS_SPECIAL_ABILITY_UNLOCKED(GET_ENTITY_MODEL(gameState.playerPed)) &&
                                IS_SPECIAL_ABILITY_ENABLED(gameState.playerId);

  checkMysteryBoxPickup();
  managePickups();
  managePeds();
  manageBodyguards();
  // Comes after both upkeeps: managePeds has counted the latest kills, and manageBodyguards has
  // freed the slots that a level-up may fill again.
  levelUp();

  // No enemy is spawned during the break.
  if (levelBreakTick()) return;
  // One call for each second tick, so even a spawn interval of 0 brings at most one attempt a
  // second.
  if (timeSince(gameState.lastSpawnTime) > settings.game.spawnBreakInterval) createEnemyPed();
}

void performGameTick() {
  // Read once, ahead of everything that measures time, so that the whole tick works with the same
  // moment.
  gameState.gameTimeNow = GET_GAME_TIMER();
  if (endGameOnPlayerDeath()) return;
  lockPopulation(true);
  displayHud();
  managePowerups();
  if (timeSince(gameState.lastSecondTickTime) >= 1000) performSecondTick();
}

void makeSlots() {
  gameState.enemyPeds.clear();
  gameState.mindControlledPeds.clear();
  for (int ped = 0; ped < startPeds(); ++ped) addEnemySlot();
  // 24 starting enemies and a start level of 3 make 24 + 2 = 26 slots, the number that
  // killsToLevelUp reckons with. addEnemySlot may stop earlier at the enemy limit.
  for (int level = 1; level < startLevel(); ++level) addEnemySlot();

  // A negative setting must become 0 here, because assign would take it for an enormous unsigned
  // size.
  const int boxSlots = std::max(boundedCount(settings.pickup.throngfallMaxBoxs), 0);
  gameState.pickupBoxes.assign(boxSlots, 0);
  gameState.pickupTimes.assign(boxSlots, 0);
  gameState.bodyguards.assign(settings.bodyguard.bodyguardModels.size(), 0);
}

void printSummary() {
  PrintText("Throngfall Ended");
  PrintNumber("Level Reached:  ", gameState.currentLevel);
  PrintNumber("Total Kills:  ", gameState.totalKills);
  // Whole minutes, rounded down: 119,000 ms is shown as 1.
  const int minutes = timeSince(gameState.gameStartTime) / 60'000;
  PrintText(("Time Elapsed:  " + intToNewCString(minutes) + " Minutes").c_str());
}

// An entity's blip goes with it.
void deletePeds(std::vector<Ped>& slots) {
  for (Ped& ped : slots) {
    if (ped == 0) continue;
    REMOVE_PED_FROM_GROUP(ped);
    DELETE_PED(&ped);
  }
  slots.clear();
}

}  // namespace

void loopGame() {
  if (firstTickPending) {
    initSettingsFiles();
    firstTickPending = false;
  }
  gameState.trackedVehicle = GET_VEHICLE_PED_IS_IN(PLAYER_PED_ID(), false);
  if (!gameState.gameTickActive) return;

  performGameTick();
  for (const FrameEffect& effect : frameEffects) {
    // Each flag is read when its turn comes, so an effect that an earlier one switches off no
    // longer runs in this frame.
    if (gameState.*effect.flag) effect.run();
  }
}

void startGame() {
  // Set ahead of the changes, so that abandonGame undoes them even if the start is cut short.
  gameState.startHooksApplied = true;
  setPlayerStats(true);
  setLocation();
  setTime(true);
  setWeather(true);
  setHud(true);
  setPowerups(true);
  setCrateModel(true);
  setWorldGravity(true);
  lockPopulation(true);
  setPedUpgrades(true);
  setBodyguardFormation();
  healPlayer();

  gameState.lastSecondTickTime = GET_GAME_TIMER();
  gameState.lastSpawnTime = GET_GAME_TIMER();
  gameState.gameStartTime = GET_GAME_TIMER();
  gameState.gameTimeNow = gameState.gameStartTime;  // for the summary of a game that never has a tick
  // Needed before createBodyguards, which walks the slots made here.
  makeSlots();

  gameState.points = 0;
  gameState.pointsMultiplier = 1;
  gameState.totalKills = 0;
  gameState.levelKills = 0;
  gameState.bodyguardCount = 0;  // or the HUD would show the last game's until the first upkeep
  // Assigns only the Purchases part of the state, which returns to its defaults while the other
  // fields stay as they are.
  static_cast<Purchases&>(gameState) = {};
  gameState.weaponsBought.clear();

  gameState.currentLevel = startLevel();
  // Builds on the defaults that setPedUpgrades(true) stored above.
  upgradePedsToStartLevel();
  createBodyguards();

  PrintText("Throngfall Started");
  // Set at the end, so that no tick sees half-made slots or the last game's counters.
  gameState.gameTickActive = true;
  gameState.gameStarted = true;
}

void endGame() {
  gameState.gameTickActive = false;
  gameState.gameStarted = false;
  gameState.levelBreakActive = false;
  printSummary();

  deletePeds(gameState.enemyPeds);
  gameState.mindControlledPeds.clear();
  deletePeds(gameState.bodyguards);
  // The loop works on a copy of each handle; the list itself is emptied in the next step.
  for (Object box : gameState.pickupBoxes) DELETE_OBJECT(&box);
  gameState.pickupBoxes.clear();
  gameState.pickupTimes.clear();
  gameState.weaponsBought.clear();

  setWorldGravity(false);
  lockPopulation(false);
  setPowerups(false);
  setCrateModel(false);
  setHud(false);
  setWeather(false);
  setTime(false);
  setPlayerStats(false);
  setPedUpgrades(false);
  // Cleared last: if the end is cut short, abandonGame still finds the flag and finishes the
  // clean-up.
  gameState.startHooksApplied = false;
}

void abandonGame() {
  if (gameState.gameStarted) printSummary();
  // The entities went with the old world, but nothing promises that these did.
  if (gameState.startHooksApplied) {
    setWorldGravity(false);
    setCrateModel(false);
    unhideHud();
    setWeather(false);
    resetLoadedPlayer();
    setPedUpgrades(false);
  }
  // Must be last, since the flags tested above are part of this state. The old handles are dropped
  // without deleting anything.
  gameState = {};
}
