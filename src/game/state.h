#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "helpers/arithmetic.h"
#include "host/types.h"

inline constexpr int timedPowerupCount = 14;

// What has been bought in the running game.
struct Purchases {
  bool superHealthBought = false;
  bool quickRegenBought = false;
  bool doubleVampireBought = false;
  bool specialAbilityTwoBought = false;
  bool electricShieldBought = false;
  bool electricShieldUpgrade1Bought = false;
  bool electricShieldUpgrade2Bought = false;
  bool tenfoldBulletsBought = false;
  bool tenfoldBulletsUpgrade1Bought = false;
  bool tenfoldBulletsUpgrade2Bought = false;
  bool ammoRegenBought = false;
  bool ammoRegenUpgrade1Bought = false;
  bool ammoRegenUpgrade2Bought = false;
  bool nightVisionBought = false;
  bool thermalVisionBought = false;
};

// The running game, or the last one. Never saved.
struct GameState : Purchases {
  bool gameStarted = false;
  bool gameTickActive = false;
  bool startHooksApplied = false;  // set before the other two: a start waits for its bodyguards in between
  bool levelBreakActive = false;
  int currentLevel = 1;
  int points = 0;
  int pointsMultiplier = 1;
  int totalKills = 0;
  int levelKills = 0;

  // Samples of the game timer, in milliseconds.
  int gameTimeNow = 0;  // taken at the top of each tick
  int lastSecondTickTime = 0;

  int lastSpawnTime = 0;
  int gameStartTime = 0;
  int levelBreakStartTime = 0;
  std::array<int, timedPowerupCount> powerupStartTimes{};
  // These run on from one game into the next.
  int lastDeathCheckTime = 0;
  int lastMysteryBoxTime = 0;
  int lastCopsCheckTime = 0;
  int lastMindControlTime = 0;
  int lastRegenTime = 0;
  int lastElectricShieldTime = 0;
  int lastAmmoRegenTime = 0;
  int lastRandomWeaponTime = 0;

  // The player, refreshed once a second.
  Player playerId = 0;
  Ped playerPed = 0;
  int playerGroup = 0;
  Vector3 playerPosition;
  int hasSpecialAbility = 0;
  Vehicle trackedVehicle = 0;  // every frame, with or without a game

  int currentMaxHealth = 0;
  int currentRegenAmount = 0;
  int currentVampireAmount = 0;

  // What the end of the game puts back.
  int savedMaxHealth = 0;
  int savedMaxArmour = 0;
  bool savedHudVisible = false;
  bool savedRadarVisible = false;

  // Slot lists, in which 0 marks a free slot.
  std::vector<Ped> enemyPeds;
  std::vector<Ped> mindControlledPeds;  // these keep their enemy slots too
  std::vector<Ped> bodyguards;          // parallel to the bodyguardModels setting
  std::vector<Object> pickupBoxes;
  std::vector<int> pickupTimes;  // parallel to pickupBoxes: when each was dropped
  int freeEnemySlot = 0;
  int freeMysteryBoxSlot = 0;
  int freeMindControlSlot = -1;
  int bodyguardSlot = 0;
  int bodyguardCount = 0;

  // What the next enemy is given.
  int currentEnemyHealth = 0;
  int currentEnemyAccuracy = 0;
  int currentEnemyShootRate = 0;
  float currentEnemyDamageModifier = 0.0f;
  Hash enemyRelationshipGroup = 0;
  Hash allyRelationshipGroup = 0;

  std::vector<int> powerupPool;  // each power-up's id, as often as its weight says
  int lastMysteryBoxEffect = -1;
  int mysteryBoxRerollCount = 0;
  Hash objectGunModel = 0;

  bool doublePointsActive = false;
  bool explosiveHitsActive = false;
  bool superJumpActive = false;
  bool fastSprintActive = false;
  bool invincibilityActive = false;
  bool objectGunActive = false;
  bool fireFighterActive = false;
  bool drunkActive = false;
  bool mindControlActive = false;
  bool fireAmmoActive = false;
  bool invisibilityActive = false;
  bool radarActive = false;
  bool valkyrieGunActive = false;
  bool disarmActive = false;

  bool holdCustomTimeActive = false;
  bool healthRegenActive = true;
  bool tenfoldBulletsActive = false;
  bool electricShieldActive = false;
  bool ammoRegenActive = false;
  int electricShieldInterval = 4000;
  int ammoRegenInterval = 3000;
  bool electricShieldKillCharge = false;  // these two are armed by every kill, and used up by their perk
  bool ammoRegenKillBonus = false;

  std::vector<Hash> weaponsBought;  // those upgraded in the weapons shop
};

inline GameState gameState;

inline int timeSince(int sample) { return timerDifference(gameState.gameTimeNow, sample); }

// A count from a profile that sizes a list or a loop is used up to this bound, so that none exhausts memory or stalls
// the game.
inline constexpr int maxProfileCount = 100'000;

inline int boundedCount(int count) { return std::min(count, maxProfileCount); }

// Dead or alive. An action that takes the slot by reference may free it.
template <typename Action>
void forEachEnemy(Action action) {
  for (Ped& ped : gameState.enemyPeds) {
    if (ped != 0) action(ped);
  }
}

// Stores the index of the first slot that holds this handle; leaves `index` alone when there is none.
inline bool findSlot(const std::vector<Entity>& slots, Entity handle, int& index) {
  const auto slot = std::ranges::find(slots, handle);
  if (slot == slots.end()) return false;
  index = static_cast<int>(slot - slots.begin());
  return true;
}
