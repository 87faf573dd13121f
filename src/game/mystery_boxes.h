#pragma once

#include "host/types.h"

// Requests the crate's model when a game starts, and releases it at the end. It loads while the first enemy is awaited.
void setCrateModel(bool start);

// May drop a box where an enemy died.
void createMysteryBox(const Vector3& position);

// Once a second: collects the box within reach, if any.
void checkMysteryBoxPickup();

// Once a second: removes the boxes that have lain too long.
void managePickups();
