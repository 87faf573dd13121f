#pragma once

// The two settings as a game uses them: up to maxProfileCount.
int startLevel();
int startPeds();

// Unless the enemy limit is on and reached.
void addEnemySlot();

// Once a second: moves on a level when enough enemies have been killed.
void levelUp();

// Once a second; true while the break after a level-up still runs.
bool levelBreakTick();

// Puts the enemies' strength back to its defaults.
void setPedUpgrades(bool start);

// The upgrade steps of all the levels up to the one that the game starts at.
void upgradePedsToStartLevel();
