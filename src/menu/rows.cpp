/*
 * Turns the widgets' raw flags into rows that edit a setting. A toggle writes through its pointer
 * at once, while radio, number and wrapping rows put their change in pendingChange, which
 * applyRowChange runs after the page. Step limits are tested when the row is added, a typed number
 * when it has been entered.
 */
#include "menu/rows.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "helpers/feed.h"
#include "helpers/text.h"
#include "helpers/text_input.h"
#include "menu/state.h"

namespace {

// Only the highlighted row reports, so there is at most one.
std::function<void()> pendingChange;

// The widgets set these flags and never clear them, so they must start false.
struct ValueInput {
  bool select = false;
  bool right = false;
  bool left = false;

  int direction() const { return static_cast<int>(right) - static_cast<int>(left); }
};

ValueInput addNumber(const char* label, float shown, std::int8_t decimals) {
  ValueInput input;
  AddFloat(label, shown, decimals, &input.select, &input.right, &input.left);
  return input;
}

template <typename Value>
void setAfterRows(Value& setting, Value value) {
  // Keeps a reference to the setting but a copy of the value, so the setting must outlive the page
  // call.
  pendingChange = [&setting, value] { setting = value; };
}

void typeNumber(int& value, TypedRange accepted) {
  const char* text = keyboardInput("Input: ", intToNewCString(value).c_str(), maxNumberLength);
  if (text == nullptr) return;
  const int number = CharToInt(text);
  if (number >= accepted.min && number <= accepted.max) {
    value = number;
  } else {
    PrintError("Invalid Input");
  }
}

}  // namespace

void pageTitle(const char* title) { AddTitle(title, "Throngfall"); }

bool optionRow(const char* label) { return linkRow(label, Page::NoLink); }

bool linkRow(const char* label, Page::Id page) {
  bool pressed = false;
  AddOption(label, &pressed, noAction, page, false);
  return pressed;
}

bool toggleRow(const char* label, bool& value) {
  bool turnedOn = false;
  // Switching off is reported to the shared flag, so the result is true for switching on alone.
  AddToggle(label, &value, &turnedOn, &menuState.optionPressed);
  return turnedOn;
}

bool stateRow(const char* label, bool on) {
  bool pressed = false;
  AddFlag(label, on ? 1 : 0, &pressed, &pressed);
  return pressed;
}

void radioRow(const char* label, int& setting, int value) {
  // The rows below still compare with the old value in this frame, so the old choice and the new
  // one do not both show as on.
  if (stateRow(label, setting == value)) setAfterRows(setting, value);
}

void radioRows(std::span<const char* const> labels, int& setting) {
  int value = 0;
  for (const char* label : labels) radioRow(label, setting, value++);
}

void numberRow(const char* label, int& value, const NumberRule& rule) {
  const float shown = static_cast<float>(value) / (rule.seconds ? 1000.0f : 1.0f);
  const ValueInput input = addNumber(label, shown, rule.decimals);
  if (input.select && rule.typed) {
    // The range is copied because the rule may be a temporary, gone before applyRowChange opens
    // the keyboard.
    pendingChange = [&value, accepted = *rule.typed] { typeNumber(value, accepted); };
  } else if (input.right && value < rule.max) {
    setAfterRows(value, saturatingAdd(value, rule.step));
  } else if (input.left && value > rule.min && value >= rule.leftFrom) {
    // With step 100 and leftFrom 100, a value of 100 goes down to 0, and 0 is below leftFrom and
    // stays.
    setAfterRows(value, saturatingSubtract(value, rule.step));
  }
}

void numberRow(const char* label, float& value, const FloatRule& rule) {
  const ValueInput input = addNumber(label, value * rule.shownTimes, rule.decimals);
  if (input.right && value < rule.max) {
    setAfterRows(value, static_cast<float>(value + rule.step));
  } else if (input.left && value > rule.min) {
    const auto lowered = static_cast<float>(value - rule.step);
    // With min 0.4 and step 0.2, 0.5 would go to 0.3; stopsAtMin makes that 0.4.
    setAfterRows(value, rule.stopsAtMin ? std::max(lowered, rule.min) : lowered);
  }
}

void wrappingRow(const char* label, int& value, int last) {
  const int direction = steppedRow(label, value);
  if (direction > 0) setAfterRows(value, value == last ? 0 : saturatingAdd(value, 1));
  if (direction < 0) setAfterRows(value, value == 0 ? last : saturatingSubtract(value, 1));
}

int steppedRow(const char* label, int value) { return addNumber(label, static_cast<float>(value), 0).direction(); }

int steppedRow(const char* label, const char* value) {
  ValueInput input;
  AddSelector(label, value, &input.select, &input.right, &input.left);
  return input.direction();
}

void applyRowChange() {
  // The slot is emptied before the change runs, so a change runs once.
  if (pendingChange) std::exchange(pendingChange, nullptr)();
}
