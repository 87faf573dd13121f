// The shop's own rows, its perks and accessories, and the page that sets its prices.

#include <cstdint>

#include "game/player.h"
#include "game/points.h"
#include "game/state.h"
#include "helpers/feed.h"
#include "host/natives.h"
#include "pages/common.h"
#include "pages/pages.h"

namespace {

// Joins the shop's weapons, the throwables and a few others into one array while compiling. Its
// size is the sum of the three, so a weapon added to one of the shared lists is taken in without a
// change here.
constexpr auto cheatWeaponNames = [] {
  constexpr std::array others = {"WEAPON_FIREWORK",         "WEAPON_FLAREGUN",  "PARACHUTE_ID",
                                 "WEAPON_FIREEXTINGUISHER", "WEAPON_PETROLCAN", "WEAPON_GRENADELAUNCHER_SMOKE"};
  std::array<const char*, weaponNames.size() + throwableNames.size() + others.size()> names{};
  // Each copy returns the position behind its last element, which is where the next one begins.
  auto next = std::ranges::copy(weaponNames, names.begin()).out;
  next = std::ranges::copy(throwableNames, next).out;
  std::ranges::copy(others, next);
  return names;
}();

// The perks that are called double and x2 multiply by this as well.
constexpr double perkFactor = 2.5;

// The fraction is cut off, so 5 becomes 12 and 200 becomes 500. The product of the largest int
// still fits into 64 bits and is then brought down to the int range.
void boost(int& amount) { amount = saturate(static_cast<std::int64_t>(amount * perkFactor)); }

void applySuperHealth() {
  boost(gameState.currentMaxHealth);
  // The ped's own limit is raised before healPlayer runs. The boost changes the state of this
  // game; the maximum in the settings stays as it was.
  SET_PED_MAX_HEALTH(gameState.playerPed, gameState.currentMaxHealth);
  healPlayer();
}

void applyQuickRegen() {
  boost(gameState.currentRegenAmount);
  healPlayer();
}

void applyDoubleVampire() {
  boost(gameState.currentVampireAmount);
  healPlayer();
}

void applySpecialAbility() {
  SET_SPECIAL_ABILITY_MULTIPLIER(static_cast<float>(perkFactor));
  SPECIAL_ABILITY_FILL_METER(gameState.playerId, true);
}

// The interval is a template argument, so that each one yields a function without parameters, as
// PerkStage::apply requires. An upgrade replaces the interval of the stage before: 4000, then
// 2000, then 1000.
template <int interval>
void applyElectricShield() {
  gameState.electricShieldActive = true;
  gameState.electricShieldInterval = interval;
}

// The two upgrades use it as well. The flag is set by then, and what tells the stages apart is
// their own bought flag.
void applyTenfoldBullets() { gameState.tenfoldBulletsActive = true; }

template <int interval>
void applyAmmoRegen() {
  gameState.ammoRegenActive = true;
  gameState.ammoRegenInterval = interval;
}

// The bought member is a pointer into the state of the game, so the table itself is constant and
// holds no purchases.
struct PerkStage {
  const char* label;
  const char* boughtText;
  bool Purchases::*bought;
  void (*apply)();
};

// The perk itself and then its upgrades, each offered once the one before it is bought.
constexpr int stagePriceFactors[] = {1, 3, 12};

// The price is a pointer to a setting and is read when the row is shown, so a changed price counts
// at once. A perk with fewer stages than there are factors leaves the rest zeroed, and their null
// label marks the end.
struct Perk {
  int ShoppingSettings::*price;
  bool (*isOffered)() = [] { return true; };
  PerkStage stages[std::size(stagePriceFactors)];
};

// The rows appear in this order. A perk that builds on an optional feature, such as regeneration
// or the vampire setting, names that feature as its condition and is hidden without it.
constexpr Perk perks[] = {
    {.price = &ShoppingSettings::priceSuperHealth,
     .stages = {{"Super Health: ~g~", "~b~Super ~b~Health ~b~(Purchased)", &Purchases::superHealthBought,
                 applySuperHealth}}},
    {.price = &ShoppingSettings::priceQuickRestore,
     .isOffered = [] { return settings.player.playerHealthRegen; },
     .stages = {{"Quick Regen: ~g~", "~b~Quick ~b~Regen ~b~(Purchased)", &Purchases::quickRegenBought,
                 applyQuickRegen}}},
    {.price = &ShoppingSettings::priceDoubleVampire,
     .isOffered = [] { return settings.player.playerVampireHealth; },
     .stages = {{"Double Vampire: ~g~", "~b~Double ~b~Vampire ~b~(Purchased)", &Purchases::doubleVampireBought,
                 applyDoubleVampire}}},
    {.price = &ShoppingSettings::priceSpecialAbilityTwo,
     .isOffered = [] { return gameState.hasSpecialAbility != 0; },
     .stages = {{"Special Ability x2: ~g~", "~b~Special ~b~Ability ~b~x2 ~b~(Purchased)",
                 &Purchases::specialAbilityTwoBought, applySpecialAbility}}},
    {.price = &ShoppingSettings::priceElectricShield,
     .stages = {{"Electric Shield: ~g~", "~b~Electric ~b~Shield ~b~(Purchased)", &Purchases::electricShieldBought,
                 applyElectricShield<4000>},
                {"Electric Shield Upgrade 1: ~g~", "~b~Electric ~b~Shield ~b~Upgrade ~b~1 ~b~(Purchased)",
                 &Purchases::electricShieldUpgrade1Bought, applyElectricShield<2000>},
                {"Electric Shield Upgrade 2: ~g~", "~b~Electric ~b~Shield ~b~Upgrade ~b~2 ~b~(Purchased)",
                 &Purchases::electricShieldUpgrade2Bought, applyElectricShield<1000>}}},
    {.price = &ShoppingSettings::priceTenfoldBullets,
     .stages = {{"Tenfold Bullets: ~g~", "~b~Tenfold ~b~Bullets ~b~(Purchased)", &Purchases::tenfoldBulletsBought,
                 applyTenfoldBullets},
                {"Tenfold Bullets Upgrade 1: ~g~", "~b~Tenfold ~b~Bullets ~b~Upgrade ~b~1 ~b~(Purchased)",
                 &Purchases::tenfoldBulletsUpgrade1Bought, applyTenfoldBullets},
                {"Tenfold Bullets Upgrade 2: ~g~", "~b~Tenfold ~b~Bullets ~b~Upgrade ~b~2 ~b~(Purchased)",
                 &Purchases::tenfoldBulletsUpgrade2Bought, applyTenfoldBullets}}},
    {.price = &ShoppingSettings::priceAmmoRegen,
     .stages = {{"Ammo Regeneration: ~g~", "~b~Ammo ~b~Regeneration ~b~(Purchased)", &Purchases::ammoRegenBought,
                 applyAmmoRegen<3000>},
                {"Ammo Regeneration Upgrade 1: ~g~", "~b~Ammo ~b~Regeneration ~b~Upgrade ~b~1 ~b~(Purchased)",
                 &Purchases::ammoRegenUpgrade1Bought, applyAmmoRegen<1500>},
                {"Ammo Regeneration Upgrade 2: ~g~", "~b~Ammo ~b~Regeneration ~b~Upgrade ~b~2 ~b~(Purchased)",
                 &Purchases::ammoRegenUpgrade2Bought, applyAmmoRegen<750>}}},
};

// The stages that are bought, and the next one on sale.
void perkRows(const Perk& perk) {
  for (std::size_t index = 0; index < std::size(perk.stages) && perk.stages[index].label != nullptr; ++index) {
    const PerkStage& stage = perk.stages[index];
    if (gameState.*stage.bought) {
      // Shown as a reminder; selecting it does nothing.
      optionRow(stage.boughtText);
      continue;
    }
    // A base price of 1000 makes the stages cost 1000, 3000 and 12000. The multiplication
    // saturates, so a huge price cannot wrap round to a small or negative one.
    const int price = saturatingMultiply(settings.shopping.*perk.price, stagePriceFactors[index]);
    // The points are touched just after a select, since the second operand is skipped otherwise.
    // If the deduction fails, the perk is neither applied nor marked as bought.
    if (pricedRow(stage.label, price) && deductPoints(price)) {
      stage.apply();
      gameState.*stage.bought = true;
    }
    // Ends at the first stage that was not yet bought, which keeps later ones off sale. A stage
    // bought in this frame is followed by the next one in the following frame.
    return;
  }
}

// Paid for once; from then on the row switches the vision for free.
void gogglesRow(const char* label, const char* boughtLabel, int price, bool& bought, bool (*isOn)(),
                void (*turn)(bool)) {
  if (bought) {
    // Asks the game whether the vision is on instead of keeping a flag, so the row stays right
    // even if something else switched it.
    if (stateRow(boughtLabel, isOn())) turn(!isOn());
  } else if (pricedRow(label, price) && deductPoints(price)) {
    // The goggles are switched on with the purchase, without a second select.
    turn(true);
    bought = true;
  }
}

void cheatRows() {
  AddBreak("---- Cheats ----");
  const bool cheat_free_points = optionRow("Free Points");
  const bool cheat_all_weapons = optionRow("All Weapons");

  if (cheat_free_points) {
    addPoints(9999999);
  } else if (cheat_all_weapons) {
    for (const char* name : cheatWeaponNames)
      GIVE_DELAYED_WEAPON_TO_PED(gameState.playerPed, GET_HASH_KEY(name), 1000, true);
  }
}

// With a step of 10 and left steps from 11 upwards, stepping down ends at 1 or above: 11 goes to
// 1, and 10 stays.
void priceRow(const char* label, int& price) { numberRow(label, price, {.step = 10, .leftFrom = 11}); }

}  // namespace

void PAGE_Shopping() {
  // Read once, so that the price shown in the row is also the one deducted at the end.
  const int healPrice = settings.shopping.priceHealPlayer;
  pageTitle("Shopping");
  const bool heal_player = pricedRow("Heal Player: ~g~", healPrice);
  linkRow("Weapons", Page::ShoppingWeapons);
  linkRow("Perks", Page::ShoppingPerks);
  linkRow("Accessories", Page::ShoppingAccessories);
  // The cheat rows act inside cheatRows itself, while the heal row is handled below after the page
  // is complete.
  if (developmentMode) cheatRows();

  if (heal_player && deductPoints(healPrice)) healPlayer();
}

void PAGE_ShoppingPerks() {
  pageTitle("Perks Shopping");
  for (const Perk& perk : perks) {
    // The condition is asked in each frame, so a perk appears or vanishes along with the setting
    // or state it depends on.
    if (perk.isOffered()) perkRows(perk);
  }
}

void PAGE_ShoppingAccessories() {
  const ShoppingSettings& shop = settings.shopping;
  pageTitle("Accessories Shopping");
  // The last two arguments are the game functions that read and switch this vision; they must
  // belong to the same kind of goggles as the price and the bought flag.
  gogglesRow("Night Vision Goggles: ~g~", "Night Vision Goggles", shop.priceNightVision, gameState.nightVisionBought,
             _IS_NIGHTVISION_ACTIVE, SET_NIGHTVISION);
  gogglesRow("Thermal Vision Goggles: ~g~", "Thermal Vision Goggles", shop.priceThermalVision,
             gameState.thermalVisionBought, _IS_SEETHROUGH_ACTIVE, SET_SEETHROUGH);
}

void PAGE_ShoppingSettings() {
  ShoppingSettings& shop = settings.shopping;
  pageTitle("Shopping Settings");
  toggleRow("Shopping Menu Enabled", shop.shoppingEnabled);
  priceRow("Price of 'Heal Player'", shop.priceHealPlayer);
  AddBreak("---- Perks ----");
  // The prices in this block are those of a perk's first stage, and the upgrades follow from them:
  // an Electric Shield at 2000 has upgrades at 6000 and 24000.
  priceRow("Price of 'Super Health'", shop.priceSuperHealth);
  priceRow("Price of 'Quick Regen'", shop.priceQuickRestore);
  priceRow("Price of 'Double Vampire'", shop.priceDoubleVampire);
  priceRow("Price of 'Tenfold Bullets'", shop.priceTenfoldBullets);
  priceRow("Price of 'Electric Shield'", shop.priceElectricShield);
  priceRow("Price of 'Special Ability x2'", shop.priceSpecialAbilityTwo);
  priceRow("Price of 'Ammo Regeneration'", shop.priceAmmoRegen);
  AddBreak("---- Weapons ----");
  priceRow("Price of 'Ammo'", shop.priceBuyAmmo);
  priceRow("Price of 'Upgrade Weapon'", shop.priceUpgradeWeapon);
  priceRow("Price of 'Random Weapon'", shop.priceRandomWeapon);
  numberRow("Random Weapon Wait Time (seconds)", shop.randomWeaponWaitTime,
            {.step = 1000, .leftFrom = 1000, .seconds = true});
  priceRow("Price of 'Random Throwable'", shop.priceRandomThrowable);
  priceRow("Price of 'Grenades'", shop.priceGrenades);
  priceRow("Price of 'Molotovs'", shop.priceMolotovs);
  priceRow("Price of 'Pump Shotgun'", shop.pricePumpShotgun);
  priceRow("Price of 'Gusenberg Sweeper'", shop.priceGusenberg);
  priceRow("Price of 'Sniper Rifle'", shop.priceSniper);
  AddBreak("---- Accessories ----");
  priceRow("Price of 'Night Vision Goggles'", shop.priceNightVision);
  priceRow("Price of 'Thermal Vision Goggles'", shop.priceThermalVision);
}
