#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "host/types.h"

namespace standin {

// One native call, as the game sees it: bare slots in, bare slots out.
struct Call {
  std::array<std::uint64_t, 32> slots{};
  std::size_t count = 0;
  std::array<std::uint64_t, 3> result{};

  Hash hash(std::size_t index) const { return static_cast<Hash>(slots[index]); }
  int integer(std::size_t index) const { return static_cast<int>(slots[index]); }
  bool flag(std::size_t index) const { return integer(index) != 0; }
  float real(std::size_t index) const { return std::bit_cast<float>(hash(index)); }
  Vector3 vector(std::size_t index) const { return {real(index), real(index + 1), real(index + 2)}; }
  const char* text(std::size_t index) const { return &out<const char>(index); }

  template <typename Value>
  Value& out(std::size_t index) const {
    return *std::bit_cast<Value*>(slots[index]);
  }

  // Like the game's, a 32-bit result has rubbish above it, and true need not be 1.
  static std::uint64_t withRubbish(std::uint32_t bits) { return 0xDEADBEEF00000000 | bits; }
  void give(Hash value) { result[0] = withRubbish(value); }
  void give(int value) { give(static_cast<Hash>(value)); }
  void give(bool value) { give(value ? 0x100 : 0); }
  void give(float value) { give(std::bit_cast<Hash>(value)); }
  void give(const char* value) { result[0] = std::bit_cast<std::uint64_t>(value); }
  void give(const Vector3& value) {
    result = {withRubbish(std::bit_cast<Hash>(value.x)), withRubbish(std::bit_cast<Hash>(value.y)),
              withRubbish(std::bit_cast<Hash>(value.z))};
  }
};

using Behaviour = void (*)(Call&);

// By name. A native without a result needs none: it is then only checked and recorded.
const std::unordered_map<std::string_view, Behaviour>& nativeBehaviours();

}  // namespace standin
