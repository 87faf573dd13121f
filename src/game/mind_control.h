#pragma once

#include "host/types.h"

// Enemies near the player change sides, one at a time. They keep their enemy slots, so their deaths still count.

void startMindControl();

// Every frame while it runs; acts twice a second.
void setMindControl();

void endMindControl();

// A handle of 0 counts while a slot is free.
bool isMindControlledPed(Ped ped);
