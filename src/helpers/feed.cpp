/*
 * Posts notifications to the game's feed in a fixed order: beginNotification opens the entry and
 * adds the text, then the caller's draw call shows it, and the labelled variants join their prefix
 * in AddStrings first.
 */
#include "helpers/feed.h"

#include "helpers/text.h"
#include "host/natives.h"

namespace {

void beginNotification(const char* text) {
  _SET_NOTIFICATION_TEXT_ENTRY("STRING");
  ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME(text);
}

}  // namespace

void PrintText(const char* text) {
  beginNotification(text);
  _DRAW_NOTIFICATION(2000, true);
}

void PrintAlways(const char* text) {
  beginNotification(text);
  _DRAW_NOTIFICATION_2(false, true);
}

void PrintError(const char* message) { PrintText(AddStrings("~r~Error:~s~ ", message)); }

void PrintWarning(const char* message) { PrintText(AddStrings("~o~Warning:~s~ ", message)); }

void PrintCaution(const char* message) { PrintText(AddStrings("~o~Caution:~s~ ", message)); }

void PrintDebug(const char* message) {
  if (developmentMode) PrintText(AddStrings("~b~Debug:~s~ ", message));
}

// The temporary number text lives until the whole expression ends, after AddStrings has copied it.
void PrintNumber(const char* label, int number) { PrintText(AddStrings(label, intToNewCString(number).c_str())); }
