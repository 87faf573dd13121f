/*
 * Runs the page whose id the menu state holds, through a table that pairs page ids with page
 * functions. One call of subMenuSwitch deals with one frame: it first leads the player out of a
 * shop page whose game has ended, then looks up the page, runs it, and applies the row change
 * last. The page adds its rows while it runs, so the row change comes after it and not before.
 */
#include <algorithm>

#include "game/state.h"
#include "menu/appearance.h"
#include "menu/input.h"
#include "menu/navigation.h"
#include "menu/rows.h"
#include "menu/state.h"
#include "pages/pages.h"
#include "settings/tables.h"

namespace {

struct PageEntry {
  Page::Id id;
  void (*run)();
};

// Indexed by id - 1.
constexpr PageEntry pages[] = {
    {Page::Main, MainMenu},
    {Page::Appearance, SettingsAppearance},
    {Page::Colours, SettingsColours},
    {Page::ColourEdit, SettingsColourEdit},
    {Page::Fonts, SettingsFonts},
    {Page::FontEdit, SettingsFontEdit},
    {Page::Development, DevelopmentOptions},
    {Page::ProfileManager, PAGE_ProfileManager},
    {Page::ProfileManagerEdit, PAGE_ProfileManagerEdit},
    {Page::PedSettings, PAGE_PedSettings},
    {Page::PedModels, PAGE_PedModels},
    {Page::PedModelsAdd, PAGE_PedModelsAdd},
    {Page::PedModelsAddGameModels, PAGE_PedModelsAddGameModels},
    {Page::PedModelsAddCategory, PAGE_PedModelsAddCategory},
    {Page::PedModelsAddonPeds, PAGE_PedModelsAddonPeds},
    {Page::PedModelsEdit, PAGE_PedModelsEdit},
    {Page::PedWeapons, PAGE_PedWeapons},
    {Page::PedWeaponsAdd, PAGE_PedWeaponsAdd},
    {Page::PedWeaponsEdit, PAGE_PedWeaponsEdit},
    {Page::PedUpgrades, PAGE_PedUpgrades},
    {Page::GameSettings, PAGE_GameSettings},
    {Page::PlayerSettings, PAGE_PlayerSettings},
    {Page::BodyguardSettings, PAGE_BodyguardSettings},
    {Page::BodyguardModels, PAGE_BodyguardModels},
    {Page::BodyguardModelsEdit, PAGE_BodyguardModelsEdit},
    {Page::BodyguardModelsAdd, PAGE_BodyguardModelsAdd},
    {Page::BodyguardModelsAddGameModels, PAGE_BodyguardModelsAddGameModels},
    {Page::BodyguardModelsAddCategory, PAGE_BodyguardModelsAddCategory},
    {Page::BodyguardModelsAddonPeds, PAGE_BodyguardModelsAddonPeds},
    {Page::BodyguardFormation, PAGE_BodyguardFormation},
    {Page::WorldSettings, PAGE_WorldSettings},
    {Page::PickupSettings, PAGE_PickupSettings},
    {Page::PowerupSettings, PAGE_PowerupSettings},
    {Page::Shopping, PAGE_Shopping},
    {Page::ShoppingPerks, PAGE_ShoppingPerks},
    {Page::ShoppingWeapons, PAGE_ShoppingWeapons},
    {Page::ShoppingSettings, PAGE_ShoppingSettings},
    {Page::ShoppingAccessories, PAGE_ShoppingAccessories},
    {Page::AdvancedSettings, PAGE_AdvancedSettings},
    {Page::PedSpawning, PAGE_PedSpawning},
    {Page::LocationSettings, PAGE_LocationSettings},
    {Page::LoadIpl, PAGE_LoadIpl},
    {Page::TimeSettings, PAGE_TimeSettings},
    {Page::WeatherSettings, PAGE_WeatherSettings},
    {Page::HudSettings, PAGE_HudSettings},
};
// Lets subMenuSwitch index the table instead of searching it: offset 0 must hold id 1, offset 1 id
// 2, and so on. A page put in out of order, or an id skipped in between, stops the build here.
static_assert(std::ranges::all_of(pages, [](const PageEntry& entry) { return entry.id == &entry - pages + 1; }));

// The shop's first page and its price settings are left out: MainMenu shows the former after its
// own check for a running game, and the latter changes nothing but settings.
bool isShopPage(int page) {
  return page == Page::ShoppingPerks || page == Page::ShoppingWeapons || page == Page::ShoppingAccessories;
}

}  // namespace

void subMenuSwitch() {
  if (isShopPage(menuState.currentMenu) && !gameState.gameStarted) {
    // The game has ended under the shop. A select in this very frame was meant for a purchase: use it up.
    CheckKeyAcceptPressed();
    backToFirstRow(menuState.menuLevel);
    return;
  }
  // An id of 0 gives -1, which the range check turns away, so no page runs and no row change is
  // applied.
  const int index = menuState.currentMenu - 1;
  if (!isIndexOf(pages, index)) return;
  pages[index].run();
  applyRowChange();
}
