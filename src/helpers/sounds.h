/*
 * Plays interface sounds through one wrapper that takes the set before the name, the native's
 * order reversed.
 */
#pragma once

#include "host/natives.h"

inline constexpr const char* frontendSoundSet = "HUD_FRONTEND_DEFAULT_SOUNDSET";

inline void PlaySound(const char* soundSet, const char* soundName) {
  PLAY_SOUND_FRONTEND(-1, soundName, soundSet, false);
}

inline void PlaySoundFrontend(const char* soundName) { PlaySound(frontendSoundSet, soundName); }
