/*
 * Turns indices from the settings into weapons, and hands weapons and ammunition to enemies and to
 * the player. An index that does not fit its list falls back on the pistol and is never used to
 * read the list.
 */
#include "game/weapons.h"

#include "game/state.h"
#include "helpers/random.h"
#include "host/natives.h"

namespace {

// Rounds down: a maximum of 25 gives 12.
int halfMaxAmmo(Hash weapon) { return maxAmmo(gameState.playerPed, weapon) / 2; }

}  // namespace

Hash weaponHash(int weaponIndex) {
  return GET_HASH_KEY(weaponNames[isIndexOf(weaponNames, weaponIndex) ? weaponIndex : pistolIndex]);
}

int weaponIndexOfModel(const PedWeaponList& weapons, int modelIndex) {
  return isIndexOf(weapons, modelIndex) ? weapons[modelIndex].weaponIndex : pistolIndex;
}

int randomEnemyWeaponIndex() {
  const PedWeaponList& set = settings.ped.enemyPedWeaponSet;
  // The set must have entries before one is drawn, so an empty set means the whole table even when
  // the setting is on.
  if (!set.empty() && settings.ped.throngfallWeaponSet) return randomEntry(set).weaponIndex;
  return randomIndex(weaponNames);
}

void armEnemy(Ped ped, int weaponIndex) { GIVE_DELAYED_WEAPON_TO_PED(ped, weaponHash(weaponIndex), 1000, false); }

int maxAmmo(Ped ped, Hash weapon) {
  int ammo = 0;
  GET_MAX_AMMO(ped, weapon, &ammo);
  return ammo;
}

void givePlayerWeapon(Hash weapon) {
  GIVE_DELAYED_WEAPON_TO_PED(gameState.playerPed, weapon, halfMaxAmmo(weapon), false);
}

void givePlayerAmmo(Hash weapon) { ADD_AMMO_TO_PED(gameState.playerPed, weapon, halfMaxAmmo(weapon)); }

bool getPlayerWeapon(Hash& weapon) { return GET_CURRENT_PED_WEAPON(gameState.playerPed, &weapon, true); }
