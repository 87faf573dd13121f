#pragma once

// A game calls each of these hooks with true when it starts and with false when it ends.
void setTime(bool start);
void setWeather(bool start);
void setHud(bool start);
void setWorldGravity(bool start);

// On keeps the police away, unless they are enabled.
void setCops(bool on);

// The game forgets the densities after a frame, so the lock is renewed in every tick.
void lockPopulation(bool on);

// Moves the player to the start point, when there is one.
void setLocation();

// Every frame while the clock is held.
void setPauseTime();

// Once a second.
void lockCarsAndCops();

void clearWantedLevel();

// In place of setHud(false) in a loaded save: whatever had hidden the radar or HUD before the game is gone by then.
void unhideHud();

// Shows the game's own radar and HUD as the settings say.
void applyHudSettings();
