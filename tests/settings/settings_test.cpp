/*
 * Checks that the profile keys have separate fields, and what a reset to the factory values
 * changes, by comparing the settings before and after it.
 */
#include "settings/keys.h"
#include "support/fixture.h"

using SettingsTest = PluginTest;

TEST_F(SettingsTest, EachOfThe150KeysHasAFieldOfItsOwn) {
  std::set<const void*> fields;
  for (const SettingSection& section : profileSections()) {
    // The pointers are reduced to plain addresses and the set drops repeats, so two keys that
    // share a field would leave fewer than 150.
    for (const SettingKey& setting : section.keys)
      std::visit([&](const void* field) { fields.insert(field); }, setting.field);
  }
  EXPECT_THAT(fields, SizeIs(150));
  EXPECT_THAT(snapshot(), SizeIs(150));
}

TEST_F(SettingsTest, TheFactoryValuesDifferFromTheInitialOnesInFiveValuesAndThreeLists) {
  EXPECT_THAT(keysChangedBy(resetToFactoryDefault),
              ElementsAre("bodyguardModels", "bodyguardWeapons", "bodyguards_enabled", "enemyPedWeaponSet",
                          "enemy_ped_combat_distance", "throngfall_random_weapons", "throngfall_start_peds",
                          "throngfall_weapon_set"));
  EXPECT_THAT(keysChangedBy(resetToFactoryDefault), IsEmpty());
  EXPECT_EQ(snapshot()["enemyPedWeaponSet"],
            "17:Pistol;17:Pistol;4:Bat;39:Pump Shotgun;5:Golf Club;28:Micro SMG;33:Assault Rifle;");
}

TEST_F(SettingsTest, TheResetKeepsTheStartPointAndTheIniValues) {
  // This first reset brings the profile settings to their factory state, so the second one reports
  // only what the lines between have changed. The start point's switch is reset, but its position
  // and yaw are not.
  resetToFactoryDefault();
  settings.location = {.locationStartPointEnabled = true, .locationStartPoint = {1, 2, 3}, .locationStartYaw = 4};
  settings.ped.enemyPedModels.resize(2);
  settings.common.menuKey = 65;
  settings.profile.profileUseStartup = false;
  EXPECT_THAT(keysChangedBy(resetToFactoryDefault), ElementsAre("enemyPedModels", "location_start_point_enabled"));
  EXPECT_EQ(settings.common.menuKey, 65);
  EXPECT_FALSE(settings.profile.profileUseStartup);
}
