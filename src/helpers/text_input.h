#pragma once

#include <cstdint>

// The millisecond clock when the on-screen keyboard was last shown or polled.
inline std::int32_t lastTextInputTick = 0;

inline constexpr int maxNumberLength = 9;
inline constexpr int maxNameLength = 255;

// Shows the game's on-screen keyboard and waits until it closes. Null when the player cancelled; otherwise a text that
// belongs to the game, to be converted or copied at once.
const char* keyboardInput(const char* title, const char* defaultText, int maxLength);
