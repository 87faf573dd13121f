#pragma once

// In pixels; read anew in every frame.
inline int screenWidth = 0;
inline int screenHeight = 0;

// Draws what lies behind the rows. It runs before the page does, so it goes by the row count of the previous frame.
void backgroundTick();
