#pragma once

// Cleared by the first frame, which reads the ini file.
inline bool firstTickPending = true;

// The game mode's step of every frame.
void loopGame();

void startGame();
void endGame();
