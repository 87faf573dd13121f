#pragma once

#include "host/types.h"

// May drop a box where an enemy died.
void createMysteryBox(const Vector3& position);

// Once a second: collects the box within reach, if any.
void checkMysteryBoxPickup();

// Once a second: removes the boxes that have lain too long.
void managePickups();
