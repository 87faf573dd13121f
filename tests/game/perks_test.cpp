/*
 * Checks what the perks and the player's own regeneration do over time and after a kill. Perks are
 * bought through the menu in their order of upgrade, then time runs until the recorded calls show
 * a shot or added ammunition, whose arguments carry the amounts. For health and armour the
 * player's record is set, a second or a kill passes, and both values are compared. A game has to
 * be running before anything is bought.
 */
#include "game/perks.h"

#include "support/fixture.h"

namespace {

class PerksTest : public GameTest {
 protected:
  PerksTest() { settings.bodyguard.bodyguardsEnabled = false; }

  static void buy(std::string_view perk) {
    // The points are refilled for each purchase, so no price can make it fail.
    gameState.points = 100'000;
    open({"Perks", perk});
    closeMenu();
  }

  // The calls of the next frame that makes any.
  static Texts nextCalls(std::string_view prefix) {
    Texts calls;
    // The frame limit ends the wait if the call never comes. The result is then empty, which the
    // callers' checks turn into a failure.
    for (int frame = 0; frame < 350 && calls.empty(); ++frame) calls = callsDuring([] { frames(); }, {prefix});
    return calls;
  }
};

}  // namespace

TEST_F(PerksTest, RegenerationIsTripledAtRestAndSpillsIntoTheArmour) {
  struct Case {
    int health;
    bool still, shooting;
    int newHealth, armour;
  };
  start();
  // One step gives 6, or 18 for a player who stands still without shooting. At 1199 health stops
  // at 1200 and the armour gains the full 6, not just the 5 left over.
  for (const Case& each :
       {Case{500, false, false, 506, 0}, Case{500, true, false, 518, 0}, Case{500, true, true, 506, 0},
        Case{1199, false, false, 1200, 6}, Case{1200, true, false, 1200, 18}}) {
    player().health = each.health;
    player().armour = 0;
    player().still = each.still;
    player().shooting = each.shooting;
    runFor(1020);
    EXPECT_EQ(std::pair(player().health, player().armour), std::pair(each.newHealth, each.armour)) << each.health;
  }

  // The player still stands still from the last case, so the largest int is about to be tripled.
  // Both values have to stop at their maximum instead of overflowing.
  gameState.currentRegenAmount = intMax;
  runFor(1020);
  EXPECT_EQ(std::pair(player().health, player().armour), std::pair(1200, 500));
}

TEST_F(PerksTest, AVampiresSurplusGoesToTheArmour) {
  struct Case {
    bool vampire;
    int amount, health, newHealth, armour;
  };
  settings.player.playerHealthRegen = false;
  start();
  // Only what health cannot take goes to the armour: 1150 + 120 is 70 above 1200, so 10 becomes
  // 80. Without the vampire setting a kill changes neither value.
  for (const Case& each :
       {Case{false, 120, 500, 500, 10}, Case{true, 120, 500, 620, 10}, Case{true, 120, 1150, 1200, 80},
        Case{true, 120, 1200, 1200, 130}, Case{true, intMax, 500, 1200, 500}}) {
    settings.player.playerVampireHealth = each.vampire;
    gameState.currentVampireAmount = each.amount;
    player().health = each.health;
    player().armour = 10;
    killNextEnemy();
    EXPECT_EQ(std::pair(player().health, player().armour), std::pair(each.newHealth, each.armour)) << each.health;
  }
}

TEST_F(PerksTest, TheShieldZapsWithinItsRangeAndHarderAfterAKill) {
  struct Stage {
    const char* row;
    float range;
    int interval, damage, chargedDamage;
  };
  settings.game.throngfallStartPeds = 1;
  start();
  Thing& enemy = thing(waitForEnemies(1)[0]);
  const std::string pistol = nameOf(hashOf("WEAPON_PISTOL"));
  const std::string stunGun = nameOf(hashOf("WEAPON_STUNGUN"));
  // Each stage triples the damage, halves the interval and reaches one metre further. A charge
  // adds half to the damage.
  for (const Stage& stage :
       {Stage{"Electric Shield", 2, 4000, 40, 60}, Stage{"Electric Shield Upgrade 1", 3, 2000, 120, 180},
        Stage{"Electric Shield Upgrade 2", 4, 1000, 360, 540}}) {
    SCOPED_TRACE(stage.row);
    buy(stage.row);
    enemy.task = "";
    enemy.position = besidePlayer(stage.range + 1, 0);
    // Eight seconds cover at least two intervals of the slowest stage, so the silence is due to
    // the distance alone.
    EXPECT_THAT(callsDuring([] { runFor(8000); }, {"SHOOT"}), IsEmpty());

    // The charge is set directly instead of through a kill. This zap reaches the enemy one metre
    // beyond the normal range and uses the stun gun.
    gameState.electricShieldKillCharge = true;
    EXPECT_THAT(nextCalls("SHOOT"), ElementsAre(HasSubstr(", " + std::to_string(stage.chargedDamage) + ", 0, " +
                                                          stunGun + ", 2, 1, 0, 1000)")));
    const std::uint32_t firstZap = world.gameTimer;
    enemy.position = besidePlayer(stage.range, 0);
    EXPECT_THAT(nextCalls("SHOOT"),
                ElementsAre(HasSubstr(", " + std::to_string(stage.damage) + ", 0, " + pistol + ", 2, 0, 1, 1000)")));
    // After the charged zap the next one comes early, no sooner than half an interval and before a
    // whole one is over.
    EXPECT_THAT(static_cast<int>(world.gameTimer - firstZap),
                AllOf(testing::Ge(stage.interval / 2), testing::Lt(stage.interval)));
  }
}

TEST_F(PerksTest, AmmunitionTricklesInAndAKillAddsABonus) {
  start();
  const auto nextAmount = [] { return nextCalls("ADD_AMMO").at(0); };
  const auto amount = [](int rounds) { return "ADD_AMMO_TO_PED(2, WEAPON_PISTOL, " + std::to_string(rounds) + ')'; };
  int bonus = 3;
  for (const auto& [row, steps] :
       {std::pair("Ammo Regeneration", 2), {"Ammo Regeneration Upgrade 1", 4}, {"Ammo Regeneration Upgrade 2", 8}}) {
    buy(row);
    // Waiting for one addition first lines the test up with the rhythm, so the next 6100 ms hold
    // exactly 2, 4 or 8 steps.
    EXPECT_EQ(nextAmount(), amount(1));
    EXPECT_THAT(callsDuring([] { runFor(6100); }, {"ADD_AMMO"}), SizeIs(steps));

    // The bonus waits for a weapon with a clip.
    player().inClip.reset();
    // The kill happens while there is no clip, so neither the regular round nor the bonus may be
    // added in the following 3100 ms.
    killNextEnemy();
    EXPECT_THAT(callsDuring([] { runFor(3100); }, {"ADD_AMMO"}), IsEmpty());
    player().inClip = 5;
    // The bonus is 3, 4 and 5 rounds by stage, on top of the regular one. The clip itself gains a
    // single round, from 5 to 6.
    EXPECT_EQ(nextAmount(), amount(1 + bonus++));
    EXPECT_EQ(player().inClip, 6);
  }
  player().still = true;
  // No kill precedes this step, so the 3 is the regular round tripled for standing still.
  EXPECT_EQ(nextAmount(), amount(3));
}

TEST_F(PerksTest, TenfoldBulletsAddsNineParallelShots) {
  start();
  for (const auto& [row, damage] :
       {std::pair("Tenfold Bullets", 28), {"Tenfold Bullets Upgrade 1", 112}, {"Tenfold Bullets Upgrade 2", 448}}) {
    buy(row);
    player().shooting = true;
    const Texts shots = callsDuring([] { frames(); }, {"SHOOT"});
    // The weapon's own shot is the tenth, so only nine are added. Their damage grows fourfold with
    // each upgrade.
    EXPECT_THAT(
        shots, AllOf(SizeIs(9), Each(HasSubstr(", " + std::to_string(damage) + ", 0, WEAPON_PISTOL, 2, 0, 0, 1000)"))));
    for (const std::string& shot : shots) {
      Vector3 from, to;
      // Skips the function name up to the bracket and reads the first six numbers, the start and
      // the end of the shot. Fewer than six would leave the checks below with unset values.
      ASSERT_EQ(
          std::sscanf(shot.c_str(), "%*[^(](%f, %f, %f, %f, %f, %f", &from.x, &from.y, &from.z, &to.x, &to.y, &to.z),
          6);
      EXPECT_LT(distance(from, besidePlayer(0, 1)), 0.53f);
      // Each end lies 99 m straight ahead of its own start, so the shots stay parallel however
      // their starts are scattered.
      EXPECT_LT(distance(to, {from.x, from.y + 99, from.z}), 0.01f);
    }
    player().shooting = false;
    EXPECT_THAT(callsDuring([] { frames(); }, {"SHOOT"}), IsEmpty());
  }
}
