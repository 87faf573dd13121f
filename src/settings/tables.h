/*
 * Holds the fixed tables that turn small integers into the game's names and positions, with the
 * one test that tells whether an integer fits a table. Settings keep the integer, and code that
 * uses it looks up the entry at that place. Moving or inserting a row therefore changes the
 * meaning of stored numbers without any error.
 */
#pragma once

#include <array>
#include <iterator>
#include <utility>

#include "host/types.h"

// Names and positions that the game defines. Profiles store indexes into these tables, so their order is fixed.

// An index that came from a profile may be anything: test it before use.
template <typename Table>
constexpr bool isIndexOf(const Table& table, int index) {
  // std::ssize is signed, so a negative index is not turned into a huge unsigned number. For the
  // 59 weapons, 58 passes while 59 and -1 fail.
  return index >= 0 && index < std::ssize(table);
}

// Add new weapons at the end and raise the size with them. Too many names for the size do not
// compile, but too few leave null pointers in the last places.
inline constexpr std::array<const char*, 59> weaponNames = {
    "WEAPON_FISTS",
    "WEAPON_KNIFE",
    "WEAPON_NIGHTSTICK",
    "WEAPON_HAMMER",
    "WEAPON_BAT",
    "WEAPON_GOLFCLUB",
    "WEAPON_CROWBAR",
    "WEAPON_KNUCKLE",
    "WEAPON_DAGGER",
    "WEAPON_HATCHET",
    "WEAPON_BATTLEAXE",
    "WEAPON_POOLCUE",
    "WEAPON_WRENCH",
    "WEAPON_BOTTLE",
    "WEAPON_MACHETE",
    "WEAPON_SWITCHBLADE",
    "WEAPON_FLASHLIGHT",
    "WEAPON_PISTOL",
    "WEAPON_COMBATPISTOL",
    "WEAPON_APPISTOL",
    "WEAPON_PISTOL50",
    "WEAPON_STUNGUN",
    "WEAPON_SNSPISTOL",
    "WEAPON_MARKSMANPISTOL",
    "WEAPON_HEAVYPISTOL",
    "WEAPON_VINTAGEPISTOL",
    "WEAPON_MACHINEPISTOL",
    "WEAPON_REVOLVER",
    "WEAPON_MICROSMG",
    "WEAPON_SMG",
    "WEAPON_ASSAULTSMG",
    "WEAPON_COMBATPDW",
    "WEAPON_MINISMG",
    "WEAPON_ASSAULTRIFLE",
    "WEAPON_CARBINERIFLE",
    "WEAPON_ADVANCEDRIFLE",
    "WEAPON_COMPACTRIFLE",
    "WEAPON_BULLPUPRIFLE",
    "WEAPON_SPECIALCARBINE",
    "WEAPON_PUMPSHOTGUN",
    "WEAPON_DBSHOTGUN",
    "WEAPON_SAWNOFFSHOTGUN",
    "WEAPON_ASSAULTSHOTGUN",
    "WEAPON_BULLPUPSHOTGUN",
    "WEAPON_HEAVYSHOTGUN",
    "WEAPON_MUSKET",
    "WEAPON_AUTOSHOTGUN",
    "WEAPON_MG",
    "WEAPON_COMBATMG",
    "WEAPON_GUSENBERG",
    "WEAPON_SNIPERRIFLE",
    "WEAPON_HEAVYSNIPER",
    "WEAPON_MARKSMANRIFLE",
    "WEAPON_GRENADELAUNCHER",
    "WEAPON_RPG",
    "WEAPON_MINIGUN",
    "WEAPON_RAILGUN",
    "WEAPON_HOMINGLAUNCHER",
    "WEAPON_COMPACTLAUNCHER",
};

// The place of WEAPON_PISTOL in weaponNames, counted from 0. It is also the default of every new
// weapon pair, whose caption is "Pistol", so the two must agree.
inline constexpr int pistolIndex = 17;

// Numbered separately from weaponNames, so an index is good for one table only: 4 is the molotov
// here but the bat there.
inline constexpr std::array<const char*, 8> throwableNames = {
    "WEAPON_GRENADE", "WEAPON_STICKYBOMB", "WEAPON_SMOKEGRENADE", "WEAPON_BZGAS",
    "WEAPON_MOLOTOV", "WEAPON_PIPEBOMB",   "WEAPON_PROXMINE",     "WEAPON_SNOWBALL",
};

// The yacht and the aircraft carrier.
inline constexpr std::array<Vector3, 2> iplStartPoints = {{
    {-2043.974f, -1031.582f, 11.981f},
    {3063.844f, -4726.629f, 15.26161f},
}};

// No profile key holds an index into this table, unlike the weapon and weather tables.
inline constexpr std::array<const char*, 25> objectGunModels = {
    "prop_beachball_02",   "prop_laptop_jimmy",     "hei_prop_heist_emp",   "prop_suitcase_01c",
    "prop_rub_trolley02a", "prop_security_case_01", "prop_roadcone01b",     "prop_wheelchair_01",
    "prop_chair_01b",      "prop_drug_bottle",      "prop_beach_volball02", "prop_bowling_ball",
    "prop_bskball_01",     "prop_swiss_ball_01",    "prop_bar_stool_01",    "prop_beach_volball01",
    "v_ilev_exball_blue",  "v_ilev_exball_grey",    "p_v_43_safe_s",        "prop_weight_20k",
    "prop_barbell_01",     "prop_barbell_02",       "prop_barrel_float_2",  "apa_prop_yacht_float_1a",
    "prop_ld_int_safe_01",
};

// A particle effect, and the asset that holds it.
using effectPair = std::pair<const char*, const char*>;

// The effect comes first and its asset second. Both are plain strings, so the compiler does not
// notice a swapped pair. Several effects can share an asset, as rows 0 and 10 do.
inline constexpr std::array<effectPair, 15> spawnEffects = {{
    {"scr_alien_teleport", "scr_rcbarry1"},
    {"scr_clown_appears", "scr_rcbarry2"},
    {"scr_clown_death", "scr_rcbarry2"},
    {"scr_trev1_trailer_boosh", "scr_trevor1"},
    {"scr_ojdg4_boat_exp", "scr_oddjobtraffickingair"},
    {"scr_abattoir_ped_sliced", "scr_michael2"},
    {"scr_agency3b_heli_exp_trail", "scr_agencyheistb"},
    {"scr_josh3_light_explosion", "scr_josh3"},
    {"scr_tplaces_team_swap", "scr_tplaces"},
    {"scr_abattoir_ped_minced", "scr_michael2"},
    {"scr_alien_disintegrate", "scr_rcbarry1"},
    {"scr_exp_clown", "scr_rcbarry2"},
    {"scr_indep_firework_grd_burst", "proj_indep_firework"},
    {"scr_firework_xmas_repeat_burst_rgw", "proj_xmas_firework"},
    {"scr_firework_indep_repeat_burst_rwb", "proj_indep_firework_v2"},
}};

// Captions for spawnEffects, matched by place alone: entry 3, "Blue Sparks", belongs to
// "scr_trev1_trailer_boosh". Any change to one table needs the same change in the other.
inline constexpr std::array<const char*, 15> spawnEffectsNames = {
    "Alien Teleport",     "Clown Teleport 1",     "Clown Teleport 2", "Blue Sparks", "Boat Explosion",
    "Ped Sliced",         "Helicopter Explosion", "Light Explosion",  "Money Drop",  "Ped Minced",
    "Alien Disintegrate", "Clown Explosion",      "Fireworks 1",      "Fireworks 2", "Fireworks 3",
};

// The weather setting is an index into this table: 0, its initial value, is CLEAR and 4 is RAIN.
inline constexpr std::array<const char*, 12> weatherTypes = {
    "CLEAR",   "EXTRASUNNY", "CLOUDS", "OVERCAST", "RAIN",      "CLEARING",
    "THUNDER", "SMOG",       "FOGGY",  "XMAS",     "SNOWLIGHT", "BLIZZARD",
};
