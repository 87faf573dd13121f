#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// The last message seen for one key. The loader may deliver messages on another thread than the script's.
struct KeyState {
  std::atomic<std::uint32_t> time;  // tick count of the message; 0 in a cleared record only
  std::atomic<std::int32_t> isWithAlt;
  std::atomic<std::int32_t> wasDownBefore;
  std::atomic<std::int32_t> isUpNow;
};

// Indexed by Windows virtual-key code.
extern std::array<KeyState, 255> keyStates;

void onKeyboardMessage(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode, int isExtended, int isWithAlt,
                       int wasDownBefore, int isUpNow);

bool isKeyDown(std::uint32_t key);

// An exclusive query consumes the release that it reports.
bool isKeyJustUp(std::uint32_t key, bool exclusive);

void resetKeyState(std::uint32_t key);
