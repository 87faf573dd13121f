#include "host/keyboard.h"

#include <limits>

#include "host/platform.h"

std::array<KeyState, 255> keyStates{};

namespace {

// A held key repeats its message, so one that stays silent this long has lost its release.
constexpr std::uint32_t keyDownMilliseconds = 5000;
constexpr std::uint32_t justUpMilliseconds = 100;

bool hasMessageWithin(std::uint32_t key, std::uint32_t milliseconds) {
  if (key >= keyStates.size()) return false;
  const std::uint32_t time = keyStates[key].time;
  return time != 0 && tickCount() - time < milliseconds;
}

}  // namespace

void onKeyboardMessage(std::uint32_t key, std::uint16_t /*repeats*/, std::uint8_t /*scanCode*/, int /*isExtended*/,
                       int isWithAlt, int wasDownBefore, int isUpNow) {
  if (key >= keyStates.size()) return;
  KeyState& state = keyStates[key];
  // 0 marks a cleared record, so a message at the very tick of the wrap is dated one tick earlier.
  const std::uint32_t now = tickCount();
  state.time = now != 0 ? now : std::numeric_limits<std::uint32_t>::max();
  state.isWithAlt = isWithAlt;
  state.wasDownBefore = wasDownBefore;
  state.isUpNow = isUpNow;
}

bool isKeyDown(std::uint32_t key) { return hasMessageWithin(key, keyDownMilliseconds) && keyStates[key].isUpNow == 0; }

bool isKeyJustUp(std::uint32_t key, bool exclusive) {
  const bool justUp = hasMessageWithin(key, justUpMilliseconds) && keyStates[key].isUpNow != 0;
  if (justUp && exclusive) resetKeyState(key);
  return justUp;
}

void resetKeyState(std::uint32_t key) {
  if (key >= keyStates.size()) return;
  KeyState& state = keyStates[key];
  state.time = 0;
  state.isWithAlt = 0;
  state.wasDownBefore = 0;
  state.isUpNow = 0;
}
