/*
 * Keeps one bodyguard for each configured model, slot for slot, with 0 marking a free slot.
 * createBodyguards passes over the slots and hands each free one to createBodyguard through
 * gameState.bodyguardSlot. manageBodyguards releases the dead, moves strays to the player and lets
 * manageBodyguard pick a target for the others.
 */
#include "game/bodyguards.h"

#include "game/enemies.h"
#include "game/entities.h"
#include "game/player.h"
#include "game/state.h"
#include "game/weapons.h"
#include "helpers/streaming.h"
#include "helpers/vectors.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

Vector3 pointAheadOfPlayer() { return offsetFromPlayer(0.0f, 5.0f, 0.0f); }

void setUpCombat(Ped ped, int weaponIndex) {
  SET_PED_COMBAT_RANGE(ped, 500);
  SET_PED_ALERTNESS(ped, 100);
  SET_PED_ACCURACY(ped, 100);
  SET_PED_CAN_SWITCH_WEAPON(ped, true);
  SET_PED_SHOOT_RATE(ped, 200);
  SET_PED_KEEP_TASK(ped, true);
  TASK_COMBAT_HATED_TARGETS_AROUND_PED(ped, 5000.0f, 0);

  const Hash weapon = weaponHash(weaponIndex);
  GIVE_DELAYED_WEAPON_TO_PED(ped, weapon, maxAmmo(ped, weapon), false);
  SET_PED_INFINITE_AMMO(ped, true, weapon);
  SET_PED_KEEP_TASK(ped, true);
}

void setUpProtection(Ped ped) {
  const BodyguardSettings& guard = settings.bodyguard;
  SET_PED_MAX_HEALTH(ped, guard.bodyguardHealth);
  // Reads the maximum back after it was set, so that the ped starts with full health.
  SET_ENTITY_HEALTH(ped, GET_ENTITY_MAX_HEALTH(ped));
  SET_ENTITY_INVINCIBLE(ped, guard.bodyguardInvincible);
  SET_PED_ARMOUR(ped, guard.bodyguardArmour);
  SET_PED_SUFFERS_CRITICAL_HITS(ped, guard.bodyguardSuffersCriticalHits);
  SET_ENTITY_PROOFS(ped, false, guard.bodyguardFireProof, guard.bodyguardExplosionProof, false, false, false, false,
                    false);
}

void createBodyguard() {
  const BodyguardSettings& guard = settings.bodyguard;
  const int slot = gameState.bodyguardSlot;
  // The slots are laid out when a game starts; should the model list be shorter by now, the index
  // test leaves the slot empty.
  if (!isPlayerAvailable() || !guard.bodyguardsEnabled || !isIndexOf(guard.bodyguardModels, slot)) return;

  const Hash model = guard.bodyguardModels[slot].model;
  const Vector3 position = pointAheadOfPlayer();
  // Leaves before anything is loaded or created. The slot stays 0, so the next createBodyguards
  // tries it again.
  if (!isKnownModel(model)) return;
  RequestModelAndWait(model);
  const Ped ped = createPed(model, position);

  const int group = GET_PED_GROUP_INDEX(PLAYER_PED_ID());
  if (guard.bodyguardMapBlip) {
    ADD_BLIP_FOR_ENTITY(ped);
    SET_BLIP_COLOUR(GET_BLIP_FROM_ENTITY(ped), BlipColour::Blue);
  }
  SET_PED_CAN_RAGDOLL(ped, guard.bodyguardCanRagdoll);
  SET_PED_AS_GROUP_MEMBER(ped, group);
  setUpCombat(ped, weaponIndexOfModel(guard.bodyguardWeapons, slot));
  SET_PED_GENERATES_DEAD_BODY_EVENTS(ped, true);
  setUpProtection(ped);
  SET_PED_NEVER_LEAVES_GROUP(ped, true);
  setClothing(ped, guard.bodyguardRandomComponents);
  allowAllPaths(ped, false);

  SET_MODEL_AS_NO_LONGER_NEEDED(model);
  gameState.bodyguards[slot] = ped;
}

void refreshBodyguard(Ped ped) {
  SET_ENTITY_HEALTH(ped, GET_ENTITY_MAX_HEALTH(ped));
  SET_PED_ARMOUR(ped, settings.bodyguard.bodyguardArmour);
  CLEAR_PED_BLOOD_DAMAGE(ped);
  Hash weapon = 0;
  GET_CURRENT_PED_WEAPON(ped, &weapon, true);
  ADD_AMMO_TO_PED(ped, weapon, 999999);
}

void manageBodyguard(Ped ped) {
  // A bodyguard in a fight keeps its target; a new combat task would interrupt it.
  if (!canKeepUpWithPlayer(ped) || isFighting(ped)) return;
  const Vector3 distanceToMove =
      growBox(settings.ped.enemyPedCombatDistance, static_cast<float>(settings.bodyguard.bodyguardAdditionalDistance));
  if (!isEntityInBox(ped, gameState.playerPosition, distanceToMove) || gameState.levelBreakActive) return;

  Ped target = 0;
  // Three searches, each tried only when the one before left 0: the nearest fighting enemy to the
  // player, the nearest to the player at all, and the nearest to the bodyguard itself. None of
  // them skips mind-controlled enemies.
  getNearestEnemyPed(target, true, false, 0);
  if (target == 0) getNearestEnemyPed(target, false, false, 0);
  if (target == 0) getNearestPedTo(ped, target, false, false);
  if (target != 0) taskAttack(ped, target);
}

}  // namespace

void setBodyguardFormation() {
  SET_GROUP_FORMATION(GET_PED_GROUP_INDEX(PLAYER_PED_ID()), settings.bodyguard.bodyguardFormation);
}

void createBodyguards() {
  if (!settings.bodyguard.bodyguardsEnabled) return;
  for (int slot = 0; slot < std::ssize(gameState.bodyguards); ++slot) {
    const Ped ped = gameState.bodyguards[slot];
    // With slots {0, 57}, the first pass sets bodyguardSlot to 0 and creates a ped, the second
    // sets it to -1 and refreshes ped 57. In the second tick levelUp comes after manageBodyguards,
    // so the dead have left their slots by then.
    gameState.bodyguardSlot = ped == 0 ? slot : -1;
    ped == 0 ? createBodyguard() : refreshBodyguard(ped);
  }
}

void manageBodyguards() {
  if (!settings.bodyguard.bodyguardsEnabled || !isPlayerAvailable()) return;
  int alive = 0;
  // Taken by reference, because releasePed writes the 0 that frees the slot.
  for (Ped& ped : gameState.bodyguards) {
    if (ped == 0) continue;
    const Vector3& player = gameState.playerPosition;
    const Vector3 position = GET_ENTITY_COORDS(ped, true);
    const float distance = VDIST(player.x, player.y, player.z, position.x, position.y, position.z);

    if (IS_PED_DEAD_OR_DYING(ped, true) || !DOES_ENTITY_EXIST(ped)) {
      releasePed(ped);
      continue;
    }
    // While the player is in a vehicle, nobody is moved, however far behind; such a bodyguard goes
    // through manageBodyguard instead.
    if (distance > 100.0f && !isPlayerInAnyVehicle()) {
      moveEntity(ped, pointAheadOfPlayer());
    } else {
      manageBodyguard(ped);
    }
    ++alive;
  }
  // The HUD shows this number, so a death appears there only after the next pass.
  gameState.bodyguardCount = alive;
}
