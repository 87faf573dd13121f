/*
 * Checks that settings rows change the setting they stand for, by the right step and within their
 * limits. The pageCases table describes pages row by row; the parameterised test opens a page by
 * its path, compares the labels, presses one key on each row that has a setting and hands number
 * rows to checkNumberRow, which tries their limits through afterKey. The later tests cover what
 * the table leaves out, such as rows that come and go with a toggle, radio groups, typed values,
 * linked distances and cautions. Settings are shared and live, so tests either restore them or
 * rely on the order of their steps.
 */
#include <cmath>

#include "support/fixture.h"

namespace {

// Marks a missing limit. It lies far beyond the range of int, and copies of it in the table
// compare exactly equal, so != is reliable. It also makes a row without a right limit count as
// still able to go right when the test chooses a key.
constexpr double none = 1e12;

// A row without a key is a link, an action or a separator.
struct RowCase {
  std::string label;
  // The name under which findSetting and snapshot know the setting; when it is empty, the label is
  // checked but no key is pressed on the row.
  std::string key;
  // For number rows: the step, and the values from which left and right no longer step.
  double step = 0;
  // A limit is the value at which the key stops working, not the lowest value it can reach. With a
  // step of 100 and a left stop of 1099, a value of 1099 stays, while 1100 goes to 1000.
  double leftStopsAt = -none;
  double rightStopsAt = none;
  // The text the row shows for its default value, which can differ in form from the stored number;
  // null leaves it unchecked.
  const char* shows = nullptr;
};

struct PageCase {
  // Becomes part of the GoogleTest name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<const char*> path;
  const char* title;
  std::vector<RowCase> rows;
};

// Builds two rows for each of 16 powerups, 32 in all, because their labels and keys follow one
// pattern.
std::vector<RowCase> powerupRows() {
  std::vector<RowCase> rows;
  for (const std::string name : {"Invincibility", "Max Ammo", "Burn All Peds", "Fast Sprint", "Super Jump",
                                 "Explosive Hits", "Double Points", "Object Gun", "Mind Control", "Fire Fighter",
                                 "Drunk", "Flaming Bullets", "Invisibility", "Radar", "Valkyrie Gun", "Disarm"}) {
    std::string key;
    // Lower-cases the name and turns spaces into underscores: Max Ammo gives the keys
    // powerup_max_ammo and probability_max_ammo.
    for (const char letter : name) key += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    rows.push_back({"Enable '" + name + "'", "powerup_" + key});
    rows.push_back({"- Probability Multiplier", "probability_" + key, 1, 1});
  }
  return rows;
}

RowCase price(const std::string& name, const std::string& key) {
  // Prices move by 10 and no longer go down from 10, so 11 can still fall to 1.
  return {"Price of '" + name + "'", "price_" + key, 10, 10};
}

// Rows appear here as they stand with the toggles that the parameterised test switches on, so
// dependent rows are listed too. Combat Distance X, Y and Z hold values but have no key here; a
// later test steps them. Maximum Spawn Distance has no left limit because that depends on the
// minimum, and Hour and Minute have none because they wrap.
const PageCase pageCases[] = {
    {"Game",
     {"Game Settings"},
     "Game Settings",
     {{"Starting Level", "throngfall_start_level", 1, 1, none, "1"},
      {"Starting Peds", "throngfall_start_peds", 1, 1, 24},
      {"Max Level Enable", "throngfall_max_level_enabled"},
      {"Max Level", "throngfall_max_level", 1, 1},
      {"Max Peds Enable", "throngfall_max_peds_enabled"},
      {"Max Peds", "throngfall_max_peds", 1, 3},
      {"Kills to Level Up Multiplier", "throngfall_level_up_ratio", 1, 1},
      {"Level Up Break Time", "level_break_interval", 100, 1099, none, "25.0"},
      {"Location Settings"}}},
    {"Player",
     {"Player Settings"},
     "Player Settings",
     {{"Invincibility", "player_always_invincible"},
      {"Health Regen", "player_health_regen"},
      {"- Health Regen Amount", "player_regen_rate_start", 1, 0},
      {"- Health Regen Wait Time (seconds)", "player_regen_speed", 100, 0, none, "1.0"},
      {"Vampire (Kills Restore Health)", "player_vampire_health"},
      {"- Vampire Amount", "player_vampire_amount_start", 1, 0, 1200},
      {"Max Health", "player_max_health_start", 1, 0, none, "1200.0"},
      {"Max Armour", "player_max_armor", 1, 0, none, "500.0"},
      {"Start With Only A Pistol", "player_pistol_start"},
      {"Player Suffers Critical Hits", "player_suffers_critical_hits"}}},
    {"Location",
     {"Game Settings", "Location Settings"},
     "Location Settings",
     {{"Enable Start Point", "location_start_point_enabled"},
      {"Set Current Position As Start Point"},
      {"IPL Loading"}}},
    {"Ipl",
     {"Game Settings", "Location Settings", "IPL Loading"},
     "Load IPL",
     {{"Enable IPL Loading", "location_enable_ipl_load"},
      {"Set Start Point to Selected IPL"},
      {"---- IPL ----"},
      {"Dignity Heist Yacht"},
      {"Aircraft Carrier"}}},
    {"Ped",
     {"Ped Settings"},
     "Ped Settings",
     {{"Ped Models"},
      {"Random Weapons", "throngfall_random_weapons"},
      {"- Use Custom Random Weapon Set", "throngfall_weapon_set"},
      {"-- Set Random Weapon Set"},
      {"Initial Health", "enemy_ped_health_default", 1, 100},
      {"Initial Accuracy", "enemy_ped_accuracy_default", 1, 0, 100},
      {"Initial Shoot Rate", "enemy_ped_shoot_rate_default", 1, 0, 1000},
      {"Initial Damage Multiplier", "enemy_ped_damage_default", 0.01, 0, none, "1.00"},
      {"Upgrades at Level Up"},
      {"Speed", "enemy_ped_speed", 0.1, 0, none, "3.0"},
      {"Headshot Kills Ped", "enemy_ped_headshot_kills"},
      {"Ped Spawning"},
      {"Combat Distance X"},
      {"Combat Distance Y"},
      {"Combat Distance Z"},
      {"Map Blips", "throngfall_map_blip"},
      {"Peds Can Use Cover", "enemy_ped_combat_use_cover"},
      {"Peds Can Ragdoll", "enemy_ped_can_ragdoll"},
      {"Peds Are Cops", "enemy_ped_are_cops"},
      {"Ped Zombie Movements", "enemy_ped_zombie_movement"}}},
    {"PedModels",
     {"Ped Settings", "Ped Models"},
     "Ped Models",
     {{"Use Random Peds", "use_random_peds"}, {"Use Random Ped Components", "enemy_ped_random_components"}}},
    {"Spawning",
     {"Ped Settings", "Ped Spawning"},
     "Ped Spawning",
     {{"Minimum Spawn Distance", "throngfall_spawn_dist_min", 1, 5},
      {"Maximum Spawn Distance", "throngfall_spawn_dist_max", 1, -none, 1000},
      {"Maximum Spawn Height", "enemy_ped_max_spawn_height", 1, 1, 1000},
      {"Time Between Ped Spawns", "spawn_break_interval", 100, 1099, none, "1.0"},
      {"Get Peds Out of Water", "ped_spawn_out_of_water"},
      {"---- Spawning Method ----"},
      {"Teleport Without Effect"},
      {"Teleport With Effect"},
      {"Parachute Down"},
      {"- Invincible While Parachuting", "ped_spawn_parachute_invincible"},
      {"Rain Down"}}},
    {"Upgrades",
     {"Ped Settings", "Upgrades at Level Up"},
     "Ped Upgrades",
     {{"Allow Ped Upgrades", "ped_upgrades_enabled"},
      {"Upgrades Start at Level", "ped_upgrades_start_level", 1, 1},
      {"Health Upgrade Amount", "enemy_ped_health_upgrade", 1, 0},
      {"Accuracy Upgrade Amount", "enemy_ped_accuracy_upgrade", 1, 0, 100},
      {"Shooting Rate Upgrade Amount", "enemy_ped_shoot_rate_upgrade", 1, 0, 1000},
      {"Weapon Damage Upgrade Amount", "enemy_ped_damage_upgrade", 0.01, 0, none, "0.01"}}},
    {"AddWeapon",
     {"Ped Settings", "-- Set Random Weapon Set", "Add Weapon"},
     "Add Ped Weapon",
     {{"Select Weapon", "throngfall_weapon", 1, 0, 58, "PISTOL"}, {"Add to List"}}},
    {"Bodyguard",
     {"Bodyguard Settings"},
     "Bodyguard Settings",
     {{"Enable Bodyguards", "bodyguards_enabled"},
      {"Bodyguard Models"},
      {"Invincible", "bodyguard_invincible"},
      {"Max Health", "bodyguard_health", 1, 100, none, "6000"},
      {"Armour", "bodyguard_armour", 1, 0, 100},
      {"Map Blips", "bodyguard_map_blip"},
      {"Respawn at Level Up", "bodyguards_respawn_level_up"},
      {"Group Formation"},
      {"Bodyguard Can Ragdoll", "bodyguard_can_ragdoll"},
      {"Bodyguard Suffers Critical Hits", "bodyguard_suffers_critical_hits"},
      {"Bodyguard is Fire Proof", "bodyguard_fire_proof"},
      {"Bodyguard is Explosion Proof", "bodyguard_explosion_proof"},
      {"Additional Combat Distance", "bodyguard_additional_distance", 1, 0}}},
    {"BodyguardModels",
     {"Bodyguard Settings", "Bodyguard Models"},
     "Bodyguard Models",
     {{"Add Model"},
      {"Remove All Models"},
      {"Use Random Ped Components", "bodyguard_random_components"},
      {"--- Current Models ---"},
      {"SWAT"},
      {"SWAT"},
      {"SWAT"}}},
    {"Pickup",
     {"Advanced Settings", "Pickup Settings"},
     "Pickup Settings",
     {{"Powerup Settings"},
      {"Enable Mystery Boxes", "mystery_boxes_enabled"},
      {"Max Number of Boxes", "throngfall_max_boxs", 1, 1},
      {"Mystery Box Spawn Chance (percentage)", "mystery_boxes_spawn_chance", 1, 1, 100},
      {"Timed Powerups Duration (seconds)", "timed_powerups_duration", 1000, 1000, none, "40"},
      {"Mystery Box Disappear Time (seconds)", "mystery_boxes_disappear_time", 1000, 1000, none, "30"},
      {"Min Time Between Box Spawns (seconds)", "mystery_boxes_min_time", 100, 99, none, "2.0"}}},
    {"Powerup", {"Advanced Settings", "Pickup Settings", "Powerup Settings"}, "Powerup Settings", powerupRows()},
    {"World",
     {"Advanced Settings", "World Settings"},
     "World Settings",
     {{"Enable Cops", "enable_cops"},
      {"Enable Civilian Peds", "enable_civilian_peds"},
      {"Enable Traffic", "enable_traffic"},
      {"Enable Parked Cars", "enable_parked_cars"},
      {"Player Can Drive Cars", "enable_cars"},
      {"Moon Gravity", "moon_gravity"}}},
    {"Time",
     {"Advanced Settings", "Time Settings"},
     "Time Settings",
     {{"Use Custom Time", "time_use_custom"},
      {"Pause Time", "time_paused"},
      {"---- Set Custom Time ----"},
      {"Hour", "time_custom_hour", 1},
      {"Minute", "time_custom_minute", 1}}},
    {"Hud",
     {"Advanced Settings", "HUD Settings"},
     "HUD Settings",
     {{"Throngfall HUD", "hud_enabled"},
      {"- HUD Horizontal Position", "hud_position_x", 0.001, 0.1, 1.0, "0.845"},
      {"- Health HUD", "hud_health_enabled"},
      {"GTA V HUD", "hud_gtav_enabled"},
      {"GTA V Radar", "hud_radar_enabled"}}},
    {"Shopping",
     {"Advanced Settings", "Shopping Settings"},
     "Shopping Settings",
     {{"Shopping Menu Enabled", "shopping_enabled"},
      price("Heal Player", "heal_player"),
      {"---- Perks ----"},
      price("Super Health", "super_health"),
      price("Quick Regen", "quick_restore"),
      price("Double Vampire", "double_vampire"),
      price("Tenfold Bullets", "tenfold_bullets"),
      price("Electric Shield", "electric_shield"),
      price("Special Ability x2", "special_ability_two"),
      price("Ammo Regeneration", "ammo_regen"),
      {"---- Weapons ----"},
      price("Ammo", "buy_ammo"),
      price("Upgrade Weapon", "upgrade_weapon"),
      price("Random Weapon", "random_weapon"),
      {"Random Weapon Wait Time (seconds)", "random_weapon_wait_time", 1000, 999, none, "10"},
      price("Random Throwable", "random_throwable"),
      price("Grenades", "grenades"),
      price("Molotovs", "molotovs"),
      price("Pump Shotgun", "pump_shotgun"),
      price("Gusenberg Sweeper", "gusenberg"),
      price("Sniper Rifle", "sniper"),
      {"---- Accessories ----"},
      price("Night Vision Goggles", "night_vision"),
      price("Thermal Vision Goggles", "thermal_vision")}},
};

// What the setting becomes when a key is pressed on its row while it has this value.
double afterKey(const std::string& key, double from, std::uint32_t pressed) {
  // The whole settings object is copied and put back at the end, so one trial leaves no trace in
  // the next, even if the key moves a second setting.
  const Settings before = settings;
  const auto& field = findSetting(key)->field;
  // The field is a variant of pointers into the live settings. get_if yields null for a type it
  // does not hold, so at most one of these two lines writes; the first star takes the pointer out
  // of the variant, the second reaches the setting. Writing directly bypasses the row's limits,
  // which lets a trial start beyond them.
  if (int* const* whole = std::get_if<int*>(&field)) **whole = static_cast<int>(from);
  if (float* const* real = std::get_if<float*>(&field)) **real = static_cast<float>(from);
  press(pressed);
  const double result = std::stod(snapshot()[key]);
  settings = before;
  return result;
}

// Needs the row to be highlighted and showing its default value, which the caller arranges.
void checkNumberRow(const RowCase& row) {
  EXPECT_TRUE(row.shows == nullptr || screen().highlightedRow()->value == row.shows) << screen();
  // Counts steps instead of comparing values: the change is divided by the step and rounded, so
  // float error in steps such as 0.01 does not matter. From 1100 to 1000 with a step of 100 gives
  // -1.
  const auto steps = [&](double from, std::uint32_t pressed) {
    return std::lround((afterKey(row.key, from, pressed) - from) / row.step);
  };
  const double smallest = std::min(row.step, 1.0);
  // For Starting Peds, left at 1 does nothing and at 2 steps to 1. Right from -4 goes to -3, since
  // a value already past a limit moves normally and is not pulled back to it.
  if (row.leftStopsAt != -none) {
    EXPECT_EQ(steps(row.leftStopsAt, key::left), 0);
    EXPECT_EQ(steps(row.leftStopsAt + smallest, key::left), -1);
    EXPECT_EQ(steps(row.leftStopsAt - 5 * row.step, key::right), 1) << "nothing is clamped";
  }
  // The same for the other end: Starting Peds stays at 24, goes from 23 to 24, and left from 29
  // gives 28.
  if (row.rightStopsAt != none) {
    EXPECT_EQ(steps(row.rightStopsAt, key::right), 0);
    EXPECT_EQ(steps(row.rightStopsAt - smallest, key::right), 1);
    EXPECT_EQ(steps(row.rightStopsAt + 5 * row.step, key::left), -1) << "nothing is clamped";
  } else if (row.step > 1) {
    // A step above 1 would overflow here, so the value must stop at the largest int. A step of 1
    // ends on that number anyway and would prove nothing.
    EXPECT_EQ(afterKey(row.key, intMax - 1, key::right), intMax);
  }
}

class EachPageTest : public MenuTest, public testing::WithParamInterface<PageCase> {};

}  // namespace

using SettingsPagesTest = MenuTest;

TEST_P(EachPageTest, EachRowChangesItsOwnSettingAndNoOtherByItsStepWithinItsGuards) {
  // Everything that shows further rows.
  settings.game.throngfallMaxLevelEnabled = settings.player.playerVampireHealth = settings.powerup.powerupRadar = true;
  settings.location.locationStartPointEnabled = settings.location.locationEnableIplLoad = settings.time.timeUseCustom =
      true;
  settings.ped.pedSpawnMethod = SpawnMethod::Parachute;

  const PageCase& page = GetParam();
  for (const char* label : page.path) select(label);
  EXPECT_EQ(screen().title + '/' + screen().subtitle, std::string(page.title) + "/Throngfall");
  Texts labels;
  for (const RowCase& row : page.rows) labels.push_back(row.label);
  // Stops the test on a mismatch, because goTo below looks rows up by these labels.
  ASSERT_EQ(allLabels(), labels);

  for (const RowCase& row : page.rows) {
    if (row.key.empty()) continue;
    SCOPED_TRACE(row.key);
    goTo(row.label);
    const Settings before = settings;
    // A toggle takes enter. A number goes right unless it already stands at its right limit, where
    // right would change nothing and the check for one changed key would fail; then it goes left.
    const std::uint32_t pressed = row.step == 0                                       ? key::enter
                                  : std::stod(snapshot()[row.key]) < row.rightStopsAt ? key::right
                                                                                      : key::left;
    EXPECT_THAT(keysChangedBy([pressed] { press(pressed); }), ElementsAre(row.key));
    // The two frames after this bring the restored values onto the screen before checkNumberRow
    // compares the shown text.
    settings = before;
    frames(2);
    if (row.step != 0) checkNumberRow(row);
  }
}

INSTANTIATE_TEST_SUITE_P(, EachPageTest, testing::ValuesIn(pageCases),
                         [](const auto& each) { return each.param.name; });

TEST_F(SettingsPagesTest, DependentRowsGoWithTheirToggleInTheSameFrame) {
  struct Case {
    std::initializer_list<std::string_view> path;
    const char* toggle;
    // Change in the row count when the toggle is flipped; negative where it was on before, as with
    // Allow Ped Upgrades, whose five other rows then go.
    int rowsGained;
  };
  // The order matters, as a toggle stays flipped for the cases after it. Enable Start Point comes
  // before the path through IPL Loading, a row it brings. The custom weapon set is flipped before
  // Random Weapons hides that row, which is also why Random Weapons loses one row and not two.
  const Case cases[] = {
      {{"Game Settings"}, "Max Level Enable", 1},
      {{"Game Settings"}, "Max Peds Enable", -1},
      {{"Game Settings", "Location Settings"}, "Enable Start Point", 2},
      {{"Game Settings", "Location Settings", "IPL Loading"}, "Enable IPL Loading", 4},
      {{"Player Settings"}, "Health Regen", -2},
      {{"Player Settings"}, "Vampire (Kills Restore Health)", 1},
      {{"Ped Settings"}, "- Use Custom Random Weapon Set", -1},
      {{"Ped Settings"}, "Random Weapons", -1},
      {{"Ped Settings", "Upgrades at Level Up"}, "Allow Ped Upgrades", -5},
      {{"Advanced Settings", "Pickup Settings"}, "Enable Mystery Boxes", -5},
      {{"Advanced Settings", "Pickup Settings", "Powerup Settings"}, "Enable 'Drunk'", -1},
      {{"Advanced Settings", "Time Settings"}, "Use Custom Time", 4},
      {{"Advanced Settings", "Weather Settings"}, "Use Custom Weather", 13},
      {{"Advanced Settings", "HUD Settings"}, "Throngfall HUD", -2},
  };
  for (const Case& each : cases) {
    open(each.path);
    goTo(each.toggle);
    const int before = screen().rowCount;
    // The key is sent by itself and followed by exactly two frames, so the count read is that of
    // the first, in which the toggle was handled.
    sendKey(key::enter, true);
    frames(2);  // the counter shows the count of the frame before
    EXPECT_EQ(screen().rowCount - before, each.rowsGained) << each.toggle;
  }
}

TEST_F(SettingsPagesTest, EachRadioRowSetsItsValueAndIsThenTheOnlyOneOn) {
  struct Group {
    std::initializer_list<std::string_view> path;
    const char* key;
    Texts labels;
  };
  // The IPL and weather paths switch toggles on along the way, as the rows they need are hidden
  // otherwise.
  const Group groups[] = {
      {{"Bodyguard Settings", "Group Formation"},
       "bodyguard_formation",
       {"Default", "Circle Around Player", "Alternative Circle Around Player", "Line, with Player at Center"}},
      {{"Ped Settings", "Ped Spawning"},
       "ped_spawn_method",
       {"Teleport Without Effect", "Teleport With Effect", "Parachute Down", "Rain Down"}},
      {{"Game Settings", "Location Settings", "Enable Start Point", "IPL Loading", "Enable IPL Loading"},
       "location_selected_ipl",
       {"Dignity Heist Yacht", "Aircraft Carrier"}},
      {{"Advanced Settings", "Weather Settings", "Use Custom Weather"},
       "weather_type",
       {"Clear", "Extra Sunny", "Clouds", "Overcast", "Rain", "Clearing", "Thunder", "Smog", "Foggy", "Xmas",
        "Snowlight", "Blizzard"}},
  };
  for (const Group& group : groups) {
    // Starts from 99, which none of the rows sets, so that choosing the first one changes the key
    // even where 0 is the default. The reference follows the live setting through the loop.
    int& setting = *std::get<int*>(findSetting(group.key)->field) = 99;
    open(group.path);
    for (int value = 0; value < std::ssize(group.labels); ++value) {
      EXPECT_THAT(keysChangedBy([&] { select(group.labels[value]); }), ElementsAre(group.key));
      EXPECT_EQ(setting, value);
      for (const Row& row : screen().rows) {
        // Rows outside the group pass because their label is not found in it; within the group
        // just the chosen row may read ON.
        EXPECT_TRUE(std::ranges::count(group.labels, row.label) == 0 ||
                    row.value == (row.label == group.labels[value] ? "ON" : "OFF"))
            << screen();
      }
    }
  }
}

TEST_F(SettingsPagesTest, TypedRowsAcceptTheirRangeOnly) {
  struct Case {
    const char* page;
    const char* row;
    const char* key;
    const char* accepted;
    const char* refused;
  };
  // Apart from abc, which is no number, the accepted and refused texts are neighbours across a
  // limit: 1200 and 1201, 0 and -1, 100 and 99.
  const Case cases[] = {{"Player Settings", "- Health Regen Amount", "player_regen_rate_start", "0", "-1"},
                        {"Player Settings", "- Vampire Amount", "player_vampire_amount_start", "1200", "1201"},
                        {"Player Settings", "- Vampire Amount", "player_vampire_amount_start", "0", "-1"},
                        {"Player Settings", "Max Health", "player_max_health_start", "100", "99"},
                        {"Ped Settings", "Initial Health", "enemy_ped_health_default", "100", "abc"},
                        {"Bodyguard Settings", "Max Health", "bodyguard_health", "100", "99"}};
  settings.player.playerVampireHealth = true;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.key);
    open({each.page, each.row});
    // Nine characters keep a typed number within int: 999999999 is below 2147483647.
    EXPECT_EQ(std::tuple(world.keyboard.title, world.keyboard.defaultText, world.keyboard.maxLength),
              std::tuple("Input: ", snapshot()[each.key], 9));
    // Ending the input without a text gives no message, so the single Invalid Input found next
    // comes from the refused text.
    EXPECT_THAT(keysChangedBy([&] { type(std::nullopt), select(each.row), type(each.refused); }), IsEmpty());
    EXPECT_THAT(takeFeed(), ElementsAre(error("Invalid Input")));
    EXPECT_THAT(keysChangedBy([&] { select(each.row), type(each.accepted); }), ElementsAre(each.key));
    EXPECT_EQ(snapshot()[each.key], each.accepted);
  }
  open({"Player Settings", "Max Armour"});
  EXPECT_FALSE(world.keyboard.open);
}

TEST_F(SettingsPagesTest, TheEnemiesFloatRowsStepTheirOwnAxisAndStopAtZero) {
  open({"Ped Settings"});
  // Y takes 25 steps down and rests at 0, while X gains 1 and Z gains 2, so no row moves another's
  // axis.
  step("Combat Distance X", 1), step("Combat Distance Y", -25), step("Combat Distance Z", 2);
  EXPECT_EQ(settings.ped.enemyPedCombatDistance, (Vector3{21, 0, 52}));
  // Both values start half a step above zero, where a whole step down would go negative, so the
  // result has to be cut off at zero.
  settings.ped.enemyPedSpeed = 0.05f;
  settings.ped.enemyPedDamageDefault = 0.005f;
  EXPECT_EQ(step("Speed", -1), "0.0");
  EXPECT_EQ(step("Initial Damage Multiplier", -1), "0.00");
}

TEST_F(SettingsPagesTest, TheSpawnDistancesKeepTheirGap) {
  using Distances = std::pair<int, int>;
  const auto after = [](Distances from, const char* row, int steps) {
    std::tie(settings.ped.throngfallSpawnDistMin, settings.ped.throngfallSpawnDistMax) = from;
    step(row, steps);
    return Distances(settings.ped.throngfallSpawnDistMin, settings.ped.throngfallSpawnDistMax);
  };
  open({"Ped Settings", "Ped Spawning"});
  // The rows keep the two at least 20 apart. Raising the minimum from 5 to 6 pushes the maximum to
  // 26; once the maximum is at 1000 it cannot give way, so the minimum stays at 980.
  EXPECT_EQ(after({5, 25}, "Minimum Spawn Distance", 1), Distances(6, 26));
  EXPECT_EQ(after({980, 1000}, "Minimum Spawn Distance", 1), Distances(980, 1000));
  // The minimum cannot pass the largest int, yet the maximum still moves.
  EXPECT_EQ(after({intMax, 60}, "Minimum Spawn Distance", 1), Distances(intMax, 61));
  // 27 may fall to 26, a gap of 20. Going lower drags the minimum along until it reaches 5, so
  // three steps from 26 end at 25.
  EXPECT_EQ(after({6, 27}, "Maximum Spawn Distance", -1), Distances(6, 26));
  EXPECT_EQ(after({6, 26}, "Maximum Spawn Distance", -3), Distances(5, 25));
  EXPECT_EQ(after({15, intMin}, "Maximum Spawn Distance", -1), Distances(14, intMin));
}

TEST_F(SettingsPagesTest, HourAndMinuteWrapAtTheirExactEndsOnly) {
  open({"Advanced Settings", "Time Settings", "Use Custom Time"});
  EXPECT_EQ(step("Minute", -1), "59");
  EXPECT_EQ(step("Minute", 1), "0");
  EXPECT_EQ(step("Hour", 12), "0");
  EXPECT_EQ(step("Hour", -1), "23");
  // Going up, 23 is the value that wraps to 0; 30 is already past it and simply becomes 31.
  settings.time.timeCustomHour = 30;
  EXPECT_EQ(step("Hour", 1), "31");
}

TEST_F(SettingsPagesTest, TheEffectBringsBothItsTextsAndIsBlankOutsideItsTable) {
  open({"Ped Settings", "Ped Spawning", "Teleport With Effect"});
  EXPECT_EQ(step("Select Effect", -1), "Alien Teleport");
  EXPECT_EQ(step("Select Effect", 20), "Fireworks 3");
  EXPECT_EQ(settings.ped.pedSpawnEffectName + ' ' + settings.ped.pedSpawnEffectAsset,
            "scr_firework_indep_repeat_burst_rwb proj_indep_firework_v2");
  // From -2 one step gives -1, still before the table and shown blank; the next gives 0, the first
  // entry.
  settings.ped.pedSpawnEffectIndex = -2;
  EXPECT_EQ(step("Select Effect", 1), "");
  EXPECT_EQ(step("Select Effect", 1), "Alien Teleport");
  EXPECT_EQ(settings.ped.pedSpawnEffectAsset, "scr_rcbarry1");
}

TEST_F(SettingsPagesTest, CautionsShowWhenAToggleGoesOnWithoutWhatItNeeds) {
  const auto cautionsOf = [](const char* toggle) {
    // Switches the toggle on and off again, which restores it. One message for the pair shows that
    // the caution belongs to switching on.
    select(toggle), select(toggle);
    return takeFeed();
  };
  open({"Ped Settings"});
  EXPECT_THAT(cautionsOf("Peds Are Cops"), ElementsAre("~o~Caution:~s~ Requires 'World Settings -> Enable Cops'"));
  EXPECT_THAT(cautionsOf("Ped Zombie Movements"), ElementsAre(HasSubstr("speed to be around 1.0 or less")));
  settings.world.enableCops = true;
  settings.ped.enemyPedSpeed = 1.0f;
  EXPECT_THAT(cautionsOf("Peds Are Cops"), IsEmpty());
  EXPECT_THAT(cautionsOf("Ped Zombie Movements"), IsEmpty());

  open({"Advanced Settings", "Pickup Settings", "Powerup Settings"});
  EXPECT_THAT(cautionsOf("Enable 'Drunk'"), IsEmpty());
  EXPECT_THAT(cautionsOf("Enable 'Radar'"), ElementsAre(HasSubstr("Requires 'GTA V Radar'")));
  // The Radar caution depends on this setting and goes away once it is false.
  settings.hud.hudRadarEnabled = false;
  EXPECT_THAT(cautionsOf("Enable 'Radar'"), IsEmpty());
}

TEST_F(SettingsPagesTest, TheStartPointComesFromThePlayerOrFromTheSelectedIpl) {
  // A recognisable heading: the current position brings it in as the yaw, and taking an IPL's
  // position later leaves it at 77.
  player().heading = 77;
  open({"Game Settings", "Location Settings", "Enable Start Point", "Set Current Position As Start Point"});
  EXPECT_EQ(settings.location.locationStartPoint, player().position);
  select("IPL Loading"), select("Enable IPL Loading"), select("Aircraft Carrier"),
      select("Set Start Point to Selected IPL");
  // Index 2 is past the two IPLs, so the next selection does nothing, which is why two messages
  // are expected and not three.
  settings.location.locationSelectedIpl = 2;
  select("Set Start Point to Selected IPL");
  EXPECT_EQ(settings.location.locationStartPoint, (Vector3{3063.844f, -4726.629f, 15.26161f}));
  EXPECT_EQ(settings.location.locationStartYaw, 77);
  EXPECT_THAT(takeFeed(), ElementsAre("Start Point Set", "Start Point Set"));
}

TEST_F(SettingsPagesTest, TheWeaponSetIsEmptiedFilledAndThinnedOut) {
  open({"Ped Settings", "-- Set Random Weapon Set", "Remove All Weapons"});
  EXPECT_EQ(allLabels().back(), "No Models Selected");
  // 60 lies outside the weapon table, so Add to List adds nothing and stays on the page. Two steps
  // left lead through 59, shown blank, to 58.
  settings.ped.throngfallWeapon = 60;
  select("Add Weapon"), select("Add to List");
  EXPECT_EQ(step("Select Weapon", -1), "");
  EXPECT_EQ(step("Select Weapon", -1), "COMPACTLAUNCHER");
  // The picker keeps its index between visits: it resumes at 58, and four steps left give 54, RPG.
  select("Add to List"), select("Add Weapon"), step("Select Weapon", -4), select("Add to List");
  EXPECT_EQ(snapshot()["enemyPedWeaponSet"], "58:COMPACTLAUNCHER;54:RPG;");

  select("RPG");
  EXPECT_EQ(screen().subtitle, "RPG");
  select("Delete Weapon");
  EXPECT_EQ(screen().highlightedRow()->label, "Add Weapon");
  EXPECT_EQ(snapshot()["enemyPedWeaponSet"], "58:COMPACTLAUNCHER;");
}
