/*
 * Draws text and sprites through the game's natives, with drawText setting the whole style first
 * and leaving the output to drawTextString, because the game applies the pending style to the next
 * text only.
 */
#include "helpers/drawing.h"

#include "host/natives.h"

void setTextColour(const RGBA& colour) { SET_TEXT_COLOUR(colour.red, colour.green, colour.blue, colour.alpha); }

void drawTextString(const char* text, float x, float y) {
  BEGIN_TEXT_COMMAND_DISPLAY_TEXT("STRING");
  ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME(text);
  END_TEXT_COMMAND_DISPLAY_TEXT(x, y);
}

void drawText(const char* text, int font, float x, float y, float scaleX, float scaleY, const RGBA& colour,
              bool centre) {
  SET_TEXT_FONT(font);
  SET_TEXT_SCALE(scaleX, scaleY);
  setTextColour(colour);
  // 0 to 1 is the full width of the screen, so long lines break only at its edges.
  SET_TEXT_WRAP(0.0f, 1.0f);
  SET_TEXT_CENTRE(centre);
  SET_TEXT_DROPSHADOW(0, 0, 0, 0, 0);
  SET_TEXT_OUTLINE();
  drawTextString(text, x, y);
}

void drawSprite(const char* dictionary, const char* texture, float x, float y, float width, float height, float heading,
                const RGBA& colour) {
  if (HAS_STREAMED_TEXTURE_DICT_LOADED(dictionary)) {
    DRAW_SPRITE(dictionary, texture, x, y, width, height, heading, colour.red, colour.green, colour.blue, colour.alpha);
  } else {
    REQUEST_STREAMED_TEXTURE_DICT(dictionary, false);
  }
}
