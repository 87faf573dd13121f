#pragma once

#include <cstdint>

// Each widget counts one row, draws it if it lies in the window and, on the highlighted row only, reads the input.
// It reports by setting a flag, and never clears one. Pages mostly use them through menu/rows.h.

void AddTitle(const char* title, const char* subtitle);

// The linked page is entered once the current one has added all its rows. `arrow` makes a row look like a link.
void AddOption(const char* label, bool* pressed, void (*callback)(), int link, bool arrow);

// A separator, which the cursor steps over.
void AddBreak(const char* label);

// Select flips the value at once.
void AddToggle(const char* label, bool* value, bool* turnedOn, bool* turnedOff);

// Shows a state without changing it.
void AddFlag(const char* label, int state, bool* pressedWhenOff, bool* pressedWhenOn);

// A held direction is reported in every frame.
void AddFloat(const char* label, float value, std::int8_t decimals, bool* pressed, bool* right, bool* left);
void AddSelector(const char* label, const char* value, bool* pressed, bool* right, bool* left);

// Whether the row added last is the highlighted one.
bool isRowHighlighted();

void setupTextStyle();

inline void noAction() {}
