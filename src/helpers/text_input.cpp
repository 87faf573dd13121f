/*
 * Opens the on-screen keyboard and yields a frame at a time until it closes, stamping
 * lastTextInputTick before each wait.
 */
#include "helpers/text_input.h"

#include "host/natives.h"
#include "host/platform.h"

const char* keyboardInput(const char* title, const char* defaultText, int maxLength) {
  constexpr int stillEditing = 0;
  lastTextInputTick = clockMilliseconds();
  DISPLAY_ONSCREEN_KEYBOARD(1, title, "", defaultText, "", "", "", maxLength);
  while (UPDATE_ONSCREEN_KEYBOARD() == stillEditing) {
    lastTextInputTick = clockMilliseconds();
    WAIT(0);
  }
  return GET_ONSCREEN_KEYBOARD_RESULT();
}
