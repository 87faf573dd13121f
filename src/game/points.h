#pragma once

// Times the points multiplier. Always true.
bool addPoints(int amount);

bool doesPlayerPointsCover(int cost);

// Every purchase goes through here. False, with a notification, when the points do not cover the cost.
bool deductPoints(int cost);

// Undoes deductPoints; the multiplier does not apply.
void refundPoints(int cost);

void countKill();
