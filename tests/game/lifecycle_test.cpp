/*
 * Plays whole games and checks what holds from start to end: the number of slots, the level-up and
 * its break, the growth of enemies, points, the HUD and the state left behind. Time is simulated,
 * so runFor carries a game across a break or a timer limit. Tests often write levelKills directly
 * instead of killing enemies; the game notices it at its next check, and Total Kills is
 * unaffected. A dead player has to be respawned before the next start.
 */
#include "game/lifecycle.h"

#include "game/points.h"
#include "support/fixture.h"

using FactoryGameTest = MenuTest;
using LifecycleTest = GameTest;

TEST_F(FactoryGameTest, PlaysThroughAndASecondGameStartsClean) {
  // The second round expects exactly the same numbers, so anything left over from the first game
  // shows up here.
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    startGameFromMenu();
    frames();
    EXPECT_THAT(heldBodyguards(), SizeIs(3));
    EXPECT_THAT(screen().hud, ElementsAre("Level: 1", "Total Kills: 0", "Points: 0", "Health: 1200", "Armour: 500"));
    EXPECT_THAT(player().weapons, ElementsAre(std::pair(hashOf("WEAPON_PISTOL"), 125)));

    for (std::size_t second = 1, before = 0; second <= 12; ++second) {
      runFor(1000);
      // The exchange yields the count of the second before and stores the new one, so at most one
      // enemy may be added per second.
      EXPECT_LE(heldEnemies().size(), std::exchange(before, heldEnemies().size()) + 1);
    }
    EXPECT_THAT(heldEnemies(), SizeIs(3));

    for (int kills = 0; kills < 8; ++kills) killNextEnemy();
    EXPECT_THAT(takeFeed(), ElementsAre("Throngfall Started"));
    // The ninth kill completes level 1, and the break keeps the slots empty for about 25 seconds.
    // Level 2 then has four slots, one more than before.
    killNextEnemy();
    EXPECT_THAT(takeFeed(), ElementsAre("Leveled Up"));
    runFor(24'900);
    EXPECT_THAT(heldEnemies(), IsEmpty());
    runFor(200);
    EXPECT_THAT(heldEnemies(), SizeIs(1));
    runFor(20'000);
    EXPECT_THAT(heldEnemies(), SizeIs(4));
    EXPECT_THAT(screen().hud, IsSupersetOf({"Level: 2", "Total Kills: 9", "Points: 450", "Bodyguards: 3"}));

    kill(playerPed);
    runFor(200);
    EXPECT_THAT(takeFeed(),
                ElementsAre("Throngfall Ended", "Level Reached:  2", "Total Kills:  9", "Time Elapsed:  1 Minutes"));
    EXPECT_THAT(screen().hud, IsEmpty());
    EXPECT_TRUE(isWorldClean());
    EXPECT_EQ(player().maxHealth, 200);
    EXPECT_EQ(world.maxArmour, 100);
    EXPECT_EQ(world.maxWantedLevel, 5);
    respawnPlayer();
  }
}

TEST_F(LifecycleTest, TheSlotsComeFromStartPedsAndStartLevelUpToTheLimitAndTheBound) {
  struct Case {
    int peds, level;
    std::optional<int> limit;
    std::size_t slots;
  };
  // Slots are peds + level - 1, so 3 and 4 give 6, cut to 5 by the limit. Out-of-range values are
  // clamped first: -2 peds count as 0, the lowest level as 1, and both maxima as 100,000, giving
  // 199,999.
  const Case cases[] = {{3, 1, {}, 3},
                        {3, 4, {}, 6},
                        {3, 4, 5, 5},
                        {-2, 3, {}, 2},
                        {3, intMin, {}, 3},
                        {3, 1, -1, 0},
                        {intMax, intMax, {}, 199'999}};
  for (const Case& each : cases) {
    settings.game.throngfallStartPeds = each.peds;
    settings.game.throngfallStartLevel = each.level;
    settings.game.throngfallMaxPedsEnabled = each.limit.has_value();
    // Where the limit is switched off it still holds 1, so the cases with more slots prove that it
    // is ignored.
    settings.game.throngfallMaxPeds = each.limit.value_or(1);
    settings.pickup.throngfallMaxBoxs = each.peds;
    start();
    EXPECT_EQ(gameState.enemyPeds.size(), each.slots) << each.peds << ' ' << each.level;
    EXPECT_EQ(gameState.pickupBoxes.size(), std::size_t(std::clamp(each.peds, 0, 100'000)));
    // The clamping works on a copy; the player's own setting must not change.
    EXPECT_EQ(settings.game.throngfallStartPeds, each.peds);
    endGame();
  }
}

TEST_F(LifecycleTest, AGameRunsAcrossTheLimitsOfTheTimer) {
  // The first value is negative when read as a signed number. The others lie 4096 ms before the
  // sign changes and before the counter wraps to 0, so both games cross their limit within the
  // first five seconds.
  for (const std::uint32_t timer : {0x9000'0000u, 0x7FFF'F000u, 0xFFFF'F000u}) {
    world.gameTimer = timer;
    start();
    runFor(59'000);
    EXPECT_THAT(heldEnemies(), SizeIs(3));
    kill(playerPed);
    runFor(200);
    EXPECT_THAT(takeFeed(), Contains("Time Elapsed:  0 Minutes")) << timer;
    respawnPlayer();
  }
}

TEST_F(LifecycleTest, NothingIsCountedOrSpawnedWhileThePlayerFallsOrIsTeleported) {
  start();
  // The dead enemy keeps its slot and stays uncounted while the player is in the air or being
  // teleported. It is counted about a second after both have ended.
  kill(waitForEnemies(1)[0]);
  player().position.z += 50;
  runFor(3000);
  player().position.z -= 50;
  world.teleporting = true;
  runFor(3000);
  EXPECT_THAT(screen().hud, Contains("Total Kills: 0"));
  EXPECT_THAT(heldEnemies(), SizeIs(1));
  world.teleporting = false;
  runFor(1100);
  EXPECT_THAT(screen().hud, Contains("Total Kills: 1"));
}

TEST_F(LifecycleTest, EndGameHealsThePlayerAndClosesTheMenu) {
  // Without shopping, End Game is the only row left in the menu of a running game.
  settings.shopping.shoppingEnabled = false;
  start();
  player().health = 50;
  openMenu();
  EXPECT_EQ(screen().subtitle, "Mini Game");
  EXPECT_THAT(allLabels(), ElementsAre("End Game"));
  select("End Game");
  EXPECT_FALSE(screen().menuOpen);
  EXPECT_EQ(player().health, 200);
}

TEST_F(LifecycleTest, ALateSelectStartsNoGameOnTheDeadPlayer) {
  start();
  openMenu();
  goTo("Heal Player");
  kill(playerPed);
  runFor(300);
  takeFeed();
  // With the files gone, a start that writes them would be noticed even if it put nothing in the
  // feed.
  for (const std::string& file : {iniPath, startupProfilePath}) std::filesystem::remove(file);

  press(key::enter);
  runFor(500);
  EXPECT_THAT(takeFeed(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(iniPath) || std::filesystem::exists(startupProfilePath));
  ASSERT_TRUE(screen().menuOpen);

  respawnPlayer();
  // The same key press on the same row starts a game once the player is alive, so only the death
  // held it back.
  press(key::enter);
  runFor(500);
  EXPECT_THAT(takeFeed(), ElementsAre("Throngfall Started"));
}

TEST_F(LifecycleTest, ALevelUpKillsTheRestUnpaidAndHeals) {
  settings.game.throngfallLevelUpRatio = 1;
  settings.game.throngfallMaxPeds = 3;
  settings.player.playerHealthRegen = false;
  start();
  killNextEnemy();
  killNextEnemy();
  const std::vector<Ped> enemies = waitForEnemies(3);
  player().health = 300;
  // With ratio 1 and three slots the third kill completes the level. The other enemies die with it
  // but earn nothing: three kills, 150 points.
  killNextEnemy();
  EXPECT_TRUE(thing(enemies[2]).dead && blipOf(enemies[2]) == 0);
  runFor(1100);
  EXPECT_THAT(screen().hud,
              IsSupersetOf({"Level: 2", "Total Kills: 3", "Points: 150", "Health: 1200", "Next Wave In 23"}));
  EXPECT_THAT(gameState.enemyPeds, SizeIs(3));
}

TEST_F(LifecycleTest, WithoutTheHudTheBreakStillEnds) {
  settings.hud.hudEnabled = false;
  settings.game.levelBreakInterval = 3000;
  start();
  gameState.levelKills = 9;
  runToNextSecond();
  // Stops 20 ms before the end of the break; the few frames after it bring the first enemy.
  runFor(2980);
  EXPECT_THAT(screen().hud, IsEmpty());
  EXPECT_THAT(heldEnemies(), IsEmpty());
  frames();
  EXPECT_THAT(heldEnemies(), SizeIs(1));
}

TEST_F(LifecycleTest, NoLevelUpAtTheLevelLimitOrBeforeAnOverflowingNumberOfKills) {
  settings.game.throngfallMaxLevelEnabled = true;
  start();
  gameState.levelKills = 1000;
  runFor(2000);
  settings.game.throngfallMaxLevelEnabled = false;
  // Three slots times a billion exceed a 32-bit int. Wrapped around, the number would be negative
  // and 1000 kills would pass it.
  settings.game.throngfallLevelUpRatio = 1'000'000'000;
  runFor(2000);
  EXPECT_THAT(takeFeed(), IsEmpty());
}

TEST_F(LifecycleTest, EnemiesGrowByOneStepForEachLevelFromTheUpgradeStartLevel) {
  struct Case {
    int level, accuracyDefault, accuracyUpgrade, healthUpgrade;
    int health, accuracy, shootRate;
    float damage;
  };
  // Level 3 has no step yet and level 6 has three: health 150 + 3 * 25 = 225, accuracy 10 + 3 * 5
  // = 25, damage 1.03. A negative health upgrade is ignored, and accuracy 98 + 5 stops at 100,
  // though a default of 120 is kept. After 100 steps health stops at the largest int and the shoot
  // rate at 1000.
  const Case cases[] = {{3, 10, 5, 25, 150, 10, 150, 1.0f},
                        {6, 10, 5, 25, 225, 25, 225, 1.03f},
                        {4, 98, 5, -9, 150, 100, 175, 1.01f},
                        {103, 120, 0, intMax, intMax, 120, 1000, 2.0f}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.level);
    settings.game.throngfallStartLevel = each.level;
    settings.ped.enemyPedAccuracyDefault = each.accuracyDefault;
    settings.ped.enemyPedAccuracyUpgrade = each.accuracyUpgrade;
    settings.ped.enemyPedHealthUpgrade = each.healthUpgrade;
    start();
    const Thing& enemy = thing(waitForEnemies(1)[0]);
    EXPECT_EQ(std::tuple(enemy.health, enemy.accuracy, enemy.shootRate),
              std::tuple(each.health, each.accuracy, each.shootRate));
    EXPECT_NEAR(world.aiDamageModifier, each.damage, 1e-4f);
    endGame();
    EXPECT_EQ(world.aiDamageModifier, 1.0f);
  }

  settings.game.throngfallStartLevel = 3;
  start();
  // Fifteen kills end level 3 in the running game, so the damage modifier has to follow without a
  // new start.
  gameState.levelKills = 15;
  runToNextSecond();
  EXPECT_FLOAT_EQ(world.aiDamageModifier, 1.01f);
}

TEST_F(LifecycleTest, PointsStopAtTheLimit) {
  // Doubling intMax - 1 would overflow, so the sum has to stop at the limit. Deducting a negative
  // amount must not push it further either.
  gameState.pointsMultiplier = 2;
  addPoints(intMax - 1);
  addPoints(50);
  EXPECT_TRUE(deductPoints(-5));
  EXPECT_EQ(gameState.points, intMax);
}

TEST_F(LifecycleTest, TheHudShowsThePlayersStateAndMakesRoomForTheMenu) {
  settings.player.playerHealthRegen = false;
  start();
  runFor(1100);
  EXPECT_EQ(std::tuple(drawn("Points").x, drawn("Points").y, drawn("Bodyguards").y), std::tuple(0.845f, 0.14f, 0.14f));

  // The colour changes at 35 percent of the maximum: 420 of 1200 is already low, 421 is not.
  // Health regeneration is off so that these values stay exact.
  player().health = 421;
  frames();
  EXPECT_EQ(drawn("Health").colour, (Colour{114, 200, 108, 255}));
  player().health = 420;
  player().armour = 0;
  frames();
  EXPECT_EQ(drawn("Health").colour, (Colour{255, 98, 103, 255}));
  EXPECT_EQ(drawn("Bodyguards").y, 0.09f);

  gameState.levelKills = 9;
  openMenu();
  runFor(1000);
  // With the menu open, the health, armour and bodyguard rows give way and the countdown moves 0.2
  // to the left.
  EXPECT_THAT(screen().hud, ElementsAre("Level: 2", "Total Kills: 0", "Points: 0", "Next Wave In 24"));
  EXPECT_FLOAT_EQ(drawn("Next Wave").x, 0.645f);
}
