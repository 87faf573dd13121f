/*
 * Keeps the player's points and the kill counts in gameState. Their sums saturate, so a huge total
 * stays at the limit instead of wrapping round.
 */
#include "game/points.h"

#include "game/state.h"
#include "helpers/feed.h"

bool addPoints(int amount) {
  // With the multiplier at 2, an award of 400 adds 800.
  gameState.points = saturatingAdd(gameState.points, saturatingMultiply(amount, gameState.pointsMultiplier));
  return true;
}

bool doesPlayerPointsCover(int cost) { return gameState.points >= cost; }

bool deductPoints(int cost) {
  if (!doesPlayerPointsCover(cost)) {
    PrintText("Not Enough Points");
    return false;
  }
  gameState.points = saturatingSubtract(gameState.points, cost);
  return true;
}

void refundPoints(int cost) { gameState.points = saturatingAdd(gameState.points, cost); }

void countKill() {
  gameState.totalKills = saturatingAdd(gameState.totalKills, 1);
  gameState.levelKills = saturatingAdd(gameState.levelKills, 1);
}
