#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace standin {

// The game's side of a native. Kinds: i integer, b boolean, h hash, f float, s text, p other pointer, v vector,
// - nothing. Among the parameters, e is an entity's handle and E a pointer to one.
struct NativeSignature {
  std::uint64_t hash;
  std::string_view name;
  char result;
  std::string_view parameters;
};

const std::vector<NativeSignature>& nativeTable();

}  // namespace standin
