#pragma once

#include <string>
#include <vector>

#include "host/types.h"
#include "settings/tables.h"

// Every setting, with the value it holds when the plugin is loaded. Durations are milliseconds, distances metres and
// prices points. A profile is read without range tests, so whoever uses a number has to expect any.

struct pedModelPair {
  Hash model = 0;
  std::string caption;

  bool operator==(const pedModelPair&) const = default;
};

struct pedWeaponPair {
  int weaponIndex = pistolIndex;  // into weaponNames
  std::string name = "Pistol";

  bool operator==(const pedWeaponPair&) const = default;
};

using PedModelList = std::vector<pedModelPair>;
using PedWeaponList = std::vector<pedWeaponPair>;

namespace SpawnMethod {
enum Id : int { Teleport = 0, TeleportWithEffect = 1, Parachute = 2, RainDown = 3 };
}

struct PlayerSettings {
  bool playerHealthRegen = true;
  int playerRegenRateStart = 6;  // health per regeneration step
  int playerRegenSpeed = 1000;   // between two steps
  bool playerAlwaysInvincible = false;
  int playerMaxHealthStart = 1200;
  int playerMaxArmor = 500;
  bool playerPistolStart = true;
  bool playerSuffersCriticalHits = false;
  bool playerVampireHealth = false;
  int playerVampireAmountStart = 120;  // health per kill
};

struct GameSettings {
  int spawnBreakInterval = 1000;
  bool throngfallMaxLevelEnabled = false;
  bool throngfallMaxPedsEnabled = true;
  int throngfallStartLevel = 1;
  int throngfallMaxLevel = 1;
  int throngfallLevelUpRatio = 3;  // kills needed per enemy slot
  int throngfallStartPeds = 1;
  int throngfallMaxPeds = 24;
  int levelBreakInterval = 25000;
};

struct LocationSettings {
  bool locationStartPointEnabled = false;
  Vector3 locationStartPoint;     // not set while any coordinate is 0
  float locationStartYaw = 0.0f;  // degrees
  bool locationEnableIplLoad = false;
  int locationSelectedIpl = 0;  // index into iplStartPoints
};

struct ShoppingSettings {
  bool shoppingEnabled = true;
  int priceHealPlayer = 1500;
  int priceSuperHealth = 2500;
  int priceQuickRestore = 2500;  // the Quick Regen perk
  int priceDoubleVampire = 2500;
  int priceBuyAmmo = 800;
  int priceUpgradeWeapon = 2000;
  int priceRandomWeapon = 950;
  int priceRandomThrowable = 450;
  int priceGrenades = 300;
  int priceMolotovs = 300;
  int pricePumpShotgun = 1500;
  int priceGusenberg = 1200;
  int priceSniper = 1200;
  int priceTenfoldBullets = 5000;
  int priceElectricShield = 2500;
  int priceSpecialAbilityTwo = 2500;
  int priceAmmoRegen = 2500;
  int priceNightVision = 500;
  int priceThermalVision = 500;
  int randomWeaponWaitTime = 10000;
};

struct PedSettings {
  bool throngfallMapBlip = true;
  int throngfallWeapon = pistolIndex;  // what the Add Ped Weapon page offers; index into weaponNames
  int throngfallSpawnDistMin = 15;
  int throngfallSpawnDistMax = 60;
  int enemyPedMaxSpawnHeight = 12;
  bool throngfallRandomWeapons = false;
  bool pedUpgradesEnabled = true;
  bool throngfallWeaponSet = false;  // random weapons come from enemyPedWeaponSet
  int pedUpgradesStartLevel = 4;
  int enemyPedAccuracyUpgrade = 5;
  int enemyPedShootRateUpgrade = 25;
  int enemyPedHealthUpgrade = 25;
  float enemyPedDamageUpgrade = 0.01f;
  int enemyPedAccuracyDefault = 10;
  int enemyPedShootRateDefault = 150;
  int enemyPedHealthDefault = 150;
  float enemyPedDamageDefault = 1.0f;
  bool useRandomPeds = true;
  bool enemyPedRandomComponents = true;
  float enemyPedSpeed = 3.0f;
  Vector3 enemyPedCombatDistance;  // half sizes of the attack box around the player
  bool enemyPedHeadshotKills = true;
  bool enemyPedCombatUseCover = false;
  bool enemyPedCanRagdoll = true;
  bool enemyPedAreCops = false;
  bool enemyPedZombieMovement = false;
  PedModelList enemyPedModels;
  PedWeaponList enemyPedWeapons;    // parallel to enemyPedModels
  PedWeaponList enemyPedWeaponSet;  // what random weapons are drawn from
  int pedSpawnMethod = SpawnMethod::Teleport;
  bool pedSpawnOutOfWater = true;
  bool pedSpawnParachuteInvincible = true;
  std::string pedSpawnEffectName = "scr_alien_teleport";
  std::string pedSpawnEffectAsset = "scr_rcbarry1";
  int pedSpawnEffectIndex = 0;  // index into spawnEffects
};

struct BodyguardSettings {
  bool bodyguardInvincible = false;
  bool bodyguardMapBlip = true;
  int bodyguardHealth = 6000;
  int bodyguardArmour = 100;
  bool bodyguardsEnabled = false;
  bool bodyguardsRespawnLevelUp = true;
  bool bodyguardRandomComponents = false;
  int bodyguardFormation = 0;
  bool bodyguardCanRagdoll = false;
  bool bodyguardSuffersCriticalHits = false;
  bool bodyguardFireProof = true;
  bool bodyguardExplosionProof = true;
  int bodyguardAdditionalDistance = 30;  // added to each axis of the enemies' attack box
  PedModelList bodyguardModels;          // one bodyguard each
  PedWeaponList bodyguardWeapons;        // parallel to bodyguardModels
};

struct PickupSettings {
  int throngfallMaxBoxs = 5;
  bool mysteryBoxesEnabled = true;
  int mysteryBoxesSpawnChance = 25;  // percent
  int mysteryBoxesDisappearTime = 30000;
  int mysteryBoxesMinTime = 2000;  // between two drops
};

struct PowerupSettings {
  int timedPowerupsDuration = 40000;

  bool powerupDoublePoints = true;
  bool powerupExplosiveHits = true;
  bool powerupSuperJump = true;
  bool powerupFastSprint = true;
  bool powerupBurnAllPeds = true;
  bool powerupInvincibility = true;
  bool powerupMaxAmmo = true;
  bool powerupObjectGun = true;
  bool powerupFireFighter = true;
  bool powerupDrunk = true;
  bool powerupMindControl = true;
  bool powerupFlamingBullets = true;
  bool powerupInvisibility = true;
  bool powerupRadar = false;
  bool powerupValkyrieGun = true;
  bool powerupDisarm = true;

  // Weights: how often each power-up stands in the pool that a box draws from.
  int probabilityDoublePoints = 20;
  int probabilityExplosiveHits = 10;
  int probabilitySuperJump = 10;
  int probabilityFastSprint = 10;
  int probabilityBurnAllPeds = 5;
  int probabilityInvincibility = 5;
  int probabilityMaxAmmo = 10;
  int probabilityObjectGun = 10;
  int probabilityFireFighter = 1;
  int probabilityDrunk = 1;
  int probabilityMindControl = 5;
  int probabilityFlamingBullets = 10;
  int probabilityInvisibility = 5;
  int probabilityRadar = 10;
  int probabilityValkyrieGun = 1;
  int probabilityDisarm = 5;
};

struct WorldSettings {
  bool enableCops = false;
  bool enableTraffic = false;
  bool enableCivilianPeds = false;
  bool enableCars = true;  // the player can drive
  bool enableParkedCars = false;
  bool moonGravity = false;
};

struct TimeSettings {
  bool timePaused = false;
  bool timeUseCustom = false;
  int timeCustomHour = 12;
  int timeCustomMinute = 0;
};

struct WeatherSettings {
  int weatherType = 0;  // index into weatherTypes
  bool weatherUseCustom = false;
};

struct HudSettings {
  bool hudEnabled = true;
  bool hudHealthEnabled = true;
  bool hudGtavEnabled = true;  // the game's own HUD
  bool hudRadarEnabled = true;
  float hudPositionX = 0.845f;  // fraction of the screen width
};

struct CommonSettings {
  int menuKey = 118;  // virtual-key code: F7
  bool menuControllerKeyEnabled = true;
  int menuControllerKey1 = 205;  // game control: left shoulder button
  int menuControllerKey2 = 209;  // game control: left stick pressed
};

struct ProfileSettings {
  bool profileUseStartup = true;
};

struct Settings {
  // Kept in profiles.
  PlayerSettings player;
  GameSettings game;
  LocationSettings location;
  ShoppingSettings shopping;
  PedSettings ped;
  BodyguardSettings bodyguard;
  PickupSettings pickup;
  PowerupSettings powerup;
  WorldSettings world;
  TimeSettings time;
  WeatherSettings weather;
  HudSettings hud;

  // Kept in the ini file.
  CommonSettings common;
  ProfileSettings profile;
};

extern Settings settings;

// Leaves the start point and the ini file's values alone.
void resetToFactoryDefault();

void clearPedLists();

bool isStartPointSet();
