/*
 * Applies the world settings to the game: start point, map data, clock, weather, HUD, gravity,
 * population and police. Most functions take a switch that is true to apply a setting and false to
 * undo it. The HUD goes back to what was saved in gameState, while gravity, densities and the
 * police limit go back to fixed values. The densities hold for a single frame, so lockPopulation
 * has to be called in each frame it should affect.
 */
#include "game/world.h"

#include <span>

#include "game/entities.h"
#include "game/player.h"
#include "game/state.h"
#include "helpers/feed.h"
#include "host/natives.h"
#include "settings/settings.h"

namespace {

constexpr const char* yachtIpls[] = {
    "hei_yacht_heist",           "hei_yacht_heist_Bar",           "hei_yacht_heist_Bedrm",
    "hei_yacht_heist_Bridge",    "hei_yacht_heist_DistantLights", "hei_yacht_heist_enginrm",
    "hei_yacht_heist_LODLights", "hei_yacht_heist_Lounge",
};

constexpr const char* carrierIpls[] = {
    "hei_carrier",      "hei_carrier_DistantLights", "hei_Carrier_int1", "hei_Carrier_int2",      "hei_Carrier_int3",
    "hei_Carrier_int4", "hei_Carrier_int5",          "hei_Carrier_int6", "hei_carrier_LODLights",
};

// Parallel to iplStartPoints.
constexpr std::span<const char* const> iplSets[] = {yachtIpls, carrierIpls};

// Map data stays loaded after the game.
void setIpl() {
  const LocationSettings& location = settings.location;
  if (!location.locationEnableIplLoad || !isIndexOf(iplSets, location.locationSelectedIpl)) return;
  const std::span<const char* const> names = iplSets[location.locationSelectedIpl];
  for (const char* name : names) REQUEST_IPL(name);
  // The first name stands for the whole set: if it is not active after the requests, the map data
  // is taken to be unavailable.
  if (!IS_IPL_ACTIVE(names.front())) {
    PrintWarning("'Single Player Apartment' or similar multiplayer map unlocker mod is required");
  }
}

void showRadarAndHud(bool radar, bool hud) {
  DISPLAY_RADAR(radar);
  DISPLAY_HUD(hud);
}

}  // namespace

void setLocation() {
  const LocationSettings& location = settings.location;
  if (!location.locationStartPointEnabled) return;
  // Requested before the move, since the start point may lie on this map data.
  setIpl();
  if (isStartPointSet()) {
    moveEntity(gameState.playerPed, location.locationStartPoint);
    SET_ENTITY_HEADING(gameState.playerPed, location.locationStartYaw);
  }
  // The stored position would otherwise be the one from before the move until the next refresh,
  // and the spawn searches compare heights with it.
  refreshPlayerPosition();
}

// The start sets the clock once and, for a paused time, raises the flag that asks for it to be
// held. The end only drops the flag: the clock goes on from where it stands.
void setTime(bool start) {
  if (!settings.time.timeUseCustom) return;
  if (start) {
    setPauseTime();
    if (settings.time.timePaused) gameState.holdCustomTimeActive = true;
  } else {
    gameState.holdCustomTimeActive = false;
  }
}

void setPauseTime() { SET_CLOCK_TIME(settings.time.timeCustomHour, settings.time.timeCustomMinute, 0); }

void setWeather(bool start) {
  const WeatherSettings& weather = settings.weather;
  if (!weather.weatherUseCustom) return;
  if (!start) {
    // Lets the weather change again; the earlier weather is not brought back.
    CLEAR_WEATHER_TYPE_PERSIST();
  } else if (isIndexOf(weatherTypes, weather.weatherType)) {
    SET_WEATHER_TYPE_NOW_PERSIST(weatherTypes[weather.weatherType]);
  }
}

void setHud(bool start) {
  if (start) {
    // Must be read before applyHudSettings, which overwrites both. The game reports what is
    // hidden, but what is visible gets saved.
    gameState.savedHudVisible = !IS_HUD_HIDDEN();
    gameState.savedRadarVisible = !IS_RADAR_HIDDEN();
    applyHudSettings();
  } else {
    showRadarAndHud(gameState.savedRadarVisible, gameState.savedHudVisible);
  }
}

void unhideHud() { showRadarAndHud(true, true); }

void applyHudSettings() { showRadarAndHud(settings.hud.hudRadarEnabled, settings.hud.hudGtavEnabled); }

void setWorldGravity(bool start) {
  // Normal gravity returns without a look at the setting, so switching moonGravity off during a
  // game cannot leave the moon's behind.
  if (!start) {
    SET_GRAVITY_LEVEL(0);
  } else if (settings.world.moonGravity) {
    SET_GRAVITY_LEVEL(1);
  }
}

// While on, a kind that the settings allow is left untouched and the others drop to 0. Switched
// off, all of them are set to 1.
void lockPopulation(bool on) {
  const WorldSettings& world = settings.world;
  const float density = on ? 0.0f : 1.0f;
  if (!on || !world.enableCivilianPeds) SET_PED_DENSITY_MULTIPLIER_THIS_FRAME(density);
  if (!on || !world.enableTraffic) {
    SET_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME(density);
    SET_RANDOM_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME(density);
  }
  if (!on || !world.enableParkedCars) SET_PARKED_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME(density);
}

// True keeps the police away, with a wanted level of at most 0; false brings them back, with up to
// 5 stars. The early return applies to true only, so the undoing works whatever enableCops says by
// then.
void setCops(bool on) {
  if (on && settings.world.enableCops) return;
  SET_POLICE_IGNORE_PLAYER(gameState.playerId, on);
  clearWantedLevel();
  SET_MAX_WANTED_LEVEL(on ? 0 : 5);
}

void clearWantedLevel() {
  SET_PLAYER_WANTED_LEVEL(gameState.playerId, 0, false);
  // Makes the level set above take effect at once.
  SET_PLAYER_WANTED_LEVEL_NOW(gameState.playerId, false);
}

void lockCarsAndCops() {
  if (!settings.world.enableCars && IS_PED_IN_ANY_VEHICLE(gameState.playerPed, false)) {
    SET_VEHICLE_ENGINE_ON(gameState.trackedVehicle, false, true, false);
    SET_VEHICLE_UNDRIVEABLE(gameState.trackedVehicle, true);
  }
  // Repeated every 15 seconds, so that a wanted level or limit changed in the meantime does not
  // last.
  if (timeSince(gameState.lastCopsCheckTime) >= 15000) {
    setCops(true);
    gameState.lastCopsCheckTime = gameState.gameTimeNow;
  }
}
