/*
 * Carries out the player's perks: regeneration of health and ammunition, healing on kills, an
 * electric shield and extra bullets per shot. The timed ones compare the clock with a stamp in
 * gameState, return until their interval has passed and then stamp anew. Two one-shot flags,
 * electricShieldKillCharge and ammoRegenKillBonus, strengthen the next shield bolt or ammunition
 * grant and are cleared once spent.
 */
#include "game/perks.h"

#include <algorithm>
#include <initializer_list>

#include "game/aim.h"
#include "game/enemies.h"
#include "game/entities.h"
#include "game/state.h"
#include "game/weapons.h"
#include "helpers/random.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

constexpr Hash stunGunHash = 0x3656C8C1;
constexpr Hash pistolHash = 0x1B06D571;

// Both kinds of regeneration are three times as fast then.
bool isResting(Ped ped) { return (IS_PED_IN_COVER(ped, false) || IS_PED_STILL(ped)) && !IS_PED_SHOOTING(ped); }

void addArmour(Ped ped, int amount) { SET_PED_ARMOUR(ped, saturatingAdd(GET_PED_ARMOUR(ped), amount)); }

// The player ped is passed as the owner, so the hits are put down to the player.
void shootBullet(const Vector3& from, const Vector3& to, int damage, Hash weapon, bool audible, bool invisible) {
  SHOOT_SINGLE_BULLET_BETWEEN_COORDS(from.x, from.y, from.z, to.x, to.y, to.z, damage, false, weapon,
                                     gameState.playerPed, audible, invisible, 1000.0f);
}

// One cartridge goes straight into the clip. False for a weapon that reports no clip.
bool topUpClip(Ped ped, Hash weapon) {
  int inClip = 0;
  if (!GET_AMMO_IN_CLIP(ped, weapon, &inClip)) return false;
  const int maxClip = GET_MAX_AMMO_IN_CLIP(ped, weapon, true);
  const int clipSize = GET_WEAPON_CLIP_SIZE(weapon);
  // A full clip is left as it is and still counts as a success.
  if (clipSize > 0 && inClip < maxClip) SET_AMMO_IN_CLIP(ped, weapon, inClip + 1);
  return true;
}

// -0.3 to 0.2 metres.
float randomSpread() { return static_cast<float>(randomInt(6) - 3) / 10.0f; }

Vector3 shiftPoint(const Vector3& point, float heading, const Vector3& offset) {
  return _GET_OBJECT_OFFSET_FROM_COORDS(point.x, point.y, point.z, heading, offset.x, offset.y, offset.z);
}

}  // namespace

void setPlayerHealthRegen() {
  if (timerDifference(GET_GAME_TIMER(), gameState.lastRegenTime) <= settings.player.playerRegenSpeed) return;
  gameState.lastRegenTime = GET_GAME_TIMER();

  const Ped ped = PLAYER_PED_ID();
  const int amount = saturatingMultiply(gameState.currentRegenAmount, isResting(ped) ? 3 : 1);
  SET_ENTITY_HEALTH(ped, saturatingAdd(GET_ENTITY_HEALTH(ped), amount));
  // Read back instead of computed, so the comparison sees what the game stored. At the maximum the
  // whole amount goes to the armour as well, whereas healPlayerOnKill passes on only the surplus.
  const int health = GET_ENTITY_HEALTH(ped);
  if (health == GET_PED_MAX_HEALTH(ped)) addArmour(ped, amount);
}

void healPlayerOnKill(int amount) {
  if (!settings.player.playerVampireHealth) return;
  const Ped ped = gameState.playerPed;
  const int maxHealth = GET_PED_MAX_HEALTH(ped);
  const int health = GET_ENTITY_HEALTH(ped);
  if (health >= maxHealth) {
    addArmour(ped, amount);
    return;
  }
  // With 190 of 200 health and an amount of 25 the sum is 215, so the armour gets 15.
  const int newHealth = saturatingAdd(health, amount);
  SET_ENTITY_HEALTH(ped, newHealth);
  if (newHealth > maxHealth) addArmour(ped, saturatingSubtract(newHealth, maxHealth));
}

void setElectricShield() {
  const int interval = gameState.electricShieldInterval;
  const int elapsed = timeSince(gameState.lastElectricShieldTime);
  if (elapsed < interval / 2) return;
  // The threshold is drawn anew each frame, which makes the moment irregular but ever more likely.
  // With an interval of 1000 nothing happens before 500; at 750 the draw passes for 251 of 1500
  // values, and from 1999 on it passes for certain.
  if (elapsed < interval / 2 + randomInt(interval + interval / 2)) return;
  // Stamped before the search for a target, so a bolt with nobody in range still costs the wait.
  // The charge is kept in that case, as it is cleared only after a shot.
  gameState.lastElectricShieldTime = gameState.gameTimeNow;

  const bool charged = gameState.electricShieldKillCharge;
  float range = charged ? 3.0f : 2.0f;
  int damage = charged ? 60 : 40;
  // Each upgrade triples the damage and adds a metre. With both, a plain bolt does 40 * 3 * 3 =
  // 360 within 4 metres, a charged one 540 within 5.
  for (const bool upgraded : {gameState.electricShieldUpgrade1Bought, gameState.electricShieldUpgrade2Bought}) {
    if (!upgraded) continue;
    damage *= 3;
    range += 1.0f;
  }

  Ped target = 0;
  getNearestEnemyPed(target, false, false, 0);
  if (target == 0 || !isEntityInBox(target, gameState.playerPosition, {range, range, range})) return;

  const Vector3 position = GET_ENTITY_COORDS(target, true);
  playEffectOnEntity("scr_trevor1", "scr_trev1_trailer_boosh", target);
  // A charged bolt is a stun gun shot that is heard and seen; a plain one is a pistol shot that is
  // neither.
  shootBullet(gameState.playerPosition, position, damage, charged ? stunGunHash : pistolHash, charged, !charged);
  gameState.electricShieldKillCharge = false;
}

void setAmmoRegen() {
  if (timeSince(gameState.lastAmmoRegenTime) < gameState.ammoRegenInterval) return;
  gameState.lastAmmoRegenTime = gameState.gameTimeNow;
  Hash weapon = 0;
  if (!getPlayerWeapon(weapon)) return;

  const Ped ped = gameState.playerPed;
  int amount = isResting(ped) ? 3 : 1;
  if (gameState.ammoRegenKillBonus) {
    // Resting, with the bonus and both upgrades, this makes 3 + 3 + 1 + 1 = 8 cartridges, besides
    // the one put into the clip.
    amount += 3 + (gameState.ammoRegenUpgrade1Bought ? 1 : 0) + (gameState.ammoRegenUpgrade2Bought ? 1 : 0);
    // A weapon without a clip leaves the bonus set for a later round.
    if (!topUpClip(ped, weapon)) return;
  }
  ADD_AMMO_TO_PED(ped, weapon, amount);
  gameState.ammoRegenKillBonus = false;
}

void setTenfoldBullets() {
  Hash weapon = 0;
  if (!IS_PED_SHOOTING(gameState.playerPed) || !getPlayerWeapon(weapon)) return;
  const Aim aim = currentAim();
  gameState.playerPosition = GET_ENTITY_COORDS(PLAYER_PED_ID(), true);
  const Vector3 start = aim.pointBeyondPlayer(1.0f);
  const Vector3 end = aim.pointBeyondPlayer(100.0f);
  // 28 without upgrades, 112 with one, 448 with both.
  const int damage =
      28 * (gameState.tenfoldBulletsUpgrade1Bought ? 4 : 1) * (gameState.tenfoldBulletsUpgrade2Bought ? 4 : 1);

  // The player's own shot is the tenth.
  for (int bullet = 0; bullet < 9; ++bullet) {
    // One spread shifts both ends of the path, so the bullets fly parallel to the line of aim
    // instead of fanning out.
    const Vector3 spread{randomSpread(), randomSpread(), randomSpread()};
    const float heading = GET_ENTITY_HEADING(gameState.playerPed);
    const Vector3 to = shiftPoint(end, heading, spread);
    const Vector3 from = shiftPoint(start, heading, spread);
    shootBullet(from, to, damage, weapon, false, false);
  }
}

bool hasSilencer() { return IS_PED_CURRENT_WEAPON_SILENCED(gameState.playerPed); }

bool hasWeaponBeenBought() {
  Hash weapon = 0;
  getPlayerWeapon(weapon);
  return std::ranges::find(gameState.weaponsBought, weapon) != gameState.weaponsBought.end();
}
