/*
 * Applies what the running power-ups do to the player and to the player's shots. The natives
 * ending in THIS_FRAME last a single frame, so explosive hits, super jump and fire ammunition stop
 * by themselves once the calls stop. Invincibility and the sprint multiplier persist and have to
 * be reset at the end. The object, water and Valkyrie guns act only in frames in which the player
 * is shooting.
 */
#include "game/powerup_effects.h"

#include <initializer_list>

#include "game/aim.h"
#include "game/state.h"
#include "helpers/streaming.h"
#include "host/natives.h"

namespace {

constexpr int waterJetExplosion = 13;
constexpr int valkyrieExplosion = 17;

void applyInvincibility(bool on) {
  SET_PLAYER_INVINCIBLE(PLAYER_ID(), on);
  SET_ENTITY_INVINCIBLE(PLAYER_PED_ID(), on);
  SET_ENTITY_CAN_BE_DAMAGED(PLAYER_PED_ID(), !on);
}

void throwProp(Object prop, const Vector3& direction) {
  SET_ENTITY_HEADING(prop, GET_ENTITY_HEADING(gameState.playerPed));
  const Vector3 force = MultiplyVector(direction, 1e7f);
  APPLY_FORCE_TO_ENTITY(prop, 1, force.x, force.y, force.z, 0.0f, 0.0f, 0.0f, 0, false, true, true, false, true);
  SET_ENTITY_LOD_DIST(prop, 696969);
  // Hands the prop to the game, which may remove it when it likes. The parameter is a copy, so the
  // caller's handle keeps its value.
  SET_OBJECT_AS_NO_LONGER_NEEDED(&prop);
}

}  // namespace

void setPlayerInvincible() { applyInvincibility(true); }

void endPlayerInvincible() { applyInvincibility(false); }

void setExplosiveHits() {
  SET_EXPLOSIVE_AMMO_THIS_FRAME(PLAYER_ID());
  SET_EXPLOSIVE_MELEE_THIS_FRAME(PLAYER_ID());
}

void setSuperJump() { SET_SUPER_JUMP_THIS_FRAME(PLAYER_ID()); }

// The game ignores a multiplier above 1.49.
void setFastSprint() { SET_RUN_SPRINT_MULTIPLIER_FOR_PLAYER(gameState.playerId, 1.49f); }

void setFireAmmo() { SET_FIRE_AMMO_THIS_FRAME(PLAYER_ID()); }

void setObjectGun() {
  if (!IS_PED_SHOOTING(gameState.playerPed)) return;
  const Aim aim = currentAim();
  const Vector3 start = aim.pointBeyondPlayer(2.0f);
  const Hash model = gameState.objectGunModel;
  if (!IS_MODEL_VALID(model)) return;

  // The model was checked first, because this waits for it to load.
  RequestModelAndWait(model);
  const Object prop = CREATE_OBJECT(model, start.x, start.y, start.z, true, true, false);
  if (DOES_ENTITY_EXIST(prop)) throwProp(prop, aim.direction);
  SET_MODEL_AS_NO_LONGER_NEEDED(model);
}

void setWaterGun() {
  Vector3 impact;
  // The impact point is used only after the call reports that it has filled it in.
  if (IS_PED_SHOOTING(PLAYER_PED_ID()) && GET_PED_LAST_WEAPON_IMPACT_COORD(gameState.playerPed, &impact)) {
    ADD_OWNED_EXPLOSION(gameState.playerPed, impact.x, impact.y, impact.z, waterJetExplosion, 5.0f, true, false, 0.1f);
  }
}

void setValkyrieGun() {
  const Ped player = gameState.playerPed;
  if (!IS_PED_SHOOTING(player)) return;
  const Aim aim = currentAim();
  const Vector3 start = aim.pointBeyondPlayer(1.0f);
  const Vector3 end = aim.pointBeyondPlayer(1000.0f);

  const Hash weapon = GET_HASH_KEY("VEHICLE_WEAPON_NOSE_TURRET_VALKYRIE");
  if (!HAS_WEAPON_ASSET_LOADED(weapon)) {
    // The first shot holds the script here, a frame at a time, until the weapon has loaded. The
    // aim was taken before, so it is still that of the shot.
    REQUEST_WEAPON_ASSET(weapon, 31, 0);
    while (!HAS_WEAPON_ASSET_LOADED(weapon)) WAIT(0);
  }

  // Three bullets follow the same line, and only the first is heard.
  for (const bool audible : {true, false, false}) {
    SHOOT_SINGLE_BULLET_BETWEEN_COORDS(start.x, start.y, start.z, end.x, end.y, end.z, 5000, true, weapon, player,
                                       audible, false, -1.0f);
  }
  ADD_OWNED_EXPLOSION(player, end.x, end.y, end.z, valkyrieExplosion, 5000.0f, false, false, 0.1f);
  SET_MODEL_AS_NO_LONGER_NEEDED(weapon);
}
