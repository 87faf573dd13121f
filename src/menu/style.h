#pragma once

#include "helpers/drawing.h"

// Only the appearance pages change this, and nothing saves it.
struct MenuStyle {
  float menuX = 0.0f;
  bool centreTitle = true;
  bool centreOptions = false;
  bool centreBreaks = true;

  RGBA titleBoxColour{255, 255, 255, 255};
  RGBA backgroundColour{15, 15, 15, 220};
  RGBA footerColour{20, 20, 20, 255};
  RGBA titleTextColour{255, 255, 255, 255};
  RGBA optionTextColour{255, 255, 255, 255};
  RGBA optionCountColour{255, 255, 255, 255};
  RGBA selectedTextColour{255, 255, 255, 255};
  RGBA breakColour{255, 255, 255, 240};
  RGBA selectionBoxColour{255, 255, 255, 140};

  int titleFont = Font::Italic;
  int optionFont = Font::Impactish;
  int selectedOptionFont = Font::Impactish;
  int breakFont = Font::Italic;
};

inline MenuStyle menuStyle;

// Geometry that the frame and the rows share.
inline constexpr int visibleLines = 14;
inline constexpr float lineHeight = 0.035f;
inline float menuCentreX() { return menuStyle.menuX + 0.16f; }
