#pragma once

void setBodyguardFormation();

// Fills the empty slots and refreshes the bodyguards that are still alive.
void createBodyguards();

// Once a second: releases the dead, brings back strays and sets the idle on an enemy.
void manageBodyguards();
