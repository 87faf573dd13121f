/*
 * Sets the player up for a game, undoes that at the end and answers questions about the player's
 * state. Most functions work on the handles that identifyPlayer stores in gameState, so it has to
 * run before them. setPlayerStats saves the old limits on the way in and puts them back on the way
 * out, while resetLoadedPlayer takes new handles and undoes the effects alone.
 */
#include "game/player.h"

#include "game/entities.h"
#include "game/state.h"
#include "game/weapons.h"
#include "game/world.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

void applyPlayerStats() {
  const PlayerSettings& player = settings.player;
  identifyPlayer();
  const Ped ped = gameState.playerPed;
  // Both limits are saved before they are changed. A second start without an end between them
  // would save the game's limits as if they were the player's own.
  gameState.savedMaxHealth = GET_ENTITY_MAX_HEALTH(ped);
  gameState.savedMaxArmour = GET_PLAYER_MAX_ARMOUR(gameState.playerId);

  gameState.currentMaxHealth = player.playerMaxHealthStart;
  gameState.currentRegenAmount = player.playerRegenRateStart;
  gameState.currentVampireAmount = player.playerVampireAmountStart;
  SET_PED_MAX_HEALTH(ped, gameState.currentMaxHealth);
  SET_PLAYER_MAX_ARMOUR(gameState.playerId, player.playerMaxArmor);
  SET_PED_SUFFERS_CRITICAL_HITS(ped, player.playerSuffersCriticalHits);

  if (player.playerPistolStart) {
    REMOVE_ALL_PED_WEAPONS(ped, true);
    const Hash pistol = weaponHash(pistolIndex);
    givePlayerWeapon(pistol);
    SET_CURRENT_PED_WEAPON(ped, pistol, true);
  }

  // These only raise the flags. With playerAlwaysInvincible set, managePowerups leaves this flag
  // out of its countdown.
  gameState.invincibilityActive = player.playerAlwaysInvincible;
  gameState.healthRegenActive = player.playerHealthRegen;
}

// Consults no flag: each call sets the ordinary value, whichever effects were running.
void undoPlayerEffects() {
  const Player player = gameState.playerId;
  const Ped ped = gameState.playerPed;
  SET_PLAYER_INVINCIBLE(player, false);
  SET_ENTITY_INVINCIBLE(ped, false);
  SET_ENTITY_CAN_BE_DAMAGED(ped, true);
  SET_RUN_SPRINT_MULTIPLIER_FOR_PLAYER(player, 1.0f);
  setPlayerBlastProof(false);
  SET_SPECIAL_ABILITY_MULTIPLIER(1.0f);
  SET_PED_SUFFERS_CRITICAL_HITS(ped, true);
  SET_NIGHTVISION(false);
  SET_SEETHROUGH(false);
  setPlayerDrunk(false);
  SET_ENTITY_ALPHA(ped, 255, false);
}

void restorePlayerStats() {
  undoPlayerEffects();
  SET_PED_MAX_HEALTH(gameState.playerPed, gameState.savedMaxHealth);
  SET_PLAYER_MAX_ARMOUR(gameState.playerId, gameState.savedMaxArmour);
}

}  // namespace

void setPlayerStats(bool start) {
  start ? applyPlayerStats() : restorePlayerStats();
  setCops(start);
}

void resetLoadedPlayer() {
  // Has to come first, as undoPlayerEffects works on the stored handles, which are void after a
  // load.
  identifyPlayer();
  undoPlayerEffects();
  setCops(false);
}

void healPlayer() {
  const Ped ped = gameState.playerPed;
  SET_ENTITY_HEALTH(ped, GET_ENTITY_MAX_HEALTH(ped));
  SET_PED_ARMOUR(ped, GET_PLAYER_MAX_ARMOUR(gameState.playerId));
  CLEAR_PED_BLOOD_DAMAGE(ped);

  // The vehicle repaired is the tracked one, not one looked up from the ped. A wreck or a vanished
  // vehicle is left alone.
  const Vehicle vehicle = gameState.trackedVehicle;
  if (IS_PED_IN_ANY_VEHICLE(ped, false) && DOES_ENTITY_EXIST(vehicle) && !IS_ENTITY_DEAD(vehicle)) {
    SET_VEHICLE_FIXED(vehicle);
  }
}

void identifyPlayer() {
  gameState.playerId = PLAYER_ID();
  gameState.playerPed = PLAYER_PED_ID();
}

void refreshPlayerPosition() { gameState.playerPosition = GET_ENTITY_COORDS(gameState.playerPed, true); }

Vector3 offsetFromPlayer(float lateral, float forward, float height) {
  return GET_OFFSET_FROM_ENTITY_IN_WORLD_COORDS(gameState.playerPed, lateral, forward, height);
}

void setPlayerBlastProof(bool on) {
  SET_ENTITY_PROOFS(gameState.playerPed, false, /*fireProof=*/on, /*explosionProof=*/on, false, false, false, false,
                    false);
}

void setPlayerDrunk(bool on) {
  if (on) {
    walkDrunk(gameState.playerPed);
    SHAKE_GAMEPLAY_CAM("DRUNK_SHAKE", 1.0f);
  } else {
    RESET_PED_MOVEMENT_CLIPSET(gameState.playerPed, 1.0f);
    STOP_GAMEPLAY_CAM_SHAKING(true);
  }
  SET_PED_IS_DRUNK(gameState.playerPed, on);
}

// Being in the air counts against the player only when not on a vehicle.
bool isPlayerAvailable() {
  if (!DOES_ENTITY_EXIST(gameState.playerPed)) return false;
  if (isPlayerInAir() && !isPlayerOnVehicle()) return false;
  return !IS_PLAYER_TELEPORT_ACTIVE();
}

// Asks the game for the player anew, so it does not depend on the stored handles.
bool isPlayerDead() { return IS_PLAYER_DEAD(PLAYER_ID()); }

bool isPlayerInAir() { return IS_ENTITY_IN_AIR(gameState.playerPed); }

bool isPlayerOnVehicle() { return IS_PED_ON_VEHICLE(gameState.playerPed); }

// The second argument also counts a ped that is still getting in.
bool isPlayerInAnyVehicle() { return IS_PED_IN_ANY_VEHICLE(gameState.playerPed, true); }

bool isPlayerInWater() { return IS_PED_IN_ANY_BOAT(gameState.playerPed) || IS_ENTITY_IN_WATER(gameState.playerPed); }

bool canKeepUpWithPlayer(Ped ped) { return !isPlayerInAnyVehicle() || IS_PED_IN_ANY_VEHICLE(ped, true); }
