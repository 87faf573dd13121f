/*
 * Creates enemies, equips them and brings them into the world by the chosen spawn method.
 * createEnemyPed picks a model, a weapon and a position, has setUpEnemy prepare the new ped, lets
 * adjustPedSpawn place it, and then enters its handle in gameState.enemyPeds. The parachute and
 * rain methods share liftIntoSky, whereas the other methods leave the ped on the ground. Health,
 * aim and the running power-ups are read from gameState at the moment of spawning.
 */
#include "game/spawning.h"

#include "game/entities.h"
#include "game/player.h"
#include "game/spawn_points.h"
#include "game/state.h"
#include "game/weapons.h"
#include "helpers/random.h"
#include "helpers/streaming.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

constexpr int dropRadius = 15;

// Searches for the handle 0, which marks a free slot. The index stays in gameState.freeEnemySlot,
// where createEnemyPed reads it once the ped exists.
bool findFreeEnemySlot() { return findSlot(gameState.enemyPeds, 0, gameState.freeEnemySlot); }

// Adds 40 to 159 metres to the given height: a point at 30 with a draw of 20 ends up at 90. The
// invincibility set here replaces what the caller set before.
void liftIntoSky(Ped ped, Vector3 point, bool invincible) {
  SET_ENTITY_INVINCIBLE(ped, invincible);
  point.z += static_cast<float>(40 + randomInt(120));
  moveEntity(ped, point);
}

void parachutePed(Ped ped, const Vector3& point) {
  liftIntoSky(ped, point, settings.ped.pedSpawnParachuteInvincible);
  const Vector3& target = gameState.playerPosition;
  TASK_PARACHUTE_TO_TARGET(ped, target.x, target.y, target.z);
}

// There is no parachute to break this fall, so the ped is invincible whatever the parachute
// setting says.
void rainDownPed(Ped ped, const Vector3& point) { liftIntoSky(ped, point, true); }

// Drops are measured from the player's height, so a spawn point on a roof or in a valley does not
// change how high they begin.
Vector3 atPlayerHeight(const Vector3& point) { return {point.x, point.y, gameState.playerPosition.z}; }

Vector3 randomPointNearPlayer(int radius) {
  const auto lateral = static_cast<float>(randomOffset(radius));
  const auto forward = static_cast<float>(randomOffset(radius));
  return atPlayerHeight(offsetFromPlayer(lateral, forward, 0.0f));
}

void parachutePedNearPlayer(Ped ped) { parachutePed(ped, randomPointNearPlayer(dropRadius)); }

void rainDownPedNearPlayer(Ped ped, int radius) { rainDownPed(ped, randomPointNearPlayer(radius)); }

void playSpawnEffect(Ped ped) {
  const PedSettings& enemy = settings.ped;
  // The callers come here for every method that leaves the ped on the ground, but just one of them
  // has an effect.
  if (enemy.pedSpawnMethod != SpawnMethod::TeleportWithEffect) return;
  playEffectOnEntity(enemy.pedSpawnEffectAsset.c_str(), enemy.pedSpawnEffectName.c_str(), ped);
}

void setUpCombat(Ped ped) {
  SET_PED_COMBAT_RANGE(ped, 0);
  SET_PED_COMBAT_ATTRIBUTES(ped, CombatAttribute::AlwaysFight, true);
  SET_PED_COMBAT_ATTRIBUTES(ped, CombatAttribute::FightArmedPedsUnarmed, true);
  SET_PED_COMBAT_ATTRIBUTES(ped, CombatAttribute::UseCover, settings.ped.enemyPedCombatUseCover);
  SET_PED_COMBAT_ABILITY(ped, fullCombatAbility);
  SET_PED_COMBAT_MOVEMENT(ped, chargingCombatMovement);
  SET_PED_CAN_RAGDOLL(ped, settings.ped.enemyPedCanRagdoll);
  // Keeps the ped from dropping its task to react to events around it.
  SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(ped, true);
  SET_PED_CAN_EVASIVE_DIVE(ped, false);
  SET_PED_ALERTNESS(ped, 3);
  // Takes account of a running Invisibility, so an enemy that spawns during it starts with the
  // reduced aim.
  setEnemyAim(ped);
  SET_PED_CAN_SWITCH_WEAPON(ped, true);
}

void makeHostile(Ped ped) {
  ADD_RELATIONSHIP_GROUP("ENEMYPEDS", &gameState.enemyRelationshipGroup);
  const Hash enemies = gameState.enemyRelationshipGroup;
  SET_PED_RELATIONSHIP_GROUP_HASH(ped, enemies);
  const Hash playerSide = GET_PED_RELATIONSHIP_GROUP_HASH(gameState.playerPed);
  // A relationship holds in one direction only, so hatred is set both ways.
  SET_RELATIONSHIP_BETWEEN_GROUPS(Relationship::Hate, playerSide, enemies);
  SET_RELATIONSHIP_BETWEEN_GROUPS(Relationship::Hate, enemies, playerSide);
  SET_PED_AS_GROUP_MEMBER(ped, static_cast<int>(enemies));
  SET_PED_AS_ENEMY(ped, true);
  SET_CAN_ATTACK_FRIENDLY(ped, false, false);
}

void setUpEnemy(Ped ped, int modelWeaponIndex) {
  const PedSettings& enemy = settings.ped;
  setUpCombat(ped);
  setClothing(ped, enemy.enemyPedRandomComponents);

  armEnemy(ped, enemy.throngfallRandomWeapons ? randomEnemyWeaponIndex() : modelWeaponIndex);
  // Must follow armEnemy, or an enemy spawned while Disarm runs would keep its weapon.
  if (gameState.disarmActive) REMOVE_ALL_PED_WEAPONS(ped, true);

  SET_PED_KEEP_TASK(ped, true);
  SET_PED_GENERATES_DEAD_BODY_EVENTS(ped, true);
  // The maximum is set first, so that the health that follows does not exceed it.
  SET_PED_MAX_HEALTH(ped, gameState.currentEnemyHealth);
  SET_ENTITY_HEALTH(ped, gameState.currentEnemyHealth);
  if (gameState.radarActive || enemy.throngfallMapBlip) ADD_BLIP_FOR_ENTITY(ped);
  SET_PED_SUFFERS_CRITICAL_HITS(ped, enemy.enemyPedHeadshotKills);
  allowAllPaths(ped, enemy.pedSpawnOutOfWater);
  if (enemy.enemyPedAreCops) SET_PED_AS_COP(ped, true);
  makeHostile(ped);
  if (enemy.enemyPedZombieMovement) walkDrunk(ped);
}

}  // namespace

// An early return leaves lastSpawnTime as it was: only an enemy that was really created counts as
// a spawn.
void createEnemyPed() {
  PedSettings& enemy = settings.ped;
  if (!findFreeEnemySlot() || !isPlayerAvailable()) return;
  if (enemy.pedSpawnOutOfWater && isPlayerInWater()) return;

  Hash model = 0;
  int weaponIndex = pistolIndex;
  if (!enemy.enemyPedModels.empty() && !enemy.useRandomPeds) {
    const int index = randomIndex(enemy.enemyPedModels);
    model = enemy.enemyPedModels[index].model;
    // The same index serves both lists, so the weapon stays with its model. A model without an
    // entry gets the pistol.
    weaponIndex = weaponIndexOfModel(enemy.enemyPedWeapons, index);
    if (!isKnownModel(model)) return;  // it would be waited for without end
  } else {
    // A random ped has no weapon of its own. Both switches stay on, in the menu and in the next save.
    enemy.useRandomPeds = true;
    enemy.throngfallRandomWeapons = true;
  }

  const Vector3 position = getSafeNewPedCoords(false);
  Ped ped = 0;
  if (enemy.useRandomPeds) {
    ped = CREATE_RANDOM_PED(position.x, position.y, position.z);
  } else {
    // A ped can be created only from a model that has finished loading.
    RequestModelAndWait(model);
    ped = createPed(model, position);
  }
  setUpEnemy(ped, weaponIndex);
  // The ped was created at this position, so a ground spawn needs no second move. The two drops
  // move it all the same.
  adjustPedSpawn(ped, position, true);

  gameState.enemyPeds[gameState.freeEnemySlot] = ped;
  gameState.lastSpawnTime = gameState.gameTimeNow;
  // Releases the request made above. For a random ped no model was requested here.
  if (!enemy.useRandomPeds) SET_MODEL_AS_NO_LONGER_NEEDED(model);
}

// Invincibility comes first because the parachute and rain branches may then overrule it. Pass
// alreadyPlaced as true only for a ped that stands at the position: the default branch then leaves
// it there.
void adjustPedSpawn(Ped ped, Vector3 position, bool alreadyPlaced) {
  SET_ENTITY_INVINCIBLE(ped, true);
  switch (settings.ped.pedSpawnMethod) {
    case SpawnMethod::Parachute:
      parachutePed(ped, atPlayerHeight(position));
      break;
    case SpawnMethod::RainDown:
      rainDownPed(ped, atPlayerHeight(position));
      break;
    default:
      if (!alreadyPlaced) moveEntity(ped, position);
      playSpawnEffect(ped);
  }
}

// Needs no position from the caller: drops fall within about 15 metres of the player on each axis,
// and the other methods search for ground close by.
void adjustPedSpawnOutOfWater(Ped ped) {
  SET_ENTITY_INVINCIBLE(ped, true);
  switch (settings.ped.pedSpawnMethod) {
    case SpawnMethod::Parachute:
      parachutePedNearPlayer(ped);
      break;
    case SpawnMethod::RainDown:
      rainDownPedNearPlayer(ped, dropRadius);
      break;
    default:
      moveEntity(ped, getSafePedCoordsOutOfWater(false));
      playSpawnEffect(ped);
  }
}

void setEnemyAim(Ped ped) {
  // Whole-number division: an accuracy of 45 becomes 4, and anything below 10 becomes 0.
  const int divisor = gameState.invisibilityActive ? 10 : 1;
  SET_PED_ACCURACY(ped, gameState.currentEnemyAccuracy / divisor);
  SET_PED_SHOOT_RATE(ped, gameState.currentEnemyShootRate / divisor);
}
