/*
 * Builds the pages that edit menuStyle while the menu is being drawn with it. The colour and font
 * lists share one editor page each, so a list row first stores a pointer to the style field it
 * stands for, and the editor then writes through that pointer. The stored pointers aim straight
 * into menuStyle, so a change needs no separate step to apply it.
 */
#include "menu/appearance.h"

#include "menu/rows.h"
#include "menu/style.h"

namespace {

// What the two editors change. Each editor is entered only through a row that sets its pointer.
RGBA* colourSlotPtr = nullptr;
int* fontSlotPtr = nullptr;

// Tells AdjustFont to make a link row; no real font may have this number, or choosing it would
// open the editor instead.
constexpr int linkToFonts = -1;

void AdjustColour(const char* label, RGBA* colour) {
  linkRow(label, Page::ColourEdit);
  // Set on highlight, not on press: a row has to be highlighted before it can be entered, so the
  // pointer is in place by the time the editor runs.
  if (isRowHighlighted()) colourSlotPtr = colour;
}

// A row that leads to the choice of a font for `slot`, or one of the rows of that choice.
void AdjustFont(const char* label, int font, int* slot = nullptr) {
  if (font == linkToFonts) {
    const bool bit_changefont = linkRow(label, Page::FontEdit);
    // Stored only when the link is taken. Link rows must pass a slot, because the default null
    // would be stored and later written through.
    if (bit_changefont) fontSlotPtr = slot;
  } else {
    const bool bit_setfeature = optionRow(label);
    if (bit_setfeature) *fontSlotPtr = font;
  }
}

}  // namespace

void SettingsAppearance() {
  AddTitle("Sample Settings", "customize the appearance");
  linkRow("Menu Colours", Page::Colours);
  linkRow("Menu Fonts", Page::Fonts);
  toggleRow("Centre Title", menuStyle.centreTitle);
  toggleRow("Centre Options", menuStyle.centreOptions);
  toggleRow("Centre Breaks", menuStyle.centreBreaks);
  // At the upper limit of 0.68 the item counter, drawn 0.2205 further right, stands at 0.9005 of
  // the screen width.
  numberRow("Menu Position", menuStyle.menuX, {.step = 0.01f, .min = 0.0f, .max = 0.68f, .shownTimes = 100.0f});
}

void SettingsColours() {
  AddTitle("Menu Colours", "");
  AdjustColour("Title Box", &menuStyle.titleBoxColour);
  AdjustColour("Background", &menuStyle.backgroundColour);
  AdjustColour("Title Text", &menuStyle.titleTextColour);
  AdjustColour("Option Text", &menuStyle.optionTextColour);
  AdjustColour("Selected Text", &menuStyle.selectedTextColour);
  AdjustColour("Option Breaks", &menuStyle.breakColour);
  AdjustColour("Option Count", &menuStyle.optionCountColour);
  AdjustColour("Selection Box", &menuStyle.selectionBoxColour);
}

void SettingsColourEdit() {
  AddTitle("Set Colour", "");
  wrappingRow("Red", colourSlotPtr->red, 255);
  wrappingRow("Green", colourSlotPtr->green, 255);
  wrappingRow("Blue", colourSlotPtr->blue, 255);
  wrappingRow("Opacity", colourSlotPtr->alpha, 255);
}

void SettingsFonts() {
  AddTitle("Menu Fonts", "");
  AdjustFont("Title", linkToFonts, &menuStyle.titleFont);
  AdjustFont("Options", linkToFonts, &menuStyle.optionFont);
  AdjustFont("Selected Option", linkToFonts, &menuStyle.selectedOptionFont);
  AdjustFont("Option Breaks", linkToFonts, &menuStyle.breakFont);
}

void SettingsFontEdit() {
  AddTitle("Set Font", "");
  AdjustFont("Normalish", Font::Normalish);
  AdjustFont("Impactish", Font::Impactish);
  AdjustFont("Italic", Font::Italic);
  AdjustFont("Pricedown", Font::Pricedown);
  AdjustFont("Caps", Font::Caps);
}
