#pragma once

#include "host/types.h"
#include "settings/settings.h"

// The pistol for an index outside the weapon table.
Hash weaponHash(int weaponIndex);

// The weapon that goes with a model; the pistol when the list has none for it.
int weaponIndexOfModel(const PedWeaponList& weapons, int modelIndex);

// From the custom set when that is in use, otherwise from the whole table.
int randomEnemyWeaponIndex();

void armEnemy(Ped ped, int weaponIndex);

// 0 when the game reports none.
int maxAmmo(Ped ped, Hash weapon);

// The player's weapons come with half their maximum of ammunition.
void givePlayerWeapon(Hash weapon);
void givePlayerAmmo(Hash weapon);

bool getPlayerWeapon(Hash& weapon);
