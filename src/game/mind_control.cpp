/*
 * Turns about two fifths of the enemies against the rest, one ped per step. startMindControl sizes
 * the slot list and sets how the groups regard each other; setMindControl then frees slots whose
 * ped is no longer an enemy, steers the converted ones and fills at most one free slot;
 * endMindControl sends them back and empties the list. The list and both group hashes live in
 * gameState, and without a sized list no step can convert anyone.
 */
#include "game/mind_control.h"

#include <algorithm>

#include "game/enemies.h"
#include "game/entities.h"
#include "game/player.h"
#include "game/state.h"
#include "helpers/vectors.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

constexpr int stepInterval = 500;

// A slot holding 0 is free, so 0 is the value searched for. The index stays in gameState, where
// setMindControl picks it up to store the converted ped.
bool findFreeMindControlSlot() {
  gameState.freeMindControlSlot = -1;
  return findSlot(gameState.mindControlledPeds, 0, gameState.freeMindControlSlot);
}

// Serves both directions: conversion passes the ally group and true, the return passes the enemy
// group and false.
void changeSides(Ped ped, Hash relationshipGroup, bool attacksFriends) {
  REMOVE_PED_FROM_GROUP(ped);
  SET_PED_RELATIONSHIP_GROUP_HASH(ped, relationshipGroup);
  SET_PED_AS_GROUP_MEMBER(ped, static_cast<int>(relationshipGroup));
  SET_PED_AS_ENEMY(ped, true);
  SET_CAN_ATTACK_FRIENDLY(ped, attacksFriends, false);
}

// An enemy need not have a blip, and the lookup gives 0 then.
void recolourBlip(Ped ped, BlipColour::Id colour) {
  const Blip blip = GET_BLIP_FROM_ENTITY(ped);
  if (blip != 0) SET_BLIP_COLOUR(blip, colour);
}

// A ped in the air keeps its task: it may be its parachute.
bool interruptOnGround(Ped ped) {
  if (IS_ENTITY_IN_AIR(ped)) return false;
  CLEAR_PED_TASKS_IMMEDIATELY(ped);
  return true;
}

// The walk task is given only when the old tasks were cleared. A ped still in the air changes
// sides at once, but gets its first orders from a later step.
void convert(Ped ped) {
  changeSides(ped, gameState.allyRelationshipGroup, true);
  SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(ped, true);
  recolourBlip(ped, BlipColour::Violet);
  if (interruptOnGround(ped)) {
    taskWalkToPlayer(ped, 2000);
    SET_PED_KEEP_TASK(ped, true);
  }
}

// Ends a flight or a fight with the player. The wander task is a stopgap: unless the ped counts as
// fighting afterwards, manageMindControlledPed replaces it in the same step.
void calm(Ped ped) {
  CLEAR_PED_TASKS(ped);
  SET_PED_COMBAT_ABILITY(ped, fullCombatAbility);
  SET_PED_COMBAT_MOVEMENT(ped, chargingCombatMovement);
  SET_PED_COMBAT_ATTRIBUTES(ped, CombatAttribute::AlwaysFight, true);
  SET_PED_COMBAT_ATTRIBUTES(ped, CombatAttribute::FightArmedPedsUnarmed, true);
  taskWander(ped);
  SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(ped, true);
  SET_PED_KEEP_TASK(ped, true);
}

// The target lookups run in order, each only while target is still 0, and a ped left without one
// wanders.
void manageMindControlledPed(Ped ped) {
  if (IS_ENTITY_IN_AIR(ped) || !canKeepUpWithPlayer(ped)) return;
  SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(ped, true);
  if (IS_PED_FLEEING(ped) || IS_PED_IN_COMBAT(ped, gameState.playerPed)) calm(ped);
  if (isFighting(ped)) return;

  Ped target = 0;
  getNearestPedTo(ped, target, false, false);
  if (target == 0) getRandomEnemyPed(target, ped, true);
  if (target == 0) getRandomEnemyPed(target, ped, false);
  target != 0 ? taskAttack(ped, target) : taskWander(ped);
  SET_PED_KEEP_TASK(ped, true);
}

void manageMindControlledPeds() {
  if (!isPlayerAvailable()) return;
  for (Ped& ped : gameState.mindControlledPeds) {
    if (ped == 0) continue;
    if (isEnemyPed(ped)) {
      manageMindControlledPed(ped);
    } else {
      // Frees the slot, so another enemy can be converted later in the same step.
      ped = 0;
    }
  }
}

// Leaves the handles in their slots; endMindControl clears the list afterwards.
void restoreMindControlledPeds() {
  for (const Ped ped : gameState.mindControlledPeds) {
    if (ped == 0) continue;
    changeSides(ped, gameState.enemyRelationshipGroup, false);
    interruptOnGround(ped);
    recolourBlip(ped, BlipColour::Red);
  }
  // The others may be fighting those; the upkeep sets them all on the player again.
  forEachEnemy(interruptOnGround);
}

}  // namespace

// 12 enemy entries give 4.8, cut to 4 slots; 2 give 0.8, cut to 0 and raised to 1. The assignment
// wipes the list, so a call while mind control runs would forget the peds already converted.
void startMindControl() {
  const int slots = static_cast<int>(static_cast<float>(gameState.enemyPeds.size()) * 0.4f);
  gameState.mindControlledPeds.assign(std::max(slots, 1), 0);

  ADD_RELATIONSHIP_GROUP("MINDCONTROL", &gameState.allyRelationshipGroup);
  const Hash allies = gameState.allyRelationshipGroup;
  const Hash enemies = gameState.enemyRelationshipGroup;
  const Hash playerSide = GET_PED_RELATIONSHIP_GROUP_HASH(gameState.playerPed);
  SET_RELATIONSHIP_BETWEEN_GROUPS(Relationship::Hate, playerSide, allies);
  SET_RELATIONSHIP_BETWEEN_GROUPS(Relationship::Respect, allies, playerSide);
  SET_RELATIONSHIP_BETWEEN_GROUPS(Relationship::Hate, allies, enemies);
  SET_RELATIONSHIP_BETWEEN_GROUPS(Relationship::Hate, enemies, allies);
}

void setMindControl() {
  if (timeSince(gameState.lastMindControlTime) < stepInterval) return;
  // Stamped before the work, so a step that finds no slot or candidate also waits the full
  // interval.
  gameState.lastMindControlTime = gameState.gameTimeNow;
  refreshPlayerPosition();
  manageMindControlledPeds();
  if (!findFreeMindControlSlot()) return;

  Ped candidate = 0;
  getNearestEnemyPed(candidate, false, true, 0);
  if (candidate == 0) getRandomEnemyPed(candidate, 0, true);
  if (candidate == 0) return;

  const Vector3 reach = growBox(settings.ped.enemyPedCombatDistance, 10.0f);
  // A candidate out of reach ends the step; no other is tried until the next one.
  if (!isEntityInBox(candidate, gameState.playerPosition, reach)) return;
  convert(candidate);
  gameState.mindControlledPeds[gameState.freeMindControlSlot] = candidate;
}

void endMindControl() {
  restoreMindControlledPeds();
  gameState.mindControlledPeds.clear();
}

bool isMindControlledPed(Ped ped) {
  return std::ranges::find(gameState.mindControlledPeds, ped) != gameState.mindControlledPeds.end();
}
