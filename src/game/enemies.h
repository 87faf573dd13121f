#pragma once

#include "host/types.h"

// Once a second: pays for the enemies that died, brings back those that strayed and gives the others their tasks.
void managePeds();

// A handle of 0 counts as an enemy while a slot is free.
bool isEnemyPed(Ped ped);

// The nearest living enemy around the player, or around another ped; 0 when there is none.
void getNearestEnemyPed(Ped& out, bool onlyFighting, bool skipMindControlled, Ped exclude);
void getNearestPedTo(Ped origin, Ped& out, bool onlyFighting, bool skipMindControlled);

// Leaves `out` alone when there is none.
void getRandomEnemyPed(Ped& out, Ped exclude, bool skipMindControlled);
