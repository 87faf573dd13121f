// The enemies' strength, spawning, upgrades and random weapons.

#include <cstdint>

#include "helpers/feed.h"
#include "pages/common.h"
#include "pages/pages.h"

namespace {

// The two spawn distances keep a gap, each pushing the other, until one meets its limit.
void stepSpawnDistances(int minDirection, int maxDirection) {
  // Raising the minimum from 40 with the maximum at 60 gives 41, and since 41 + 20 exceeds 60 the
  // maximum follows to 61.
  constexpr int gap = 20;
  constexpr int nearest = 5;
  constexpr int farthest = 1000;
  // The steps are done in 64 bits, so that a setting already at the limit of int cannot overflow
  // before saturate narrows it again.
  std::int64_t min = settings.ped.throngfallSpawnDistMin;
  std::int64_t max = settings.ped.throngfallSpawnDistMax;

  if (minDirection > 0) {
    ++min;
    if (min + gap > max) ++max;
    // Takes back the whole step once the pushed maximum passes its limit: 980 and 1000 become 981
    // and 1001, then 980 and 1000 again.
    if (max > farthest) --max, --min;
  } else if (minDirection < 0 && min > nearest) {
    // Lowering the minimum widens the gap, so the maximum needs no change.
    --min;
  } else if (maxDirection > 0 && max < farthest) {
    ++max;
  } else if (maxDirection < 0) {
    --max;
    if (max - gap < min) --min;
    // The same undoing at the near end: 5 and 25 become 4 and 24, then return to 5 and 25.
    if (min < nearest) ++min, ++max;
  }

  settings.ped.throngfallSpawnDistMin = saturate(min);
  settings.ped.throngfallSpawnDistMax = saturate(max);
}

// Steps the index in place and then copies the name and asset that belong to it, because the
// settings keep the three side by side. Code that changes the index must change the other two with
// it.
void stepSpawnEffect(int direction) {
  PedSettings& ped = settings.ped;
  int& index = ped.pedSpawnEffectIndex;
  if (!stepIndex(index, direction, spawnEffects) || !isIndexOf(spawnEffects, index)) return;
  ped.pedSpawnEffectName = spawnEffects[index].first;
  ped.pedSpawnEffectAsset = spawnEffects[index].second;
}

// The row's text comes from spawnEffectsNames, a different list from the spawnEffects that is
// stepped through, so the index is checked against this one separately. Outside it the text is
// empty.
const char* spawnEffectName(int index) { return isIndexOf(spawnEffectsNames, index) ? spawnEffectsNames[index] : ""; }

}  // namespace

void PAGE_PedSettings() {
  PedSettings& ped = settings.ped;
  pageTitle("Ped Settings");
  linkRow("Ped Models", Page::PedModels);
  toggleRow("Random Weapons", ped.throngfallRandomWeapons);
  // The rows below a switch exist just while it is on, so the custom set can be reached only with
  // both switches on. Turning one off hides the rows and leaves their settings as they are.
  if (ped.throngfallRandomWeapons) {
    toggleRow("- Use Custom Random Weapon Set", ped.throngfallWeaponSet);
    if (ped.throngfallWeaponSet) linkRow("-- Set Random Weapon Set", Page::PedWeapons);
  }
  numberRow("Initial Health", ped.enemyPedHealthDefault, {.min = 100, .typed = TypedRange{.min = 100}});
  numberRow("Initial Accuracy", ped.enemyPedAccuracyDefault, {.min = 0, .max = 100});
  numberRow("Initial Shoot Rate", ped.enemyPedShootRateDefault, {.min = 0, .max = 1000});
  numberRow("Initial Damage Multiplier", ped.enemyPedDamageDefault,
            {.step = 0.01f, .min = 0.0f, .stopsAtMin = true, .decimals = 2});
  linkRow("Upgrades at Level Up", Page::PedUpgrades);
  numberRow("Speed", ped.enemyPedSpeed, {.step = 0.1, .min = 0.0f, .stopsAtMin = true, .decimals = 1});
  toggleRow("Headshot Kills Ped", ped.enemyPedHeadshotKills);
  linkRow("Ped Spawning", Page::PedSpawning);
  numberRow("Combat Distance X", ped.enemyPedCombatDistance.x, {.min = 0.0f});
  numberRow("Combat Distance Y", ped.enemyPedCombatDistance.y, {.min = 0.0f});
  numberRow("Combat Distance Z", ped.enemyPedCombatDistance.z, {.min = 0.0f});
  toggleRow("Map Blips", ped.throngfallMapBlip);
  toggleRow("Peds Can Use Cover", ped.enemyPedCombatUseCover);
  toggleRow("Peds Can Ragdoll", ped.enemyPedCanRagdoll);
  const bool peds_are_cops = toggleRow("Peds Are Cops", ped.enemyPedAreCops);
  const bool peds_are_zombies = toggleRow("Ped Zombie Movements", ped.enemyPedZombieMovement);

  // At most one caution is printed in a frame, and the one about speed goes first. With both
  // switches on and a speed of 1.5 the cops caution waits; at exactly 1.0 the speed passes and the
  // cops are checked.
  if (peds_are_zombies && ped.enemyPedSpeed > 1.0f) {
    PrintCaution("Requires enemy ped speed to be around 1.0 or less");
  } else if (peds_are_cops && !settings.world.enableCops) {
    PrintCaution("Requires 'World Settings -> Enable Cops'");
  }
}

void PAGE_PedSpawning() {
  PedSettings& ped = settings.ped;
  int& method = ped.pedSpawnMethod;
  pageTitle("Ped Spawning");
  // The two distances report a direction instead of changing their own setting, since a step in
  // one may have to move the other. The directions are applied after the last row is added.
  const int dist_min = steppedRow("Minimum Spawn Distance", ped.throngfallSpawnDistMin);
  const int dist_max = steppedRow("Maximum Spawn Distance", ped.throngfallSpawnDistMax);
  numberRow("Maximum Spawn Height", ped.enemyPedMaxSpawnHeight, {.min = 1, .max = 1000});
  numberRow("Time Between Ped Spawns", settings.game.spawnBreakInterval,
            {.step = 100, .leftFrom = 1100, .seconds = true, .decimals = 1});
  toggleRow("Get Peds Out of Water", ped.pedSpawnOutOfWater);
  AddBreak("---- Spawning Method ----");
  radioRow("Teleport Without Effect", method, SpawnMethod::Teleport);
  radioRow("Teleport With Effect", method, SpawnMethod::TeleportWithEffect);
  // Stays 0, which means no step, while the effect row is not shown.
  int effect = 0;
  if (method == SpawnMethod::TeleportWithEffect)
    effect = steppedRow("Select Effect", spawnEffectName(ped.pedSpawnEffectIndex));
  radioRow("Parachute Down", method, SpawnMethod::Parachute);
  if (method == SpawnMethod::Parachute) toggleRow("- Invincible While Parachuting", ped.pedSpawnParachuteInvincible);
  radioRow("Rain Down", method, SpawnMethod::RainDown);

  // The minimum's direction is looked at first, so one call moves the pair by a single step.
  stepSpawnDistances(dist_min, dist_max);
  stepSpawnEffect(effect);
}

void PAGE_PedUpgrades() {
  PedSettings& ped = settings.ped;
  pageTitle("Ped Upgrades");
  toggleRow("Allow Ped Upgrades", ped.pedUpgradesEnabled);
  // With upgrades off the page consists of the switch alone, and the amounts keep their values for
  // when it is turned on again.
  if (!ped.pedUpgradesEnabled) return;
  numberRow("Upgrades Start at Level", ped.pedUpgradesStartLevel, {.min = 1});
  numberRow("Health Upgrade Amount", ped.enemyPedHealthUpgrade, {.min = 0});
  numberRow("Accuracy Upgrade Amount", ped.enemyPedAccuracyUpgrade, {.min = 0, .max = 100});
  numberRow("Shooting Rate Upgrade Amount", ped.enemyPedShootRateUpgrade, {.min = 0, .max = 1000});
  numberRow("Weapon Damage Upgrade Amount", ped.enemyPedDamageUpgrade, {.step = 0.01, .min = 0.0f, .decimals = 2});
}

void PAGE_PedWeapons() {
  PedWeaponList& set = settings.ped.enemyPedWeaponSet;
  pageTitle("Ped Weapons");
  linkRow("Add Weapon", Page::PedWeaponsAdd);
  const bool remove_all = optionRow("Remove All Weapons");
  AddBreak("--- Current Weapons ---");
  // The rows are built from the set itself, so a removal noted above is carried out after they
  // have been added.
  const std::optional<int> chosen = currentEntryRows(set, &pedWeaponPair::name);

  if (chosen) {
    // Must be set before the edit page opens, which uses it as an index without a check. The edit
    // page for enemy models shares this variable, and its list page sets it anew in the same way.
    selectedEnemyWeapon = *chosen;
    SetMenuPage(Page::PedWeaponsEdit);
  } else if (remove_all) {
    set.clear();
  }
}

void PAGE_PedWeaponsAdd() {
  // The weapon being picked lives in the settings, because the page is rebuilt in each frame and a
  // local value would be lost between two steps.
  int& index = settings.ped.throngfallWeapon;
  pageTitle("Add Ped Weapon");
  const int weapon = steppedRow("Select Weapon", weaponDisplayName(index));
  const bool add_weapon = optionRow("Add to List");

  // An index outside the weapon list adds nothing and leaves the page open. A weapon that is
  // already in the set is added once more, as nothing looks for duplicates.
  if (add_weapon && isIndexOf(weaponNames, index)) {
    settings.ped.enemyPedWeaponSet.push_back({index, weaponDisplayName(index)});
    SetMenuPrevious(1);
  }
  // Stepped after the add, so that the weapon added is the one the row showed in this frame.
  stepIndex(index, weapon, weaponNames);
}

void PAGE_PedWeaponsEdit() {
  PedWeaponList& set = settings.ped.enemyPedWeaponSet;
  // Relies on the index chosen in PAGE_PedWeapons still lying within the set.
  AddTitle("Edit Weapon", set[selectedEnemyWeapon].name.c_str());
  const bool delete_weapon = optionRow("Delete Weapon");

  if (delete_weapon) {
    set.erase(set.begin() + selectedEnemyWeapon);
    // The page has to be left at once: after the last of three entries is erased, the index is 2
    // and the size is 2, so another run would read past the end.
    backToFirstRow(1);
  }
}
