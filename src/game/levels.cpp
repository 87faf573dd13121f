/*
 * Decides when a level is won and how strong the enemies are on the next one. levelUp compares the
 * kills of the level with killsToLevelUp, then adds a slot, raises the strength kept in gameState,
 * empties the field and starts the break that levelBreakTick times. setPedUpgrades must run before
 * upgradePedsToStartLevel, which adds its steps to the values it finds.
 */
#include "game/levels.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/bodyguards.h"
#include "game/entities.h"
#include "game/player.h"
#include "game/state.h"
#include "game/world.h"
#include "helpers/feed.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

void resetDamageModifiers() {
  RESET_AI_WEAPON_DAMAGE_MODIFIER();
  RESET_AI_MELEE_WEAPON_DAMAGE_MODIFIER();
}

void applyDamageModifiers() {
  SET_AI_WEAPON_DAMAGE_MODIFIER(gameState.currentEnemyDamageModifier);
  SET_AI_MELEE_WEAPON_DAMAGE_MODIFIER(gameState.currentEnemyDamageModifier);
}

void upgrade(int& value, int amount, int cap) {
  // An accuracy of 95 with a step of 10 and a cap of 100 becomes 100. A step of 0 or less changes
  // nothing, not even a value above the cap.
  if (amount > 0) value = std::min(saturatingAdd(value, amount), cap);
}

// Living enemies keep what they were given; only the damage modifier is game-wide.
void upgradeEnemyPeds() {
  const PedSettings& ped = settings.ped;
  upgrade(gameState.currentEnemyHealth, ped.enemyPedHealthUpgrade, intMax);
  upgrade(gameState.currentEnemyAccuracy, ped.enemyPedAccuracyUpgrade, 100);
  upgrade(gameState.currentEnemyShootRate, ped.enemyPedShootRateUpgrade, 1000);
  if (ped.enemyPedDamageUpgrade > 0.0f) {
    float& modifier = gameState.currentEnemyDamageModifier;
    // Stops at the largest finite float, so that repeated steps never reach infinity.
    modifier = std::min(modifier + ped.enemyPedDamageUpgrade, std::numeric_limits<float>::max());
    resetDamageModifiers();
    applyDamageModifiers();
  }
}

void upgradePedsOnLevelUp() {
  if (settings.ped.pedUpgradesEnabled && gameState.currentLevel >= settings.ped.pedUpgradesStartLevel)
    upgradeEnemyPeds();
}

int killsToLevelUp() {
  // Level 3 of a game that began with 24 enemies counts 3 + 24 - 1 = 26, and a ratio of 2 then
  // asks for 52 kills. The sum is made in 64 bits, so it cannot overflow before it is saturated.
  const int enemies = saturate(std::int64_t{gameState.currentLevel} + startPeds() - 1);
  return saturatingMultiply(enemies, settings.game.throngfallLevelUpRatio);
}

// Its slot is free before the upkeep looks, so this death earns nothing.
void killUnpaid(Ped& slot) {
  removeEntityBlip(slot);
  REMOVE_PED_FROM_GROUP(slot);
  // An enemy may still have its spawn protection, which has to go before its health is set to 0.
  SET_ENTITY_INVINCIBLE(slot, false);
  SET_ENTITY_HEALTH(slot, 0);
  SET_PED_AS_NO_LONGER_NEEDED(&slot);
  slot = 0;
}

}  // namespace

int startLevel() { return boundedCount(settings.game.throngfallStartLevel); }

int startPeds() { return boundedCount(settings.game.throngfallStartPeds); }

void addEnemySlot() {
  const GameSettings& game = settings.game;
  // The size is signed here, so a limit of 0 or less simply allows no slot.
  if (game.throngfallMaxPedsEnabled && std::ssize(gameState.enemyPeds) >= game.throngfallMaxPeds) return;
  // A 0 is a free slot, waiting for an enemy to be spawned into it.
  gameState.enemyPeds.push_back(0);
}

void levelUp() {
  // The break flag keeps a second level-up from starting before the break is over.
  if (gameState.levelBreakActive || gameState.levelKills < killsToLevelUp()) return;
  if (gameState.currentLevel >= settings.game.throngfallMaxLevel && settings.game.throngfallMaxLevelEnabled) return;

  gameState.levelBreakActive = true;
  gameState.levelKills = 0;
  gameState.currentLevel = saturatingAdd(gameState.currentLevel, 1);
  gameState.levelBreakStartTime = gameState.gameTimeNow;

  addEnemySlot();
  upgradePedsOnLevelUp();
  // These deaths do not touch levelKills, so the new level starts from 0.
  forEachEnemy(killUnpaid);
  if (settings.bodyguard.bodyguardsRespawnLevelUp) createBodyguards();
  healPlayer();
  PrintText("Leveled Up");
}

bool levelBreakTick() {
  if (!gameState.levelBreakActive) return false;
  clearWantedLevel();
  // With an interval of 0, the break that levelUp has just begun ends in the same second tick.
  gameState.levelBreakActive = timeSince(gameState.levelBreakStartTime) < settings.game.levelBreakInterval;
  return gameState.levelBreakActive;
}

void setPedUpgrades(bool start) {
  const PedSettings& ped = settings.ped;
  gameState.currentEnemyHealth = ped.enemyPedHealthDefault;
  gameState.currentEnemyAccuracy = ped.enemyPedAccuracyDefault;
  gameState.currentEnemyShootRate = ped.enemyPedShootRateDefault;
  gameState.currentEnemyDamageModifier = ped.enemyPedDamageDefault;
  // Done at the start and at the end of a game: the end leaves the game's own damage in force, the
  // start puts the configured default on top.
  resetDamageModifiers();
  if (start) applyDamageModifiers();
}

void upgradePedsToStartLevel() {
  if (!settings.ped.pedUpgradesEnabled) return;
  // A start level of 5 with upgrades from level 3 takes 5 - 3 + 1 = 3 steps, for levels 3, 4 and
  // 5. A start level below the first upgrade level gives 0 or less, and the loop does not run.
  const int steps = boundedCount(saturate(std::int64_t{startLevel()} - settings.ped.pedUpgradesStartLevel + 1));
  for (int step = 0; step < steps; ++step) upgradeEnemyPeds();
}
