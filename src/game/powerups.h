#pragma once

#include "game/hud.h"
#include "game/state.h"
#include "settings/settings.h"

namespace PowerupId {
enum Id : int {
  DoublePoints = 0,
  ExplosiveHits = 1,
  SuperJump = 2,
  FastSprint = 3,
  BurnAllPeds = 4,
  Invincibility = 5,
  MaxAmmo = 6,
  ObjectGun = 7,
  Firefighter = 8,
  Drunk = 9,
  MindControl = 10,
  FireAmmo = 11,
  Invisibility = 12,
  Radar = 13,
  ValkyrieGun = 14,
  Disarm = 15,
};
}

// All there is to one power-up, but for its place in the pool, in the countdowns and among the per-frame effects.
struct Powerup {
  PowerupId::Id id;
  bool PowerupSettings::*enabled;
  int PowerupSettings::*weight;
  bool (*isUseless)() = nullptr;  // true when other settings already give what it would: it stays out of the pool

  const char* message;
  void (*playSound)() = nullptr;  // in place of the pick-up sound
  void (*grant)(const Powerup&);

  // The timed ones only.
  int slot = -1;  // in GameState::powerupStartTimes
  bool GameState::*flag = nullptr;
  const char* label = nullptr;
  RGBA colour = hudYellow;
  void (*expire)() = nullptr;
};

const Powerup& powerup(int id);

// Builds the pool when a game starts; stops every power-up and perk when it ends.
void setPowerups(bool start);

// Draws a power-up from the pool and grants it; a Money Box when the pool is empty.
void mysteryBoxReward();

// Every frame of a game: ends the timed power-ups that have run out, and draws the countdowns of the others.
void managePowerups();

// With blips and radar both on there is nothing for Radar to show.
bool isRadarUseless();
