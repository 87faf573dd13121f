/*
 * Looks after the peds in gameState.enemyPeds and finds targets among them. managePeds sends the
 * enemies through manageEnemySlot, which either pays for a death, moves the ped or leaves its task
 * to managePed. The nearest-enemy searches share findNearestEnemy, which applies the caller's
 * filters.
 */
#include "game/enemies.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/entities.h"
#include "game/mind_control.h"
#include "game/mystery_boxes.h"
#include "game/perks.h"
#include "game/player.h"
#include "game/points.h"
#include "game/spawn_points.h"
#include "game/spawning.h"
#include "game/state.h"
#include "helpers/nearby_peds.h"
#include "helpers/random.h"
#include "helpers/vectors.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

void rewardKill(const Vector3& position) {
  countKill();
  addPoints(50);
  healPlayerOnKill(gameState.currentVampireAmount);
  createMysteryBox(position);
  gameState.ammoRegenKillBonus = true;
  gameState.electricShieldKillCharge = true;
}

void managePed(Ped ped) {
  // A ped in the air is left alone; it gets its task in a pass after it has landed.
  if (IS_ENTITY_IN_AIR(ped)) return;
  if (gameState.mindControlActive && isMindControlledPed(ped)) return;

  const Vector3 distanceToAttack =
      isPlayerInAnyVehicle() ? Vector3{140.0f, 140.0f, 140.0f} : settings.ped.enemyPedCombatDistance;
  const bool inBox = isEntityInBox(ped, gameState.playerPosition, distanceToAttack);
  // The margin keeps an enemy on the edge of the box from being re-tasked in the middle of a fight.
  const bool far = !isEntityInBox(ped, gameState.playerPosition, growBox(distanceToAttack, 15.0f));
  const bool busy = isFighting(ped) || IS_PED_IN_COMBAT(ped, gameState.playerPed);
  // In a vehicle the box reaches 140 along each axis and the margin takes it to 155. A fighting
  // enemy at 150 is left to its fight, while an idle one at 150 is outside the box and is sent
  // walking, or wandering if the player is invisible.
  if (busy && !far) return;

  if (inBox) {
    taskAttack(ped, gameState.playerPed);
  } else if (gameState.invisibilityActive) {
    taskWander(ped);
  } else {
    taskWalkToPlayer(ped, 5000);
  }
}

// An enemy that is moved gets its task in the next pass.
void manageEnemySlot(Ped& currentPed) {
  // Read before the slot can be released, because rewardKill needs the place of death when the
  // handle is already gone.
  const Vector3 pedPos = GET_ENTITY_COORDS(currentPed, true);
  const float dx = std::abs(gameState.playerPosition.x - pedPos.x);
  const float dy = std::abs(gameState.playerPosition.y - pedPos.y);
  const float dz = std::abs(gameState.playerPosition.z - pedPos.z);
  const Vector3 offsetCoords = offsetFromPlayer(0.0f, 60.0f, 0.0f);
  // With a maximum spawn distance of 100, an enemy is a stray beyond 150 along x or y. The
  // saturating sum keeps a huge setting from overflowing.
  const auto strayDistance = static_cast<float>(saturatingAdd(maxSpawnDistance(), 50));

  // The end of its spawn protection.
  if (!IS_ENTITY_IN_AIR(currentPed)) SET_ENTITY_INVINCIBLE(currentPed, false);

  if (IS_PED_DEAD_OR_DYING(currentPed, true) || !DOES_ENTITY_EXIST(currentPed)) {
    // The slot is freed before the reward, so that a death is paid for once.
    releasePed(currentPed);
    rewardKill(pedPos);
  } else if (settings.ped.pedSpawnOutOfWater && IS_ENTITY_IN_WATER(currentPed) && !isPlayerInWater()) {
    adjustPedSpawnOutOfWater(currentPed);
  } else if (dz > static_cast<float>(maxSpawnDistance())) {
    // An enemy in the air this far above or below the player is left until it lands.
    if (!IS_ENTITY_IN_AIR(currentPed)) adjustPedSpawnOutOfWater(currentPed);
  } else if (isPlayerInAnyVehicle() && !isEntityInBox(currentPed, offsetCoords, {120.0f, 120.0f, 120.0f})) {
    spawnInFrontOfPlayer(currentPed);
  } else if (dy > strayDistance || dx > strayDistance) {
    // In a vehicle, an enemy that gets here is inside the box ahead of the player, so it stays
    // where it is.
    if (!isPlayerInAnyVehicle()) adjustPedSpawn(currentPed, getSafeNewPedCoords(false), false);
  } else {
    managePed(currentPed);
  }
}

Ped findNearestEnemy(Ped origin, bool onlyFighting, bool skipMindControlled, Ped exclude) {
  return findNearestPed(origin, [=](Ped ped) {
    if (!isEnemyPed(ped) || IS_PED_DEAD_OR_DYING(ped, true)) return false;
    if (onlyFighting && !isFighting(ped)) return false;
    // An exclude of 0 leaves nobody out.
    return ped != gameState.playerPed && ped != exclude && !(skipMindControlled && isMindControlledPed(ped));
  });
}

}  // namespace

void managePeds() {
  if (!isPlayerAvailable()) return;
  // Must come first: manageEnemySlot measures its distances from gameState.playerPosition.
  refreshPlayerPosition();
  forEachEnemy(manageEnemySlot);
}

bool isEnemyPed(Ped ped) { return std::ranges::find(gameState.enemyPeds, ped) != gameState.enemyPeds.end(); }

void getNearestEnemyPed(Ped& out, bool onlyFighting, bool skipMindControlled, Ped exclude) {
  out = findNearestEnemy(PLAYER_PED_ID(), onlyFighting, skipMindControlled, exclude);
}

void getNearestPedTo(Ped origin, Ped& out, bool onlyFighting, bool skipMindControlled) {
  // The origin is excluded too, or an enemy that searches for others would find itself at distance
  // 0.
  out = findNearestEnemy(origin, onlyFighting, skipMindControlled, origin);
}

void getRandomEnemyPed(Ped& out, Ped exclude, bool skipMindControlled) {
  static std::vector<Ped> candidates;  // kept for its storage, so that a frame does not allocate
  candidates.clear();
  // With slots {0, 12, 15} and ped 15 dead, only 12 becomes a candidate.
  for (const Ped ped : gameState.enemyPeds) {
    if (ped == 0 || (skipMindControlled && isMindControlledPed(ped))) continue;
    if (!IS_PED_DEAD_OR_DYING(ped, true) && ped != exclude) candidates.push_back(ped);
  }
  if (!candidates.empty()) out = randomEntry(candidates);
}
