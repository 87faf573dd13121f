/*
 * Wraps the game's natives so that enemies and bodyguards are created, dressed, moved, given tasks
 * and released in one way. The functions keep no state of their own, but createPed and
 * taskWalkToPlayer use gameState.playerPed, which must be current. The model is the caller's to
 * load before createPed and to let go afterwards.
 */
#include "game/entities.h"

#include "game/state.h"
#include "helpers/streaming.h"
#include "host/natives.h"
#include "settings/settings.h"

Ped createPed(Hash model, const Vector3& position) {
  return CREATE_PED(1, model, position.x, position.y, position.z, GET_ENTITY_HEADING(gameState.playerPed), true, true);
}

void setClothing(Ped ped, bool random) {
  if (random) {
    SET_PED_RANDOM_COMPONENT_VARIATION(ped, 0);
  } else {
    SET_PED_DEFAULT_COMPONENT_VARIATION(ped);
  }
}

void allowAllPaths(Ped ped, bool avoidWater) {
  SET_PED_PATH_PREFER_TO_AVOID_WATER(ped, avoidWater);
  SET_PED_PATH_CAN_USE_CLIMBOVERS(ped, true);
  SET_PED_PATH_CAN_USE_LADDERS(ped, true);
  SET_PED_PATH_CAN_DROP_FROM_HEIGHT(ped, true);
}

void walkDrunk(Ped ped) {
  // The clip set has to be in memory before it can be applied to a ped.
  RequestAnimSetAndWait(drunkClipSet);
  SET_PED_MOVEMENT_CLIPSET(ped, drunkClipSet, 1.0f);
}

void moveEntity(Entity entity, const Vector3& position) {
  SET_ENTITY_COORDS(entity, position.x, position.y, position.z, false, false, false, false);
}

bool isEntityInBox(Entity entity, const Vector3& centre, const Vector3& size) {
  return IS_ENTITY_AT_COORD(entity, centre.x, centre.y, centre.z, size.x, size.y, size.z, false, true, 0);
}

// True only at the moment of a shot or a melee fight. An enemy that is still closing in does not
// count, so managePed also asks whether it is in combat.
bool isFighting(Ped ped) { return IS_PED_SHOOTING(ped) || IS_PED_IN_MELEE_COMBAT(ped); }

void taskAttack(Ped ped, Ped target) { TASK_COMBAT_PED(ped, target, 0, 16); }

void taskWander(Ped ped) { TASK_WANDER_STANDARD(ped, 10.0f, 10); }

void taskWalkToPlayer(Ped ped, int milliseconds) {
  TASK_GO_TO_ENTITY(ped, gameState.playerPed, milliseconds, 0.0f, settings.ped.enemyPedSpeed, 1073741824.0f, 0);
}

void playEffectOnEntity(const char* asset, const char* effect, Entity entity) {
  REQUEST_NAMED_PTFX_ASSET(asset);
  // Holds for the next particle call only, so it must stand directly before the start of the
  // effect.
  _USE_PARTICLE_FX_ASSET_NEXT_CALL(asset);
  START_PARTICLE_FX_NON_LOOPED_ON_ENTITY(effect, entity, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, false, false, false);
}

void removeEntityBlip(Entity entity) {
  Blip blip = GET_BLIP_FROM_ENTITY(entity);
  REMOVE_BLIP(&blip);
}

void releasePed(Ped& slot) {
  // The blip and the group are dealt with first, while the slot still holds the handle.
  removeEntityBlip(slot);
  REMOVE_PED_FROM_GROUP(slot);
  SET_PED_AS_NO_LONGER_NEEDED(&slot);
  slot = 0;
}
