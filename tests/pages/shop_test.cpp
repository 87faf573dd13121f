/*
 * Buys things through the shop's menu by row label and checks what each purchase takes from the
 * points and does to the player. A test sets prices and options first, then calls openShop, which
 * starts a game and opens a page. costOf then fills the purse, selects a row and returns the
 * difference, so a case is mostly a label and an expected price. Purse, player and world are
 * shared state: purchases add up within a test, and the order of the selects matters.
 */
#include "helpers/feed.h"
#include "support/fixture.h"

namespace {

class ShopTest : public GameTest {
 protected:
  static void openShop(std::initializer_list<std::string_view> path) {
    start();
    runToNextSecond();
    open(path);
  }

  // What selecting a row takes from a full purse.
  static int costOf(std::string_view row) {
    // Overwrites the purse, so a test that needs a certain balance must call select itself. The
    // result is 0 both for a free row and for a refused one, and negative when the row gives
    // points.
    gameState.points = 100'000;
    select(row);
    return 100'000 - gameState.points;
  }

  // Returns -1 for a weapon the player does not own, which keeps it apart from an owned weapon
  // with 0 rounds.
  static int ammoOf(const char* weapon) {
    const auto owned = player().weapons.find(hashOf(weapon));
    return owned != player().weapons.end() ? owned->second : -1;
  }
};

}  // namespace

TEST_F(ShopTest, HealingCostsExactlyItsPrice) {
  // Keeps health from rising by itself, so that the 100 set below is still 100 after the refused
  // purchase.
  settings.player.playerHealthRegen = false;
  openShop({});
  EXPECT_EQ(drawn("Heal Player").text, "Heal Player: ~g~1500 ~g~Points");
  player().health = 100;
  // One point short is refused and changes nothing; the exact price is accepted and leaves 0
  // points.
  gameState.points = 1499;
  select("Heal Player");
  EXPECT_THAT(takeFeed(), ElementsAre("Not Enough Points"));
  EXPECT_EQ(std::pair(gameState.points, player().health), std::pair(1499, 100));
  gameState.points = 1500;
  select("Heal Player");
  EXPECT_EQ(std::pair(gameState.points, player().health), std::pair(0, 1200));
}

TEST_F(ShopTest, EachPerkIsSoldOnceAtItsOwnPriceAndItsUpgradesInOrder) {
  // Needed for the Double Vampire row: without this setting the page leaves it out, and the count
  // of seven below would fail.
  settings.player.playerVampireHealth = true;
  ShoppingSettings& shop = settings.shopping;
  // The prices all differ, so a row that charged another row's price would be caught. Upgrades
  // derive from the base price: the first costs three times as much and the second twelve times,
  // as in 10, 30 and 120 for Electric Shield.
  std::tie(shop.priceSuperHealth, shop.priceQuickRestore, shop.priceDoubleVampire, shop.priceSpecialAbilityTwo) =
      std::tuple(1, 2, 3, 4);
  std::tie(shop.priceElectricShield, shop.priceTenfoldBullets, shop.priceAmmoRegen) = std::tuple(10, 100, 1000);
  openShop({"Perks"});
  const Texts atFirst = allLabels();
  EXPECT_THAT(atFirst, SizeIs(7));

  // Order matters: an upgrade row is not on the page at first, so its base perk, and then the
  // lower upgrade, must be bought before it can be selected.
  const std::pair<std::string, int> sales[] = {{"Super Health", 1},
                                               {"Quick Regen", 2},
                                               {"Double Vampire", 3},
                                               {"Special Ability x2", 4},
                                               {"Electric Shield", 10},
                                               {"Electric Shield Upgrade 1", 30},
                                               {"Electric Shield Upgrade 2", 120},
                                               {"Tenfold Bullets", 100},
                                               {"Tenfold Bullets Upgrade 1", 300},
                                               {"Tenfold Bullets Upgrade 2", 1200},
                                               {"Ammo Regeneration", 1000},
                                               {"Ammo Regeneration Upgrade 1", 3000},
                                               {"Ammo Regeneration Upgrade 2", 12000}};
  for (const auto& [row, price] : sales) {
    EXPECT_EQ(costOf(row), price) << row;
    // A bought perk stays on the page under a changed label, and selecting it again takes nothing.
    EXPECT_EQ(costOf(row + " (Purchased)"), 0) << row;
  }
  EXPECT_EQ(std::tuple(player().health, gameState.currentRegenAmount, gameState.currentVampireAmount,
                       world.specialAbilityMultiplier),
            std::tuple(3000, 15, 300, 2.5f));

  // Perks last for one game. Ending it puts the multiplier back to 1, and the next game must offer
  // the same seven rows as the first.
  open({"End Game"});
  EXPECT_EQ(world.specialAbilityMultiplier, 1.0f);
  openShop({"Perks"});
  EXPECT_EQ(allLabels(), atFirst);
  // Firing through seven seconds of the new game would bring out Tenfold Bullets or Ammo
  // Regeneration if either had outlived the old one.
  player().shooting = true;
  EXPECT_THAT(callsDuring([] { runFor(7000); }, {"SHOOT", "ADD_AMMO", "GET_CURRENT_PED_WEAPON"}), IsEmpty());
}

TEST_F(ShopTest, PerksThatWouldDoNothingAreNotOffered) {
  // Takes away Quick Regen and Special Ability x2. Double Vampire is missing too, because vampire
  // health is not switched on here.
  settings.player.playerHealthRegen = world.hasSpecialAbility = false;
  openShop({"Perks"});
  EXPECT_THAT(allLabels(), ElementsAre(StartsWith("Super Health"), StartsWith("Electric"), StartsWith("Tenfold"),
                                       StartsWith("Ammo")));
}

TEST_F(ShopTest, PricesAndAmountsStopAtTheLimit) {
  // Super Health multiplies by 2.5, as 1200 becoming 3000 shows. Here that would give about 2.5
  // billion, more than an int holds, so the result must stop at intMax. Likewise three times the
  // shield price is 3,000,000,000, which is shown as 2147483647.
  settings.player.playerMaxHealthStart = 999'999'999;
  settings.shopping.priceElectricShield = 1'000'000'000;
  openShop({"Perks"});
  gameState.points = intMax;
  select("Super Health"), select("Electric Shield");
  EXPECT_EQ(player().health, intMax);
  EXPECT_THAT(allLabels(), Contains("Electric Shield Upgrade 1: 2147483647 Points"));
}

TEST_F(ShopTest, GogglesArePaidOnceAndThenSwitchForFree) {
  settings.shopping.priceThermalVision = 700;
  openShop({"Accessories"});
  EXPECT_EQ(costOf("Night Vision Goggles"), 500);
  EXPECT_EQ(std::pair(world.nightVision, world.thermalVision), std::pair(true, false));
  EXPECT_EQ(costOf("Thermal Vision Goggles"), 700);
  // An owned pair toggles for free. Buying the thermal pair left night vision on, so this select
  // turns it off and the values read OFF and ON.
  EXPECT_EQ(costOf("Night Vision Goggles"), 0);
  EXPECT_EQ(valueOf("Night Vision Goggles") + valueOf("Thermal Vision Goggles"), "OFFON");
  open({"End Game"});
  // The thermal pair was still on, so ending the game has to switch it off.
  EXPECT_FALSE(world.thermalVision);
}

TEST_F(ShopTest, WhenTheGameEndsUnderAShopPageNothingMoreIsSold) {
  for (const char* page : {"Perks", "Weapons", "Accessories"}) {
    openShop({page});
    gameState.points = 100'000;
    kill(playerPed);
    // Makes the death check due at once. The end of the game must then be handled before the key
    // press reaches the shop row, or points would be taken after death.
    gameState.lastDeathCheckTime -= 200;  // noticed in the very frame of the select
    press(key::enter);
    EXPECT_EQ(gameState.points, 100'000) << page;
    EXPECT_FALSE(gameState.gameStarted);
    EXPECT_EQ(screen().highlightedRow()->label, "Start Game");
    // A single back press closes the menu, which shows that the shop page is not left underneath
    // the main page.
    press(key::back);
    EXPECT_FALSE(screen().menuOpen);
    respawnPlayer();
  }
}

TEST_F(ShopTest, NamedWeaponsComeHalfFullAndThenSellAmmunitionAtHalfPrice) {
  settings.shopping.priceMolotovs = 310;
  // An odd price shows the rounding: half of 1501 is 750, rounded down.
  settings.shopping.pricePumpShotgun = 1501;
  settings.shopping.priceSniper = 1300;
  openShop({"Weapons"});
  // The rows run in order, since a weapon's first purchase turns its row into the ammunition row.
  // The first purchase brings 125 rounds and the second fills up to 250.
  const std::tuple<const char*, int, const char*, int> sales[] = {
      {"Buy Ammo", 800, "WEAPON_PISTOL", 250},
      {"Buy Grenades", 300, "WEAPON_GRENADE", 125},
      {"Buy Molotovs", 310, "WEAPON_MOLOTOV", 125},
      {"Buy Pump Shotgun", 1501, "WEAPON_PUMPSHOTGUN", 125},
      {"Buy Pump Shotgun Ammo", 750, "WEAPON_PUMPSHOTGUN", 250},
      {"Buy Gusenberg Sweeper", 1200, "WEAPON_GUSENBERG", 125},
      {"Buy Gusenberg Sweeper Ammo", 600, "WEAPON_GUSENBERG", 250},
      {"Buy Sniper Rifle", 1300, "WEAPON_SNIPERRIFLE", 125},
      {"Buy Sniper Rifle Ammo", 650, "WEAPON_SNIPERRIFLE", 250}};
  for (const auto& [row, price, weapon, ammo] : sales) {
    EXPECT_EQ(costOf(row), price) << row;
    EXPECT_EQ(ammoOf(weapon), ammo) << row;
  }
}

TEST_F(ShopTest, AnUpgradedWeaponGetsATintAndASilencerRow) {
  openShop({"Weapons"});
  // The upgrade makes 83 attempts to add a component, yet the player ends up with 48.
  EXPECT_THAT(callsDuring([] { EXPECT_EQ(costOf("Upgrade Weapon"), 2000); }, {"GIVE_WEAPON_COMPONENT"}), SizeIs(83));
  EXPECT_THAT(player().components, SizeIs(48));
  EXPECT_THAT(callsDuring([] { EXPECT_EQ(costOf("Change Tint"), 200); }, {"SET_PED_WEAPON_TINT"}), SizeIs(1));
  // The silencer row is a free toggle: switching it on adds five components, 48 to 53, and
  // switching it off removes the same five.
  for (const auto& [shown, components] : {std::pair("ON", 53), {"OFF", 48}}) {
    EXPECT_EQ(costOf("Weapon Silencer"), 0);
    EXPECT_EQ(valueOf("Weapon Silencer"), shown);
    EXPECT_THAT(player().components, SizeIs(components));
  }

  // With no weapon in hand, neither row may charge. The two frames let the page take in the
  // change.
  player().currentWeapon = 0;
  frames(2);
  EXPECT_EQ(costOf("Upgrade Weapon") + costOf("Buy Ammo"), 0);
}

TEST_F(ShopTest, ARandomWeaponStartsAWaitThatOutlivesTheGame) {
  openShop({"Weapons"});
  EXPECT_EQ(costOf("Random Weapon"), 950);
  // Dropping seven characters removes the WEAPON_ prefix, which the feed message does not show.
  EXPECT_THAT(takeFeed(), ElementsAre(nameOf(player().currentWeapon).substr(7)));
  EXPECT_EQ(drawn("~o~Random").text, "~o~Random ~o~Weapon ~o~(9)");
  // While the countdown runs the row can still be selected but sells nothing.
  EXPECT_EQ(costOf("Random Weapon (9)"), 0);
  open({"End Game"});
  openShop({"Weapons"});
  // The wait must carry over into the new game, or ending a game would be a way round it. Only
  // finding the text matters here, not its content.
  EXPECT_NO_THROW(drawn("~o~Random"));
  runFor(9000);
  EXPECT_NO_THROW(drawn("Random Weapon: "));
}

TEST_F(ShopTest, ARandomPickTakesAnOwnedWeaponAtItsFourthDrawAndGivesUpAfterAHundred) {
  openShop({"Weapons"});
  // Owned weapons do not make a purchase cheaper: each of the forty costs 450. They also leave
  // nothing new to draw, which the count of four below relies on: three owned picks are rejected
  // and the fourth is kept.
  for (int purchases = 0; purchases < 40; ++purchases) EXPECT_EQ(costOf("Random Throwable"), 450);
  EXPECT_THAT(player().weapons, SizeIs(9));
  EXPECT_THAT(callsDuring([] { costOf("Random Throwable"); }, {"IS_WEAPON_VALID"}), SizeIs(4));

  world.weaponsValid = false;
  // A refund that went through the multiplier would come back doubled and make the cost negative
  // instead of 0.
  gameState.pointsMultiplier = 2;
  EXPECT_THAT(callsDuring([] { EXPECT_EQ(costOf("Random Weapon"), 0); }, {"IS_WEAPON_VALID"}), SizeIs(100));
  // A failed pick must not start the wait, so the row still shows its ordinary label.
  EXPECT_NO_THROW(drawn("Random Weapon: "));
}

TEST_F(ShopTest, TheCheatsShowInDevelopmentModeOnly) {
  openShop({});
  EXPECT_THAT(allLabels(), ElementsAre(StartsWith("Heal Player"), "Weapons", "Perks", "Accessories",
                                       "------ End Game ------", "End Game"));
  developmentMode = true;
  frames(2);
  // Negative because the row gives points instead of taking them.
  EXPECT_EQ(costOf("Free Points"), -9'999'999);
  select("All Weapons");
  EXPECT_THAT(player().weapons, SizeIs(73));
}
