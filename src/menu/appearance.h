#pragma once

// The pages that edit the menu's own look; reached from the development page only.
void SettingsAppearance();
void SettingsColours();
void SettingsColourEdit();
void SettingsFonts();
void SettingsFontEdit();
