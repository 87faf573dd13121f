#pragma once

#include <span>
#include <string>
#include <variant>

#include "settings/settings.h"

// The one list of what a profile holds, in the order in which it is written. Reader and writer both walk it.

struct SettingKey {
  const char* key;
  std::variant<bool*, int*, float*, std::string*, Vector3*, PedModelList*, PedWeaponList*> field;  // in `settings`
};

struct SettingSection {
  const char* name;
  std::span<const SettingKey> keys;
};

std::span<const SettingSection> profileSections();
