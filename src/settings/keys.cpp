/*
 * Ties each key of a profile to the field of the global `settings` that it stands for, grouped
 * into named sections. A row holds the field's address, and the pointer's type selects the variant
 * alternative, which tells a reader or writer what kind of value to expect. The addresses stay
 * good for the whole run because `settings` is one global object that a reset assigns to but does
 * not replace. A new setting needs a field in its struct and a row here; without the row it is not
 * carried by profiles. The ini file's `common` and `profile` groups have no rows, so loading a
 * profile leaves them alone.
 */
#include "settings/keys.h"

namespace {

// Key texts are part of the file format: after a renaming, the value in an existing profile is no
// longer found and the setting keeps its current value. The regeneration rate and speed work as a
// pair: at the initial 6 health per step and 1000 ms between steps, 600 health takes 100 steps, or
// 100 seconds.
constexpr SettingKey playerKeys[] = {
    {"player_health_regen", &settings.player.playerHealthRegen},
    {"player_regen_rate_start", &settings.player.playerRegenRateStart},
    {"player_regen_speed", &settings.player.playerRegenSpeed},
    {"player_always_invincible", &settings.player.playerAlwaysInvincible},
    {"player_max_health_start", &settings.player.playerMaxHealthStart},
    {"player_max_armor", &settings.player.playerMaxArmor},
    {"player_pistol_start", &settings.player.playerPistolStart},
    {"player_suffers_critical_hits", &settings.player.playerSuffersCriticalHits},
    {"player_vampire_health", &settings.player.playerVampireHealth},
    {"player_vampire_amount_start", &settings.player.playerVampireAmountStart},
};

// Each limit has a switch of its own, so turning off the maximum level or the maximum number of
// peds does not lose the number stored beside it. The two break intervals are milliseconds: the
// initial 25000 between levels is 25 seconds.
constexpr SettingKey gameKeys[] = {
    {"spawn_break_interval", &settings.game.spawnBreakInterval},
    {"throngfall_max_level_enabled", &settings.game.throngfallMaxLevelEnabled},
    {"throngfall_max_peds_enabled", &settings.game.throngfallMaxPedsEnabled},
    {"throngfall_start_level", &settings.game.throngfallStartLevel},
    {"throngfall_max_level", &settings.game.throngfallMaxLevel},
    {"throngfall_level_up_ratio", &settings.game.throngfallLevelUpRatio},
    {"throngfall_start_peds", &settings.game.throngfallStartPeds},
    {"throngfall_max_peds", &settings.game.throngfallMaxPeds},
    {"level_break_interval", &settings.game.levelBreakInterval},
};

// The start point and yaw survive a factory reset, but a profile that contains them still
// overwrites them when it is read. The point is a single Vector3 row, not three numbers with keys
// of their own. The selected IPL is an index into iplStartPoints, where only 0 and 1 are valid.
constexpr SettingKey locationKeys[] = {
    {"location_start_point_enabled", &settings.location.locationStartPointEnabled},
    {"location_start_point", &settings.location.locationStartPoint},
    {"location_start_yaw", &settings.location.locationStartYaw},
    {"location_enable_ipl_load", &settings.location.locationEnableIplLoad},
    {"location_selected_ipl", &settings.location.locationSelectedIpl},
};

// Apart from the switch at the top, every row is an int. The prices are points, but the last row
// is a time in milliseconds, so it must not be treated as one more price.
constexpr SettingKey shoppingKeys[] = {
    {"shopping_enabled", &settings.shopping.shoppingEnabled},
    {"price_heal_player", &settings.shopping.priceHealPlayer},
    {"price_super_health", &settings.shopping.priceSuperHealth},
    {"price_quick_restore", &settings.shopping.priceQuickRestore},
    {"price_double_vampire", &settings.shopping.priceDoubleVampire},
    {"price_buy_ammo", &settings.shopping.priceBuyAmmo},
    {"price_upgrade_weapon", &settings.shopping.priceUpgradeWeapon},
    {"price_random_weapon", &settings.shopping.priceRandomWeapon},
    {"price_random_throwable", &settings.shopping.priceRandomThrowable},
    {"price_grenades", &settings.shopping.priceGrenades},
    {"price_molotovs", &settings.shopping.priceMolotovs},
    {"price_pump_shotgun", &settings.shopping.pricePumpShotgun},
    {"price_gusenberg", &settings.shopping.priceGusenberg},
    {"price_sniper", &settings.shopping.priceSniper},
    {"price_tenfold_bullets", &settings.shopping.priceTenfoldBullets},
    {"price_electric_shield", &settings.shopping.priceElectricShield},
    {"price_special_ability_two", &settings.shopping.priceSpecialAbilityTwo},
    {"price_ammo_regen", &settings.shopping.priceAmmoRegen},
    {"price_night_vision", &settings.shopping.priceNightVision},
    {"price_thermal_vision", &settings.shopping.priceThermalVision},
    {"random_weapon_wait_time", &settings.shopping.randomWeaponWaitTime},
};

// Two similar keys differ in kind: "throngfall_weapon_set" is a switch, while "enemyPedWeaponSet"
// is the list that the switch makes random weapons come from. "enemyPedModels" and
// "enemyPedWeapons" are parallel lists, so entry 2 of one belongs to entry 2 of the other, and
// both must be kept or dropped together. The spawn method is declared as a plain int because a
// pointer to its enum would fit none of the variant's alternatives. The effect is stored as name
// and asset text as well as an index; the initial values of all three describe row 0 of
// spawnEffects.
constexpr SettingKey pedKeys[] = {
    {"throngfall_map_blip", &settings.ped.throngfallMapBlip},
    {"throngfall_weapon", &settings.ped.throngfallWeapon},
    {"throngfall_spawn_dist_min", &settings.ped.throngfallSpawnDistMin},
    {"throngfall_spawn_dist_max", &settings.ped.throngfallSpawnDistMax},
    {"enemy_ped_max_spawn_height", &settings.ped.enemyPedMaxSpawnHeight},
    {"throngfall_random_weapons", &settings.ped.throngfallRandomWeapons},
    {"ped_upgrades_enabled", &settings.ped.pedUpgradesEnabled},
    {"throngfall_weapon_set", &settings.ped.throngfallWeaponSet},
    {"ped_upgrades_start_level", &settings.ped.pedUpgradesStartLevel},
    {"enemy_ped_accuracy_upgrade", &settings.ped.enemyPedAccuracyUpgrade},
    {"enemy_ped_shoot_rate_upgrade", &settings.ped.enemyPedShootRateUpgrade},
    {"enemy_ped_health_upgrade", &settings.ped.enemyPedHealthUpgrade},
    {"enemy_ped_damage_upgrade", &settings.ped.enemyPedDamageUpgrade},
    {"enemy_ped_accuracy_default", &settings.ped.enemyPedAccuracyDefault},
    {"enemy_ped_shoot_rate_default", &settings.ped.enemyPedShootRateDefault},
    {"enemy_ped_health_default", &settings.ped.enemyPedHealthDefault},
    {"enemy_ped_damage_default", &settings.ped.enemyPedDamageDefault},
    {"use_random_peds", &settings.ped.useRandomPeds},
    {"enemy_ped_random_components", &settings.ped.enemyPedRandomComponents},
    {"enemy_ped_speed", &settings.ped.enemyPedSpeed},
    {"enemy_ped_combat_distance", &settings.ped.enemyPedCombatDistance},
    {"enemy_ped_headshot_kills", &settings.ped.enemyPedHeadshotKills},
    {"enemy_ped_combat_use_cover", &settings.ped.enemyPedCombatUseCover},
    {"enemy_ped_can_ragdoll", &settings.ped.enemyPedCanRagdoll},
    {"enemy_ped_are_cops", &settings.ped.enemyPedAreCops},
    {"enemy_ped_zombie_movement", &settings.ped.enemyPedZombieMovement},
    {"enemyPedModels", &settings.ped.enemyPedModels},
    {"enemyPedWeapons", &settings.ped.enemyPedWeapons},
    {"enemyPedWeaponSet", &settings.ped.enemyPedWeaponSet},
    {"ped_spawn_method", &settings.ped.pedSpawnMethod},
    {"ped_spawn_out_of_water", &settings.ped.pedSpawnOutOfWater},
    {"ped_spawn_parachute_invincible", &settings.ped.pedSpawnParachuteInvincible},
    {"ped_spawn_effect_name", &settings.ped.pedSpawnEffectName},
    {"ped_spawn_effect_asset", &settings.ped.pedSpawnEffectAsset},
    {"ped_spawn_effect_index", &settings.ped.pedSpawnEffectIndex},
};

// The models and weapons are parallel lists with one entry per bodyguard. The additional distance
// is added to each axis of the enemies' attack box: with the factory box of 20, 20, 50 and the
// initial 30 it gives 50, 50, 80.
constexpr SettingKey bodyguardKeys[] = {
    {"bodyguard_invincible", &settings.bodyguard.bodyguardInvincible},
    {"bodyguard_map_blip", &settings.bodyguard.bodyguardMapBlip},
    {"bodyguard_health", &settings.bodyguard.bodyguardHealth},
    {"bodyguard_armour", &settings.bodyguard.bodyguardArmour},
    {"bodyguards_enabled", &settings.bodyguard.bodyguardsEnabled},
    {"bodyguards_respawn_level_up", &settings.bodyguard.bodyguardsRespawnLevelUp},
    {"bodyguard_random_components", &settings.bodyguard.bodyguardRandomComponents},
    {"bodyguard_formation", &settings.bodyguard.bodyguardFormation},
    {"bodyguard_can_ragdoll", &settings.bodyguard.bodyguardCanRagdoll},
    {"bodyguard_suffers_critical_hits", &settings.bodyguard.bodyguardSuffersCriticalHits},
    {"bodyguard_fire_proof", &settings.bodyguard.bodyguardFireProof},
    {"bodyguard_explosion_proof", &settings.bodyguard.bodyguardExplosionProof},
    {"bodyguard_additional_distance", &settings.bodyguard.bodyguardAdditionalDistance},
    {"bodyguardModels", &settings.bodyguard.bodyguardModels},
    {"bodyguardWeapons", &settings.bodyguard.bodyguardWeapons},
};

// The units differ from row to row: the spawn chance is a percentage, while the disappear time and
// the minimum time between drops are milliseconds, initially 30 and 2 seconds.
constexpr SettingKey pickupKeys[] = {
    {"throngfall_max_boxs", &settings.pickup.throngfallMaxBoxs},
    {"mystery_boxes_enabled", &settings.pickup.mysteryBoxesEnabled},
    {"mystery_boxes_spawn_chance", &settings.pickup.mysteryBoxesSpawnChance},
    {"mystery_boxes_disappear_time", &settings.pickup.mysteryBoxesDisappearTime},
    {"mystery_boxes_min_time", &settings.pickup.mysteryBoxesMinTime},
};

// Each power-up has two rows, a switch and a weight, and a new one needs both. The weights are
// relative and need not add up to 100: the initial ones add up to 118, with double points standing
// for 20 entries and fire fighter for 1.
constexpr SettingKey powerupKeys[] = {
    {"timed_powerups_duration", &settings.powerup.timedPowerupsDuration},
    {"powerup_double_points", &settings.powerup.powerupDoublePoints},
    {"powerup_explosive_hits", &settings.powerup.powerupExplosiveHits},
    {"powerup_super_jump", &settings.powerup.powerupSuperJump},
    {"powerup_fast_sprint", &settings.powerup.powerupFastSprint},
    {"powerup_burn_all_peds", &settings.powerup.powerupBurnAllPeds},
    {"powerup_invincibility", &settings.powerup.powerupInvincibility},
    {"powerup_max_ammo", &settings.powerup.powerupMaxAmmo},
    {"powerup_object_gun", &settings.powerup.powerupObjectGun},
    {"powerup_fire_fighter", &settings.powerup.powerupFireFighter},
    {"powerup_drunk", &settings.powerup.powerupDrunk},
    {"powerup_mind_control", &settings.powerup.powerupMindControl},
    {"powerup_flaming_bullets", &settings.powerup.powerupFlamingBullets},
    {"powerup_invisibility", &settings.powerup.powerupInvisibility},
    {"powerup_radar", &settings.powerup.powerupRadar},
    {"powerup_valkyrie_gun", &settings.powerup.powerupValkyrieGun},
    {"powerup_disarm", &settings.powerup.powerupDisarm},
    {"probability_double_points", &settings.powerup.probabilityDoublePoints},
    {"probability_explosive_hits", &settings.powerup.probabilityExplosiveHits},
    {"probability_super_jump", &settings.powerup.probabilitySuperJump},
    {"probability_fast_sprint", &settings.powerup.probabilityFastSprint},
    {"probability_burn_all_peds", &settings.powerup.probabilityBurnAllPeds},
    {"probability_invincibility", &settings.powerup.probabilityInvincibility},
    {"probability_max_ammo", &settings.powerup.probabilityMaxAmmo},
    {"probability_object_gun", &settings.powerup.probabilityObjectGun},
    {"probability_fire_fighter", &settings.powerup.probabilityFireFighter},
    {"probability_drunk", &settings.powerup.probabilityDrunk},
    {"probability_mind_control", &settings.powerup.probabilityMindControl},
    {"probability_flaming_bullets", &settings.powerup.probabilityFlamingBullets},
    {"probability_invisibility", &settings.powerup.probabilityInvisibility},
    {"probability_radar", &settings.powerup.probabilityRadar},
    {"probability_valkyrie_gun", &settings.powerup.probabilityValkyrieGun},
    {"probability_disarm", &settings.powerup.probabilityDisarm},
};

// All of these are switches. "enable_cars" concerns whether the player can drive, and
// "enable_parked_cars" is separate from it.
constexpr SettingKey worldKeys[] = {
    {"enable_cops", &settings.world.enableCops},
    {"enable_traffic", &settings.world.enableTraffic},
    {"enable_civilian_peds", &settings.world.enableCivilianPeds},
    {"enable_cars", &settings.world.enableCars},
    {"enable_parked_cars", &settings.world.enableParkedCars},
    {"moon_gravity", &settings.world.moonGravity},
};

// Hour and minute are stored as two plain ints and are not tested when read, so a profile may
// bring in an hour such as 30.
constexpr SettingKey timeKeys[] = {
    {"time_paused", &settings.time.timePaused},
    {"time_use_custom", &settings.time.timeUseCustom},
    {"time_custom_hour", &settings.time.timeCustomHour},
    {"time_custom_minute", &settings.time.timeCustomMinute},
};

// The type is an index into weatherTypes, not a name, so reordering that table would change the
// weather of existing profiles.
constexpr SettingKey weatherKeys[] = {
    {"weather_type", &settings.weather.weatherType},
    {"weather_use_custom", &settings.weather.weatherUseCustom},
};

// Rows run from left to right, two to a line, and are written in that order. The position is a
// fraction of the screen width: 0.845 on a screen 1920 pixels wide is about pixel 1622.
constexpr SettingKey hudKeys[] = {
    {"hud_enabled", &settings.hud.hudEnabled},          {"hud_health_enabled", &settings.hud.hudHealthEnabled},
    {"hud_gtav_enabled", &settings.hud.hudGtavEnabled}, {"hud_radar_enabled", &settings.hud.hudRadarEnabled},
    {"hud_position_x", &settings.hud.hudPositionX},
};

// Each span takes its length from its array, so a row added above needs no count changed here. The
// tables have to be static, as they are, because a span does not own what it points to.
constexpr SettingSection sections[] = {
    {"Player", playerKeys}, {"Game", gameKeys},           {"Location", locationKeys}, {"Shopping", shoppingKeys},
    {"Ped", pedKeys},       {"Bodyguard", bodyguardKeys}, {"Pickup", pickupKeys},     {"Powerup", powerupKeys},
    {"World", worldKeys},   {"Time", timeKeys},           {"Weather", weatherKeys},   {"HUD", hudKeys},
};

}  // namespace

// The span refers to static data, so callers may keep it for as long as the plugin is loaded.
std::span<const SettingSection> profileSections() { return sections; }
