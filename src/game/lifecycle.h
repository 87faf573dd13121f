#pragma once

// Cleared by the first frame, which reads the ini file.
inline bool firstTickPending = true;

// The game mode's step of every frame.
void loopGame();

void startGame();
void endGame();

// After a save was loaded, when every handle and timer sample in gameState is void: ends a game that was running or
// starting without using any of them, and forgets them all. Without such a game it calls no native.
void abandonGame();
