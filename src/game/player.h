#pragma once

#include "host/types.h"

// Gives the player a game's limits and weapons. The end puts the limits back and undoes the effects of power-ups, perks
// and goggles; the weapons stay as they are.
void setPlayerStats(bool start);

// The same end for the player of a loaded save, whose limits stay as the save gave them.
void resetLoadedPlayer();

// Health, armour and the vehicle.
void healPlayer();

// These refresh what gameState remembers of the player.
void identifyPlayer();
void refreshPlayerPosition();

// A point in the player's own frame: to the right, ahead and above.
Vector3 offsetFromPlayer(float lateral, float forward, float height);

void setPlayerBlastProof(bool on);
void setPlayerDrunk(bool on);

// False while falling or being teleported: no position near the player would be worth anything.
bool isPlayerAvailable();

bool isPlayerDead();
bool isPlayerInAir();
bool isPlayerOnVehicle();
bool isPlayerInAnyVehicle();
bool isPlayerInWater();

// False for a ped on foot while the player drives.
bool canKeepUpWithPlayer(Ped ped);
