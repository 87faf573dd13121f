/*
 * Draws rows with the game's text natives and reads the keys for the highlighted one. placeRow
 * numbers a row and sets menuState.optionY, which the later drawing steps use, and
 * isRowHighlighted compares that number with the cursor. Rows with a value go through AddOption
 * for their label and select key, then add the value at the right and, for numbers and selectors,
 * test left and right. A row must therefore be finished before the next is placed.
 */
#include "menu/widgets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "helpers/drawing.h"
#include "helpers/text.h"
#include "host/natives.h"
#include "menu/input.h"
#include "menu/state.h"
#include "menu/style.h"

namespace {

float labelX(bool centred) { return centred ? menuCentreX() : menuStyle.menuX + 0.066f; }

float valueX() { return menuStyle.menuX + 0.233f; }

// Counts a row and finds its place. Past the last line the window scrolls, with the cursor on that line.
bool placeRow() {
  const int row = ++menuState.optionCount;
  const int line = row - std::max(menuState.currentOption - visibleLines, 0);
  const bool visible = line >= 1 && line <= visibleLines;
  menuState.optionY = visible ? static_cast<float>(line) * lineHeight + 0.125f : 0.0f;
  return visible;
}

bool isInValueBand() { return menuState.optionY > 0.1425f && menuState.optionY < 0.6325f; }

void setTextFace(int font, const RGBA& colour) {
  SET_TEXT_FONT(font);
  setTextColour(colour);
}

void setPlainOutline() {
  SET_TEXT_DROPSHADOW(0, 0, 0, 0, 0);
  SET_TEXT_EDGE(0, 0, 0, 0, 0);
  SET_TEXT_OUTLINE();
}

void drawLabel(const char* label, bool centred) {
  if (centred) SET_TEXT_CENTRE(true);
  drawTextString(label, labelX(centred), menuState.optionY);
}

// These two fonts have no arrow.
const char* linkSuffix(int font) { return font == Font::Caps || font == Font::Pricedown ? "  ------" : "  ~b~>"; }

void drawTextStringSelected(const char* text, float x, float y) {
  drawTextString((std::string("< ") + text + " >").c_str(), x, y);
}

void drawTextFloat(float value, int decimals, float x, float y) {
  BEGIN_TEXT_COMMAND_DISPLAY_TEXT("NUMBER");
  ADD_TEXT_COMPONENT_FLOAT(value, decimals);
  END_TEXT_COMMAND_DISPLAY_TEXT(x, y);
}

void drawTextFloatSelected(float value, int decimals, float x, float y) {
  std::array<char, 64> text{};
  // The last character is left out of the range, so it stays zero and ends the text.
  std::to_chars(text.data(), &text.back(), value, std::chars_format::fixed, decimals);
  drawTextStringSelected(text.data(), x, y);
}

void OnOffIndicator(int state) {
  if (!isInValueBand()) return;
  SET_TEXT_FONT(Font::Impactish);
  SET_TEXT_SCALE(0.34f, 0.34f);
  SET_TEXT_CENTRE(true);
  setPlainOutline();

  const auto draw = [](const char* text, const RGBA& colour) {
    setTextColour(colour);
    drawTextString(text, valueX(), menuState.optionY);
  };
  if (state == 0) {
    draw("OFF", {255, 102, 102, 250});
  } else if (state == 1) {
    draw("ON", {102, 255, 102, 250});
  } else {
    draw("??", {255, 255, 102, 250});
  }
}

// The label of a row with a value; true when the row was selected.
bool addValueLabel(const char* label) {
  // AddOption sets the flag but does not clear it, so a press on an earlier row would otherwise
  // count for this one too. readValueInput reads the same flag afterwards.
  menuState.optionPressed = false;
  AddOption(label, &menuState.optionPressed, noAction, Page::NoLink, false);
  return menuState.optionPressed;
}

// Sets the style for a value; false when there is none to draw.
bool beginValue() {
  if (!isInValueBand()) return false;
  SET_TEXT_FONT(Font::Normalish);
  SET_TEXT_CENTRE(true);
  setPlainOutline();
  const float scale = isRowHighlighted() ? 0.3f : 0.26f;
  SET_TEXT_SCALE(scale, scale);
  return true;
}

void readValueInput(bool* pressed, bool* right, bool* left) {
  // The key tests consume a release, so a row without the cursor must not run them. Select comes
  // first, and a frame reports one of the three at most.
  if (!isRowHighlighted()) return;
  if (menuState.optionPressed) {
    *pressed = true;
  } else if (IsOptionRightJustPressed() || IsOptionRightPressed()) {
    *right = true;
  } else if (IsOptionLeftJustPressed() || IsOptionLeftPressed()) {
    *left = true;
  }
}

}  // namespace

bool isRowHighlighted() { return menuState.optionCount == menuState.currentOption; }

void setupTextStyle() {
  SET_TEXT_FONT(Font::Normalish);
  SET_TEXT_SCALE(0.4f, 0.4f);
  SET_TEXT_COLOUR(255, 255, 255, 255);
  SET_TEXT_WRAP(0.0f, 1.0f);
  SET_TEXT_CENTRE(false);
  setPlainOutline();
}

void AddTitle(const char* title, const char* subtitle) {
  const MenuStyle& style = menuStyle;
  const float x = labelX(style.centreTitle);
  drawText(title, style.titleFont, x, 0.09f, 0.75f, 0.75f, style.titleTextColour, style.centreTitle);
  drawText(subtitle, Font::Italic, x, 0.132f, 0.5f, 0.4f, style.titleTextColour, style.centreTitle);
}

void AddOption(const char* label, bool* pressed, void (*callback)(), int link, bool arrow) {
  if (!placeRow()) return;
  setupTextStyle();
  int font = menuStyle.optionFont;
  setTextFace(font, menuStyle.optionTextColour);

  if (isRowHighlighted()) {
    font = menuStyle.selectedOptionFont;
    setTextFace(font, menuStyle.selectedTextColour);
    if (IsOptionPressed()) {
      *pressed = true;
      // The callback runs in the middle of the page, whereas the link waits in nextMenu until
      // subMenuSwitch has returned.
      callback();
      if (link != Page::NoLink) menuState.nextMenu = link;
    }
  }

  // Waits until the font is settled, since the highlighted row may use another one with another
  // suffix.
  if (arrow || link != Page::NoLink) label = AddStrings(label, linkSuffix(font));
  drawLabel(label, menuStyle.centreOptions);
}

void AddBreak(const char* label) {
  if (!placeRow()) return;
  setupTextStyle();
  setTextFace(menuStyle.breakFont, menuStyle.breakColour);

  // After Down on to row 3 the cursor goes to 4, which this frame can still highlight; after Up it
  // goes to 2, which was drawn already and lights up in the next. With no move the cursor stays.
  if (isRowHighlighted()) {
    const NavAction move = menuState.lastNavAction;
    if (move == NavAction::Up || move == NavAction::WrapToLast) --menuState.currentOption;
    if (move == NavAction::Down || move == NavAction::WrapToFirst) ++menuState.currentOption;
  }

  drawLabel(label, menuStyle.centreBreaks);
}

void AddToggle(const char* label, bool* value, bool* turnedOn, bool* turnedOff) {
  if (addValueLabel(label)) {
    *value = !*value;
    *(*value ? turnedOn : turnedOff) = true;
  }
  // Drawn after the flip, so the new state shows in the same frame.
  OnOffIndicator(*value ? 1 : 0);
}

void AddFlag(const char* label, int state, bool* pressedWhenOff, bool* pressedWhenOn) {
  if (addValueLabel(label)) *(state != 0 ? pressedWhenOn : pressedWhenOff) = true;
  OnOffIndicator(state != 0 ? 1 : 0);
}

void AddFloat(const char* label, float value, std::int8_t decimals, bool* pressed, bool* right, bool* left) {
  addValueLabel(label);
  if (beginValue())
    (isRowHighlighted() ? drawTextFloatSelected : drawTextFloat)(value, decimals, valueX(), menuState.optionY);
  readValueInput(pressed, right, left);
}

void AddSelector(const char* label, const char* value, bool* pressed, bool* right, bool* left) {
  addValueLabel(label);
  if (beginValue()) (isRowHighlighted() ? drawTextStringSelected : drawTextString)(value, valueX(), menuState.optionY);
  readValueInput(pressed, right, left);
}
