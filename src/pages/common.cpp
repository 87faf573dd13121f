/*
 * Looks up weapon captions, asks for model names and builds rows with a price for the pages.
 */
#include "pages/common.h"

#include <cstring>

#include "helpers/feed.h"
#include "helpers/streaming.h"
#include "helpers/text.h"
#include "helpers/text_input.h"
#include "host/natives.h"

// Skips 7 characters without a test, so the name must really begin with the prefix.
const char* withoutWeaponPrefix(const char* weaponName) { return weaponName + std::strlen("WEAPON_"); }

const char* weaponDisplayName(int weaponIndex) {
  return isIndexOf(weaponNames, weaponIndex) ? withoutWeaponPrefix(weaponNames[weaponIndex]) : "";
}

std::optional<pedModelPair> promptForModel(const char* title) {
  const char* text = keyboardInput(title, "", maxNameLength);
  if (text == nullptr) return std::nullopt;
  const std::string name = text;
  const Hash model = GET_HASH_KEY(name.c_str());
  // Ends without a message, unlike an unknown model.
  if (model == 0) return std::nullopt;
  if (!isKnownModel(model)) {
    PrintError("Invalid Model");
    return std::nullopt;
  }
  return pedModelPair{model, name};
}

bool pricedRow(const char* label, int price) {
  // The joined string lives until optionRow has returned.
  return optionRow((label + intToNewCString(price) + " ~g~Points").c_str());
}
