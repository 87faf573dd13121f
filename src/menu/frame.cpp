/*
 * Draws the menu's backdrop: the title sprite, the body, the footer with its counter, the scroll
 * arrows and the selection bar. Positions and sizes are fractions of the screen, and vertical ones
 * follow from the number of rows, capped at visibleLines. Each frame backgroundTick reads the
 * resolution, asks for the textures if needed, and then draws from back to front.
 */
#include "menu/frame.h"

#include <algorithm>

#include "helpers/drawing.h"
#include "host/natives.h"
#include "menu/state.h"
#include "menu/style.h"
#include "menu/widgets.h"

namespace {

constexpr const char* textureDictionary = "CommonMenu";
constexpr float menuWidth = 0.2f;

float linesInWindow(int rows) { return static_cast<float>(std::min(rows, visibleLines)); }

// Lines count from 1, and the result is the middle of the line, since rectangles are placed by
// their centre.
float lineCentreY(float line) { return line * lineHeight + 0.1415f; }

void drawBar(float y, float height, const RGBA& colour) {
  DRAW_RECT(menuCentreX(), y, menuWidth, height, colour.red, colour.green, colour.blue, colour.alpha);
}

void drawScrollArrows() {
  const char* texture = "shop_arrows_upANDdown";
  const Vector3 size = GET_TEXTURE_RESOLUTION(textureDictionary, texture);
  // Half the texture's pixels as a share of the screen: 64 pixels on a screen 1280 wide give 64 /
  // 2 / 1280 = 0.025. The resolution must have been read first, or this divides by zero.
  const float width = size.x / 2.0f / static_cast<float>(screenWidth);
  const float height = size.y / 2.0f / static_cast<float>(screenHeight);

  float heading = 0.0f;
  // On the first and last option a single arrow replaces the double one, with one texture turned
  // to suit either end.
  if (menuState.currentOption == 1 || menuState.currentOption == menuState.totalOptions) {
    texture = "arrowright";
    heading = menuState.currentOption == 1 ? 270.0f : 90.0f;
  }
  const RGBA& colour = menuStyle.titleBoxColour;
  DRAW_SPRITE(textureDictionary, texture, menuCentreX(), 0.665f, width, height, heading, colour.red, colour.green,
              colour.blue, 255);
}

void drawItemCounter(float footerY) {
  setupTextStyle();
  SET_TEXT_FONT(Font::Normalish);
  SET_TEXT_SCALE(0.0f, 0.26f);
  setTextColour(menuStyle.optionCountColour);
  BEGIN_TEXT_COMMAND_DISPLAY_TEXT("CM_ITEM_COUNT");
  ADD_TEXT_COMPONENT_INTEGER(menuState.currentOption);
  ADD_TEXT_COMPONENT_INTEGER(menuState.totalOptions);
  END_TEXT_COMMAND_DISPLAY_TEXT(menuStyle.menuX + 0.2205f, footerY - 0.0124f);
}

void backgroundDraw() {
  const int rows = menuState.totalOptions;
  const float lines = linesInWindow(rows);
  const float bodyHeight = lines * lineHeight;
  // The footer takes the line just below the last visible row.
  const float footerY = lineCentreY(lines + 1.0f);

  drawSprite(textureDictionary, "interaction_bgd", menuCentreX(), 0.1175f, menuWidth, 0.083f, 0.0f,
             menuStyle.titleBoxColour);
  // Adding half the height keeps the top edge at 0.159 however many rows there are.
  drawBar(bodyHeight / 2.0f + 0.159f, bodyHeight, menuStyle.backgroundColour);
  drawBar(footerY, 0.0345f, menuStyle.footerColour);
  drawBar(rows < visibleLines ? bodyHeight + 0.16f : 0.65f, 0.0022f, menuStyle.footerColour);
  if (rows > visibleLines && HAS_STREAMED_TEXTURE_DICT_LOADED(textureDictionary)) drawScrollArrows();
  drawItemCounter(footerY);
}

void optionHighlight() {
  // Past visibleLines the bar stays on the bottom line while the current option goes on counting.
  drawBar(lineCentreY(linesInWindow(menuState.currentOption)), lineHeight, menuStyle.selectionBoxColour);
}

}  // namespace

void backgroundTick() {
  GET_SCREEN_RESOLUTION(&screenWidth, &screenHeight);
  if (menuState.currentMenu == Page::Closed) return;
  // Loading takes place in the background, so the request is repeated each frame until the
  // dictionary is there.
  if (!HAS_STREAMED_TEXTURE_DICT_LOADED(textureDictionary)) REQUEST_STREAMED_TEXTURE_DICT(textureDictionary, false);
  backgroundDraw();
  // Must follow the background, which would otherwise cover the bar.
  optionHighlight();
}
