#pragma once

#include "host/natives.h"

inline bool isKnownModel(Hash model) { return IS_MODEL_IN_CDIMAGE(model) && IS_MODEL_VALID(model); }

// These waits have no time limit: an asset that the game does not know would never load.

inline void RequestModelAndWait(Hash model) {
  REQUEST_MODEL(model);
  while (!HAS_MODEL_LOADED(model)) WAIT(0);
}

inline void RequestAnimSetAndWait(const char* animSet) {
  REQUEST_ANIM_SET(animSet);
  while (!HAS_ANIM_SET_LOADED(animSet)) WAIT(0);
}
