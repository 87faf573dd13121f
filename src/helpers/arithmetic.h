#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A profile can hold any 32-bit number, so whatever is computed from one stops at the limits instead of overflowing.

inline constexpr int intMin = std::numeric_limits<int>::min();
inline constexpr int intMax = std::numeric_limits<int>::max();

constexpr int saturate(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, intMin, intMax)); }
constexpr int saturatingAdd(int a, int b) { return saturate(std::int64_t{a} + b); }
constexpr int saturatingSubtract(int a, int b) { return saturate(std::int64_t{a} - b); }
constexpr int saturatingMultiply(int a, int b) { return saturate(std::int64_t{a} * b); }

// Timers wrap instead, and so does the difference of two of their samples.
constexpr int timerDifference(int later, int earlier) {
  return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

// What a countdown shows: whole seconds, so 0 all through the last one.
constexpr int secondsLeft(int durationMilliseconds, int elapsedMilliseconds) {
  return static_cast<int>(static_cast<float>(durationMilliseconds) / 1000.0f -
                          static_cast<float>(elapsedMilliseconds) / 1000.0f);
}
