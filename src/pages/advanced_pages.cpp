// Boxes, power-ups, the world, time, weather and the HUD.

#include "game/powerups.h"
#include "helpers/feed.h"
#include "pages/common.h"
#include "pages/pages.h"

namespace {

// Pairs a row's caption with the id that finds its settings in PAGE_PowerupSettings.
struct PowerupRow {
  const char* label;
  PowerupId::Id id;
};

constexpr PowerupRow powerupRows[] = {
    {"Enable 'Invincibility'", PowerupId::Invincibility},
    {"Enable 'Max Ammo'", PowerupId::MaxAmmo},
    {"Enable 'Burn All Peds'", PowerupId::BurnAllPeds},
    {"Enable 'Fast Sprint'", PowerupId::FastSprint},
    {"Enable 'Super Jump'", PowerupId::SuperJump},
    {"Enable 'Explosive Hits'", PowerupId::ExplosiveHits},
    {"Enable 'Double Points'", PowerupId::DoublePoints},
    {"Enable 'Object Gun'", PowerupId::ObjectGun},
    {"Enable 'Mind Control'", PowerupId::MindControl},
    {"Enable 'Fire Fighter'", PowerupId::Firefighter},
    {"Enable 'Drunk'", PowerupId::Drunk},
    {"Enable 'Flaming Bullets'", PowerupId::FireAmmo},
    {"Enable 'Invisibility'", PowerupId::Invisibility},
    {"Enable 'Radar'", PowerupId::Radar},
    {"Enable 'Valkyrie Gun'", PowerupId::ValkyrieGun},
    {"Enable 'Disarm'", PowerupId::Disarm},
};

// Parallel to weatherTypes.
constexpr const char* weatherLabels[] = {"Clear",   "Extra Sunny", "Clouds", "Overcast", "Rain",      "Clearing",
                                         "Thunder", "Smog",        "Foggy",  "Xmas",     "Snowlight", "Blizzard"};
// Checks the number of entries, not their order. radioRows stores a label's position, so "Clouds"
// must stand for entry 2 of weatherTypes.
static_assert(std::size(weatherLabels) == weatherTypes.size());

}  // namespace

void PAGE_AdvancedSettings() {
  pageTitle("Advanced Settings");
  linkRow("Pickup Settings", Page::PickupSettings);
  linkRow("World Settings", Page::WorldSettings);
  linkRow("Time Settings", Page::TimeSettings);
  linkRow("Weather Settings", Page::WeatherSettings);
  linkRow("HUD Settings", Page::HudSettings);
  linkRow("Shopping Settings", Page::ShoppingSettings);
}

void PAGE_PickupSettings() {
  // Held in milliseconds: 5000 shows as 5, a step is one second, and left stops at 1000.
  constexpr NumberRule wholeSeconds{.step = 1000, .min = 1000, .seconds = true};
  PickupSettings& pickup = settings.pickup;
  pageTitle("Pickup Settings");
  linkRow("Powerup Settings", Page::PowerupSettings);
  toggleRow("Enable Mystery Boxes", pickup.mysteryBoxesEnabled);
  // When the boxes are switched off the cursor is on row 2, above the rows that go, so it keeps
  // its place.
  if (!pickup.mysteryBoxesEnabled) return;
  numberRow("Max Number of Boxes", pickup.throngfallMaxBoxs, {.min = 1});
  numberRow("Mystery Box Spawn Chance (percentage)", pickup.mysteryBoxesSpawnChance, {.min = 1, .max = 100});
  numberRow("Timed Powerups Duration (seconds)", settings.powerup.timedPowerupsDuration, wholeSeconds);
  numberRow("Mystery Box Disappear Time (seconds)", pickup.mysteryBoxesDisappearTime, wholeSeconds);
  // Steps of 0.1 seconds. leftFrom lets 100 go down to 0, so this one can reach 0 while the times
  // above stop at 1000.
  numberRow("Min Time Between Box Spawns (seconds)", pickup.mysteryBoxesMinTime,
            {.step = 100, .leftFrom = 100, .seconds = true, .decimals = 1});
}

void PAGE_PowerupSettings() {
  pageTitle("Powerup Settings");
  bool radar_on = false;
  for (const PowerupRow& row : powerupRows) {
    // powerup() gives pointers to members, and the call and .enabled bind before .*, so this is a
    // reference into settings.powerup that the toggle writes to.
    bool& enabled = settings.powerup.*powerup(row.id).enabled;
    // toggleRow is true just in the frame of switching on and for the highlighted row alone, so at
    // most one row writes radar_on and the caution comes once.
    if (toggleRow(row.label, enabled)) radar_on = row.id == PowerupId::Radar;
    // Follows its toggle at once. With all 16 on there are 32 rows, so the page scrolls past 14.
    if (enabled) numberRow("- Probability Multiplier", settings.powerup.*powerup(row.id).weight, {.min = 1});
  }

  if (radar_on && isRadarUseless()) PrintCaution("Requires 'GTA V Radar' or 'Enemy Ped Map Blips' to be disabled.");
}

void PAGE_WorldSettings() {
  WorldSettings& world = settings.world;
  pageTitle("World Settings");
  toggleRow("Enable Cops", world.enableCops);
  toggleRow("Enable Civilian Peds", world.enableCivilianPeds);
  toggleRow("Enable Traffic", world.enableTraffic);
  toggleRow("Enable Parked Cars", world.enableParkedCars);
  toggleRow("Player Can Drive Cars", world.enableCars);
  toggleRow("Moon Gravity", world.moonGravity);
}

void PAGE_TimeSettings() {
  TimeSettings& time = settings.time;
  pageTitle("Time Settings");
  toggleRow("Use Custom Time", time.timeUseCustom);
  if (!time.timeUseCustom) return;
  toggleRow("Pause Time", time.timePaused);
  // This is row 3: Down from "Pause Time" lands here, and AddBreak moves the cursor on to "Hour"
  // at row 4.
  AddBreak("---- Set Custom Time ----");
  // From 23 right gives 0 and from 0 left gives 23; the minutes wrap on their own without changing
  // the hour.
  wrappingRow("Hour", time.timeCustomHour, 23);
  wrappingRow("Minute", time.timeCustomMinute, 59);
}

void PAGE_WeatherSettings() {
  WeatherSettings& weather = settings.weather;
  pageTitle("Weather Settings");
  toggleRow("Use Custom Weather", weather.weatherUseCustom);
  if (!weather.weatherUseCustom) return;
  AddBreak("----- Set Weather -----");
  radioRows(weatherLabels, weather.weatherType);
}

void PAGE_HudSettings() {
  HudSettings& hud = settings.hud;
  pageTitle("HUD Settings");
  toggleRow("Throngfall HUD", hud.hudEnabled);
  // A block rather than an early return, because the two GTA V rows below are shown in either
  // case.
  if (hud.hudEnabled) {
    numberRow("- HUD Horizontal Position", hud.hudPositionX, {.step = 0.001f, .min = 0.1f, .max = 1.0f, .decimals = 3});
    toggleRow("- Health HUD", hud.hudHealthEnabled);
  }
  toggleRow("GTA V HUD", hud.hudGtavEnabled);
  toggleRow("GTA V Radar", hud.hudRadarEnabled);
}
