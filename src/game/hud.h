#pragma once

#include "helpers/drawing.h"

inline constexpr RGBA hudYellow{255, 239, 0, 255};
inline constexpr RGBA hudRed{255, 98, 103, 255};

// The last line of the score column; the power-ups' countdowns continue below it.
inline constexpr float hudPointsY = 0.14f;

// Every frame of a game. Its countdown also ends the level break.
void displayHud();

void drawHudLine(const char* label, int number, float x, float y, const RGBA& colour);
