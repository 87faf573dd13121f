#pragma once

// One function for each page id. While its page is open it is called once a frame, to add its title and its rows and
// to act on what the highlighted row reports.

// Cleared by the first display of the main page, which loads the startup settings.
inline bool showWelcome = true;

// Cleared once that display has loaded the settings: it may wait for the file, and a loaded save may cut it off there.
inline bool startupSettingsPending = true;

// The entry of a weapon list that the last chosen row stood for.
inline int selectedEnemyWeapon = 0;

void MainMenu();
void DevelopmentOptions();

void PAGE_ProfileManager();
void PAGE_ProfileManagerEdit();

void PAGE_GameSettings();
void PAGE_PlayerSettings();
void PAGE_LocationSettings();
void PAGE_LoadIpl();

void PAGE_PedSettings();
void PAGE_PedSpawning();
void PAGE_PedUpgrades();
void PAGE_PedWeapons();
void PAGE_PedWeaponsAdd();
void PAGE_PedWeaponsEdit();

void PAGE_PedModels();
void PAGE_PedModelsAdd();
void PAGE_PedModelsAddGameModels();
void PAGE_PedModelsAddCategory();
void PAGE_PedModelsAddonPeds();
void PAGE_PedModelsEdit();

void PAGE_BodyguardModels();
void PAGE_BodyguardModelsAdd();
void PAGE_BodyguardModelsAddGameModels();
void PAGE_BodyguardModelsAddCategory();
void PAGE_BodyguardModelsAddonPeds();
void PAGE_BodyguardModelsEdit();

void PAGE_BodyguardSettings();
void PAGE_BodyguardFormation();

void PAGE_AdvancedSettings();
void PAGE_PickupSettings();
void PAGE_PowerupSettings();
void PAGE_WorldSettings();
void PAGE_TimeSettings();
void PAGE_WeatherSettings();
void PAGE_HudSettings();

void PAGE_Shopping();
void PAGE_ShoppingPerks();
void PAGE_ShoppingAccessories();
void PAGE_ShoppingWeapons();
void PAGE_ShoppingSettings();
