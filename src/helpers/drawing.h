#pragma once

// Positions and sizes are fractions of the screen, and whatever is drawn lasts for one frame.

struct RGBA {
  int red;
  int green;
  int blue;
  int alpha;
};

namespace Font {
enum Id : int { Normalish = 0, Italic = 1, Caps = 2, Impactish = 4, Pricedown = 7 };
}

void setTextColour(const RGBA& colour);

// Draws in the text style that was set just before.
void drawTextString(const char* text, float x, float y);

void drawText(const char* text, int font, float x, float y, float scaleX, float scaleY, const RGBA& colour,
              bool centre);

// Draws nothing, and asks for the dictionary, until the game has loaded it.
void drawSprite(const char* dictionary, const char* texture, float x, float y, float width, float height, float heading,
                const RGBA& colour);
