#pragma once

#include "game/state.h"
#include "helpers/vectors.h"
#include "host/natives.h"

// The camera's line of sight, along which the player shoots.
struct Aim {
  Vector3 direction;
  Vector3 camera;

  // Measured from the player rather than the camera, which stands behind: nothing may start in the player's back.
  Vector3 pointBeyondPlayer(float distance) const {
    return AddVectors(camera, MultiplyVector(direction, GetDistance(camera, gameState.playerPosition) + distance));
  }
};

inline Aim currentAim() { return {RotationToDirection(GET_GAMEPLAY_CAM_ROT(0)), GET_GAMEPLAY_CAM_COORD()}; }
