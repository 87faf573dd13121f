#pragma once

#include "host/types.h"

// What several features do to peds and objects alike.

namespace BlipColour {
enum Id : int { Red = 1, Green = 2, Blue = 3, Violet = 7 };
}

namespace Relationship {
enum Id : int { Respect = 1, Hate = 5 };
}

namespace CombatAttribute {
enum Id : int { UseCover = 0, AlwaysFight = 5, FightArmedPedsUnarmed = 46 };
}

inline constexpr int fullCombatAbility = 100;
inline constexpr int chargingCombatMovement = 3;

inline constexpr const char* drunkClipSet = "move_m@drunk@verydrunk";

// The model is loaded. The ped faces the way the player does.
Ped createPed(Hash model, const Vector3& position);

void setClothing(Ped ped, bool random);
void allowAllPaths(Ped ped, bool avoidWater);
void walkDrunk(Ped ped);

void moveEntity(Entity entity, const Vector3& position);

// `size` gives the box's half size along each axis.
bool isEntityInBox(Entity entity, const Vector3& centre, const Vector3& size);

bool isFighting(Ped ped);

void taskAttack(Ped ped, Ped target);
void taskWander(Ped ped);
void taskWalkToPlayer(Ped ped, int milliseconds);

// The asset is not waited for, so the very first effect may not show.
void playEffectOnEntity(const char* asset, const char* effect, Entity entity);

void removeEntityBlip(Entity entity);

// Leaves a dead ped to the game and frees its slot.
void releasePed(Ped& slot);
