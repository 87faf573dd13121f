#pragma once

#include <cstdint>

// Handles are issued by the game; 0 means none.
using Entity = std::int32_t;
using Ped = Entity;
using Vehicle = Entity;
using Object = Entity;
using Blip = std::int32_t;
using Player = std::int32_t;

// The game's hash of a name.
using Hash = std::uint32_t;

// The game gives every component an 8-byte slot of its own.
struct Vector3 {
  alignas(8) float x = 0.0f;
  alignas(8) float y = 0.0f;
  alignas(8) float z = 0.0f;

  bool operator==(const Vector3&) const = default;
};
static_assert(sizeof(Vector3) == 24);
