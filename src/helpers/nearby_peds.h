#pragma once

#include <algorithm>
#include <array>

#include "host/natives.h"

// The nearest of the peds around `origin` that `accept` agrees to; 0 when there is none, or when it is not the
// script's to control.
template <typename Predicate>
Ped findNearestPed(Ped origin, Predicate accept) {
  const Vector3 position = GET_ENTITY_COORDS(origin, true);

  // A native array has an 8-byte slot for each element, after a first slot that holds its capacity.
  constexpr int capacity = 10;
  alignas(8) std::array<int, 2 * capacity + 2> nearbyPed{capacity};
  const int count = std::min(GET_PED_NEARBY_PEDS(origin, nearbyPed.data(), -1), capacity);

  Ped nearestPed = 0;
  float nearestDistance = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Ped candidate = nearbyPed[2 * i + 2];
    if (candidate == 0 || !DOES_ENTITY_EXIST(candidate) || candidate < 0 || !accept(candidate)) continue;
    const Vector3 pedPos = GET_ENTITY_COORDS(candidate, true);
    const float distance = VDIST(position.x, position.y, position.z, pedPos.x, pedPos.y, pedPos.z);
    if (nearestDistance > distance || nearestDistance == 0.0f) {
      nearestPed = candidate;
      nearestDistance = distance;
    }
  }
  if (nearestPed == 0) return 0;

  NETWORK_REQUEST_CONTROL_OF_ENTITY(nearestPed);
  return NETWORK_HAS_CONTROL_OF_ENTITY(nearestPed) ? nearestPed : 0;
}

// Any ped around the player.
inline void getNearestPed(Ped* out) {
  *out = findNearestPed(PLAYER_PED_ID(), [](Ped) { return true; });
}
