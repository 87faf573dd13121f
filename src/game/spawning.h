#pragma once

#include "host/types.h"

// Fills one free enemy slot, if there is one and the player can be spawned around.
void createEnemyPed();

// These place an enemy by the spawn method. It is invincible until the upkeep finds it on the ground; on a parachute,
// only when so set.
void adjustPedSpawn(Ped ped, Vector3 position, bool alreadyPlaced);
void adjustPedSpawnOutOfWater(Ped ped);

// The current accuracy and shoot rate; a tenth of them while the player is invisible.
void setEnemyAim(Ped ped);
