#pragma once

#include "host/types.h"

// Searches for ground near the player, by random probes within the calling frame. None fails: after 16 attempts the
// last probed point has to do.

// At offsets drawn from the two spawn distances, and about as high as the player.
Vector3 getNewPedCoords();

// Close around the player.
Vector3 getPedCoordsOutOfWater();

// The same, moved to where the game says a ped can stand.
Vector3 getSafeNewPedCoords(bool onGround);
Vector3 getSafePedCoordsOutOfWater(bool onGround);

// Far ahead of a driving player.
void spawnInFrontOfPlayer(Ped ped);

// The setting as a game uses it: at least 1.
int maxSpawnDistance();

// Whole metres from -radius to radius - 1.
int randomOffset(int radius);
