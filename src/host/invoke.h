#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "host/loader.h"

// A slot carries the argument's bits in its low end, and zeros above them.
template <typename Argument>
std::uint64_t toNativeSlot(Argument argument) {
  if constexpr (std::is_pointer_v<Argument>) {
    return reinterpret_cast<std::uintptr_t>(argument);
  } else if constexpr (std::is_same_v<Argument, bool>) {
    return argument ? 1 : 0;
  } else {
    return std::bit_cast<std::uint32_t>(argument);
  }
}

template <typename Result>
Result fromNativeResult(const void* buffer) {
  if constexpr (std::is_same_v<Result, bool>) {
    // The game's booleans are 32 bits wide and true when nonzero; the rest of the slot is undefined.
    return fromNativeResult<std::int32_t>(buffer) != 0;
  } else if constexpr (!std::is_void_v<Result>) {
    Result result;
    std::memcpy(&result, buffer, sizeof(Result));
    return result;
  }
}

template <typename Result, typename... Arguments>
Result invoke(std::uint64_t hash, Arguments... arguments) {
  nativeInit(hash);
  (nativePush64(toNativeSlot(arguments)), ...);
  return fromNativeResult<Result>(nativeCall());
}
