/*
 * Runs the page on which points buy weapons, ammunition, tints and attachments. The row helpers
 * draw a row, test whether it was selected, take the points and deliver, in that order, and a step
 * that fails ends the sale. The silencer row and the two random rows only leave a flag while the
 * page is laid out, and PAGE_ShoppingWeapons() acts on the flags after the last row. Purchases go
 * to the player's ped in `gameState`, which also keeps the upgraded weapons and the time of the
 * last random weapon.
 */
#include <span>

#include "game/perks.h"
#include "game/points.h"
#include "game/state.h"
#include "game/weapons.h"
#include "helpers/feed.h"
#include "helpers/random.h"
#include "helpers/text.h"
#include "host/natives.h"
#include "pages/common.h"
#include "pages/pages.h"

namespace {

// switchSilencer() goes through this whole list both to fit and to remove, so a component added
// here is covered in both directions.
constexpr const char* silencerComponents[] = {"COMPONENT_AT_AR_SUPP", "COMPONENT_AT_AR_SUPP_02", "COMPONENT_AT_PI_SUPP",
                                              "COMPONENT_AT_PI_SUPP_02", "COMPONENT_AT_SR_SUPP"};

// Listed weapon by weapon, hence the repeats. A weapon is offered them all, and the game fits those that suit it.
constexpr const char* weaponUpgradeComponents[] = {
    "COMPONENT_MACHINEPISTOL_CLIP_03",
    "COMPONENT_COMPACTRIFLE_CLIP_03",
    "COMPONENT_FIREWORK_CLIP_01",
    "COMPONENT_HEAVYSHOTGUN_CLIP_03",
    "COMPONENT_MINISMG_CLIP_02",
    "COMPONENT_PISTOL_CLIP_02",
    "COMPONENT_AT_PI_FLSH",
    "COMPONENT_PISTOL_VARMOD_LUXE",
    "COMPONENT_SNSPISTOL_CLIP_02",
    "COMPONENT_HEAVYPISTOL_CLIP_02",
    "COMPONENT_AT_PI_FLSH",
    "COMPONENT_HEAVYPISTOL_VARMOD_LUXE",
    "COMPONENT_COMBATPISTOL_CLIP_02",
    "COMPONENT_AT_PI_FLSH",
    "COMPONENT_APPISTOL_CLIP_02",
    "COMPONENT_AT_PI_FLSH",
    "COMPONENT_APPISTOL_VARMOD_LUXE",
    "COMPONENT_PISTOL50_CLIP_02",
    "COMPONENT_AT_PI_FLSH",
    "COMPONENT_PISTOL50_VARMOD_LUXE",
    "COMPONENT_VINTAGEPISTOL_CLIP_02",
    "COMPONENT_MICROSMG_CLIP_02",
    "COMPONENT_AT_SCOPE_MACRO",
    "COMPONENT_AT_PI_FLSH",
    "COMPONENT_MICROSMG_VARMOD_LUXE",
    "COMPONENT_SMG_CLIP_02",
    "COMPONENT_AT_SCOPE_MACRO_02",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_SMG_VARMOD_LUXE",
    "COMPONENT_ASSAULTSMG_CLIP_02",
    "COMPONENT_AT_SCOPE_MACRO",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_ASSAULTRIFLE_CLIP_02",
    "COMPONENT_AT_SCOPE_MACRO",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_ASSAULTRIFLE_VARMOD_LUXE",
    "COMPONENT_CARBINERIFLE_CLIP_02",
    "COMPONENT_AT_SCOPE_MEDIUM",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_CARBINERIFLE_VARMOD_LUXE",
    "COMPONENT_ADVANCEDRIFLE_CLIP_02",
    "COMPONENT_AT_SCOPE_SMALL",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_ADVANCEDRIFLE_VARMOD_LUXE",
    "COMPONENT_MG_CLIP_02",
    "COMPONENT_AT_SCOPE_SMALL_02",
    "COMPONENT_COMBATMG_CLIP_02",
    "COMPONENT_AT_SCOPE_MEDIUM",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_SAWNOFFSHOTGUN_VARMOD_LUXE",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_ASSAULTSHOTGUN_CLIP_02",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_AT_SCOPE_MAX",
    "COMPONENT_SNIPERRIFLE_VARMOD_LUXE",
    "COMPONENT_AT_SCOPE_LARGE",
    "COMPONENT_AT_SCOPE_SMALL",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_BULLPUPRIFLE_CLIP_02",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_AT_SCOPE_SMALL",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_GUSENBERG_CLIP_02",
    "COMPONENT_HEAVYSHOTGUN_CLIP_03",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_MARKSMANRIFLE_CLIP_02",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_MARKSMANRIFLE_VARMOD_LUXE",
    "COMPONENT_SPECIALCARBINE_CLIP_02",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_AT_SCOPE_MEDIUM",
    "COMPONENT_AT_AR_AFGRIP",
    "COMPONENT_COMBATPDW_CLIP_02",
    "COMPONENT_AT_AR_FLSH",
    "COMPONENT_AT_SCOPE_SMALL",
    "COMPONENT_AT_AR_AFGRIP",
};

// Hashes each name on the spot, so the tables can stay readable text. A name that is listed twice
// merely repeats the request.
void giveComponents(Hash weapon, std::span<const char* const> components) {
  for (const char* name : components) GIVE_WEAPON_COMPONENT_TO_PED(gameState.playerPed, weapon, GET_HASH_KEY(name));
}

// Takes nothing but the weapon, so that it can serve as the `apply` step of the tint row as well
// as a part of the upgrade.
void tintAtRandom(Hash weapon) { SET_PED_WEAPON_TINT_INDEX(gameState.playerPed, weapon, randomInt(7)); }

// Fits the parts, draws a tint and then adds the weapon to `weaponsBought`. It does not look for a
// duplicate itself; the page offers the upgrade only while hasWeaponBeenBought() is false.
void upgradeWeapon(Hash weapon) {
  giveComponents(weapon, weaponUpgradeComponents);
  tintAtRandom(weapon);
  gameState.weaponsBought.push_back(weapon);
}

// A toggle that takes no points. It works on the weapon in hand and does nothing when there is
// none.
void switchSilencer() {
  Hash weapon = 0;
  if (!getPlayerWeapon(weapon)) return;
  if (hasSilencer()) {
    // hasSilencer() does not say which component is fitted, so every candidate is removed.
    for (const char* name : silencerComponents)
      REMOVE_WEAPON_COMPONENT_FROM_PED(gameState.playerPed, weapon, GET_HASH_KEY(name));
  } else {
    giveComponents(weapon, silencerComponents);
  }
}

bool playerHasWeapon(Hash weapon) { return HAS_PED_GOT_WEAPON(gameState.playerPed, weapon, false); }

// Prefers a weapon that the player lacks. When the game knows none of the names, the price is returned.
bool buyRandomWeapon(std::span<const char* const> names, int price) {
  // Draws are independent and may repeat, so the list cannot be exhausted. Without a bound, a list
  // with no valid name would keep the loop running forever.
  constexpr int maxDraws = 100;
  // Payment comes before the draw, so every way out below must either deliver a weapon or refund
  // the price.
  if (!deductPoints(price)) return false;
  for (int attempts = 0; attempts < maxDraws; ++attempts) {
    const char* name = randomEntry(names);
    const Hash weapon = GET_HASH_KEY(name);
    // The first three draws, with `attempts` at 0 to 2, accept only a weapon that the player
    // lacks. From the fourth on any valid one will do, so a player who owns the whole list still
    // gets something. If the first three draws give weapons already owned and so does the fourth,
    // the fourth is accepted, as `attempts` is then 3.
    if (IS_WEAPON_VALID(weapon) && (!playerHasWeapon(weapon) || attempts > 2)) {
      givePlayerWeapon(weapon);
      // The ped must have the weapon before it can be made the current one.
      SET_CURRENT_PED_WEAPON(gameState.playerPed, weapon, true);
      PrintText(withoutWeaponPrefix(name));
      return true;
    }
  }
  // Reached when the draws run out, which means that the fourth to the hundredth all gave names
  // that the game rejects.
  refundPoints(price);
  return false;
}

// Sells something for the weapon in hand, and charges nothing when there is none.
void currentWeaponRow(const char* label, int price, void (*apply)(Hash)) {
  Hash weapon = 0;
  // The order matters: getPlayerWeapon() fills `weapon` before any points are taken, and `apply`
  // runs only after the payment has succeeded.
  if (pricedRow(label, price) && getPlayerWeapon(weapon) && deductPoints(price)) apply(weapon);
}

void namedWeaponRow(const char* label, int price, const char* name) {
  // An unselected row costs nothing, and a refused payment delivers nothing.
  if (pricedRow(label, price) && deductPoints(price)) givePlayerWeapon(GET_HASH_KEY(name));
}

// Sells the weapon, or once the player has it, its ammunition at half the price.
void gunRow(const char* label, const char* ammoLabel, int price, const char* name) {
  const Hash weapon = GET_HASH_KEY(name);
  // One row is drawn in either case, so buying the gun changes the row's label and price but not
  // the rows below it.
  if (!playerHasWeapon(weapon)) {
    namedWeaponRow(label, price, name);
  } else if (pricedRow(ammoLabel, price / 2) && deductPoints(price / 2)) {
    givePlayerAmmo(weapon);
  }
}

// True when selected while on sale; between two purchases the row counts down instead.
bool randomWeaponRow() {
  const int wait = settings.shopping.randomWeaponWaitTime;
  const int elapsed = timeSince(gameState.lastRandomWeaponTime);
  // An elapsed time equal to the wait is already enough to put the row on sale again.
  if (elapsed >= wait) return pricedRow("Random Weapon: ~g~", settings.shopping.priceRandomWeapon);
  optionRow(("~o~Random ~o~Weapon ~o~(" + intToNewCString(secondsLeft(wait, elapsed)) + ")").c_str());
  return false;
}

}  // namespace

void PAGE_ShoppingWeapons() {
  const ShoppingSettings& shop = settings.shopping;
  pageTitle("Weapons Shopping");
  currentWeaponRow("Buy Ammo: ~g~", shop.priceBuyAmmo, givePlayerAmmo);
  // Stays false when the silencer row is not drawn, so the toggle below cannot run for a weapon
  // that still has the upgrade row.
  bool weapon_silencer = false;
  if (hasWeaponBeenBought()) {
    // A tenth of the upgrade's price in whole points: 2500 and 2509 both give 250.
    currentWeaponRow("Change Tint: ~g~", shop.priceUpgradeWeapon / 10, tintAtRandom);
    weapon_silencer = stateRow("Weapon Silencer", hasSilencer());
  } else {
    currentWeaponRow("Upgrade Weapon: ~g~", shop.priceUpgradeWeapon, upgradeWeapon);
  }
  const bool random_weapon = randomWeaponRow();
  const bool random_throwable = pricedRow("Random Throwable: ~g~", shop.priceRandomThrowable);
  namedWeaponRow("Buy Grenades: ~g~", shop.priceGrenades, "WEAPON_GRENADE");
  namedWeaponRow("Buy Molotovs: ~g~", shop.priceMolotovs, "WEAPON_MOLOTOV");
  gunRow("Buy Pump Shotgun: ~g~", "Buy Pump Shotgun Ammo: ~g~", shop.pricePumpShotgun, "WEAPON_PUMPSHOTGUN");
  gunRow("Buy Gusenberg Sweeper: ~g~", "Buy Gusenberg Sweeper Ammo: ~g~", shop.priceGusenberg, "WEAPON_GUSENBERG");
  gunRow("Buy Sniper Rifle: ~g~", "Buy Sniper Rifle Ammo: ~g~", shop.priceSniper, "WEAPON_SNIPERRIFLE");

  // At most one of these actions runs in a call, with the silencer taking precedence.
  if (weapon_silencer) {
    switchSilencer();
  } else if (random_throwable) {
    buyRandomWeapon(throwableNames, shop.priceRandomThrowable);
  } else if (random_weapon && buyRandomWeapon(weaponNames, shop.priceRandomWeapon)) {
    // The wait starts anew only after a purchase that delivered a weapon. A refused or refunded
    // one leaves the row on sale, and throwables do not affect it.
    gameState.lastRandomWeaponTime = gameState.gameTimeNow;
  }
}
