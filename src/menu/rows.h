#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "helpers/arithmetic.h"
#include "menu/page_ids.h"
#include "menu/widgets.h"

// Rows that state their label, setting, step and guard on one line.
//
// A guard is tested before the step and nothing is clamped: a value outside a row's range can be stepped towards it,
// and is otherwise left as it is. A toggle acts at once, so that the rows depending on it follow in the same frame;
// the other rows change their setting once the page has added all its rows, so that a frame shows one state.

// The title of a page with the usual subtitle.
void pageTitle(const char* title);

// True when selected.
bool optionRow(const char* label);

// Leads to a page; true when selected.
bool linkRow(const char* label, Page::Id page);

// True when just turned on.
bool toggleRow(const char* label, bool& value);

// Shows a state that the page keeps; true when selected in either state.
bool stateRow(const char* label, bool on);

// On while the setting has this value.
void radioRow(const char* label, int& setting, int value);

// Radio rows for the values from 0.
void radioRows(std::span<const char* const> labels, int& setting);

struct TypedRange {
  int min = intMin;
  int max = intMax;
};

struct NumberRule {
  int step = 1;
  int min = intMin;       // left steps while the value is above this...
  int leftFrom = intMin;  // ...and at least this
  int max = intMax;       // right steps while the value is below this
  bool seconds = false;   // held in milliseconds, shown in seconds
  std::int8_t decimals = 0;
  std::optional<TypedRange> typed = std::nullopt;  // select opens the keyboard, and accepts these
};

void numberRow(const char* label, int& value, const NumberRule& rule);

struct FloatRule {
  double step = 1.0;  // a float literal steps in single precision, a double literal in double
  float min = std::numeric_limits<float>::lowest();
  float max = std::numeric_limits<float>::max();
  bool stopsAtMin = false;  // a step that ends below `min` ends on it instead
  float shownTimes = 1.0f;
  std::int8_t decimals = 0;
};

void numberRow(const char* label, float& value, const FloatRule& rule);

// Steps from `last` round to 0, and back.
void wrappingRow(const char* label, int& value, int last);

// For rows whose step is the page's own business: +1 for right, -1 for left, otherwise 0.
int steppedRow(const char* label, int value);
int steppedRow(const char* label, const char* value);

// Makes the change that a row of this frame asked for. The dispatcher calls it after the page.
void applyRowChange();
