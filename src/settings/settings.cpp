/*
 * Owns the one global settings object, and resets or clears parts of it in place.
 */
#include "settings/settings.h"

#include <utility>

#include "host/natives.h"

Settings settings;

void resetToFactoryDefault() {
  // The factory values are the initial ones, but for those set here.
  Settings factory;
  factory.common = settings.common;
  factory.profile = settings.profile;
  factory.location.locationStartPoint = settings.location.locationStartPoint;
  factory.location.locationStartYaw = settings.location.locationStartYaw;

  factory.game.throngfallStartPeds = 3;
  factory.ped.throngfallRandomWeapons = true;
  factory.ped.throngfallWeaponSet = true;
  // Half sizes, so the box measures 40 by 40 by 100 metres.
  factory.ped.enemyPedCombatDistance = {20.0f, 20.0f, 50.0f};
  // The pistol stands twice to be drawn twice as often.
  factory.ped.enemyPedWeaponSet = {{17, "Pistol"},   {17, "Pistol"},    {4, "Bat"},           {39, "Pump Shotgun"},
                                   {5, "Golf Club"}, {28, "Micro SMG"}, {33, "Assault Rifle"}};

  BodyguardSettings& bodyguard = factory.bodyguard;
  bodyguard.bodyguardsEnabled = true;
  bodyguard.bodyguardWeapons = {{28, "Micro SMG"}, {19, "AP Pistol"}, {39, "Pump Shotgun"}};
  // Adds models until there is one per weapon, here three, because the two lists are parallel.
  while (bodyguard.bodyguardModels.size() < bodyguard.bodyguardWeapons.size()) {
    bodyguard.bodyguardModels.push_back({GET_HASH_KEY("s_m_y_swat_01"), "SWAT"});
  }

  // Assigns into the same object, so the field addresses held by the key tables stay valid.
  settings = std::move(factory);
}

// Empties parallel lists together so that none keeps entries without partners.
void clearPedLists() {
  settings.bodyguard.bodyguardModels.clear();
  settings.bodyguard.bodyguardWeapons.clear();
  settings.ped.enemyPedModels.clear();
  settings.ped.enemyPedWeapons.clear();
  settings.ped.enemyPedWeaponSet.clear();
}

bool isStartPointSet() {
  const Vector3& point = settings.location.locationStartPoint;
  // One zero is enough to count as unset: {100, 0, 30} is not a start point.
  return point.x != 0.0f && point.y != 0.0f && point.z != 0.0f;
}
