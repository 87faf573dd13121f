/*
 * Runs games against a simulated world and checks how guards are created, replaced at a level-up
 * and given targets. start() fills the guard slots; the tests then alter a guard, an enemy or a
 * setting, let game time pass and read back handles, health, targets or recorded native calls. The
 * settings, gameState and Thing records are shared with the running game, so writing to them
 * steers it.
 */
#include "game/bodyguards.h"

#include "support/fixture.h"

using BodyguardsTest = GameTest;

TEST_F(BodyguardsTest, ABodyguardGetsItsWholeSetUpInOrder) {
  settings.bodyguard.bodyguardModels.resize(1);
  settings.bodyguard.bodyguardExplosionProof = false;
  settings.bodyguard.bodyguardFormation = 3;
  EXPECT_THAT(callsDuring(start), Contains("SET_GROUP_FORMATION(7, 3)"));
  // The exchange hands the old handle to vanish and leaves 0 in the slot, so createBodyguards
  // finds it empty and creates one new guard, handle 101.
  vanish(std::exchange(gameState.bodyguards[0], 0));
  EXPECT_EQ(callsDuring(createBodyguards, {"SET_", "CREATE", "GIVE", "ADD", "REQUEST", "TASK"}), lines(R"(
    REQUEST_MODEL(s_m_y_swat_01)
    CREATE_PED(1, s_m_y_swat_01, 100, 205, 31, 0, 1, 1)
    ADD_BLIP_FOR_ENTITY(101)
    SET_BLIP_COLOUR(5000, 3)
    SET_PED_CAN_RAGDOLL(101, 0)
    SET_PED_AS_GROUP_MEMBER(101, 7)
    SET_PED_COMBAT_RANGE(101, 500)
    SET_PED_ALERTNESS(101, 100)
    SET_PED_ACCURACY(101, 100)
    SET_PED_CAN_SWITCH_WEAPON(101, 1)
    SET_PED_SHOOT_RATE(101, 200)
    SET_PED_KEEP_TASK(101, 1)
    TASK_COMBAT_HATED_TARGETS_AROUND_PED(101, 5000, 0)
    GIVE_DELAYED_WEAPON_TO_PED(101, WEAPON_MICROSMG, 251, 0)
    SET_PED_INFINITE_AMMO(101, 1, WEAPON_MICROSMG)
    SET_PED_KEEP_TASK(101, 1)
    SET_PED_GENERATES_DEAD_BODY_EVENTS(101, 1)
    SET_PED_MAX_HEALTH(101, 6000)
    SET_ENTITY_HEALTH(101, 6000)
    SET_ENTITY_INVINCIBLE(101, 0)
    SET_PED_ARMOUR(101, 100)
    SET_PED_SUFFERS_CRITICAL_HITS(101, 0)
    SET_ENTITY_PROOFS(101, 0, 1, 0, 0, 0, 0, 0, 0)
    SET_PED_NEVER_LEAVES_GROUP(101, 1)
    SET_PED_DEFAULT_COMPONENT_VARIATION(101)
    SET_PED_PATH_PREFER_TO_AVOID_WATER(101, 0)
    SET_PED_PATH_CAN_USE_CLIMBOVERS(101, 1)
    SET_PED_PATH_CAN_USE_LADDERS(101, 1)
    SET_PED_PATH_CAN_DROP_FROM_HEIGHT(101, 1)
    SET_MODEL_AS_NO_LONGER_NEEDED(s_m_y_swat_01))"));
}

TEST_F(BodyguardsTest, ASlotWithoutAUsableModelStaysEmptyAndOneWithoutAWeaponGetsThePistol) {
  // The unknown hash costs one guard, so two are held instead of three. Both a default weapon
  // entry and index -1 end in the pistol.
  settings.bodyguard.bodyguardModels[0].model = hashOf("unknown");
  settings.bodyguard.bodyguardWeapons = {{}, {-1, ""}};
  start();
  ASSERT_THAT(heldBodyguards(), SizeIs(2));
  for (const Ped ped : heldBodyguards()) EXPECT_EQ(nameOf(thing(ped).currentWeapon), "WEAPON_PISTOL");
  // An empty model list neither adds guards nor removes the two already held.
  settings.bodyguard.bodyguardModels.clear();
  createBodyguards();
  EXPECT_THAT(heldBodyguards(), SizeIs(2));
}

TEST_F(BodyguardsTest, TheDeadAreReplacedAndTheLivingHealedAtALevelUpWhenSoSet) {
  settings.game.levelBreakInterval = 1000;
  start();
  const std::vector<Ped> guards = heldBodyguards();
  kill(guards[0]);
  thing(guards[1]).health = 500;
  // The pass with false must come first: it leaves guards[0] missing and guards[1] at 500, which
  // the second pass then restores to three guards and 6000 health.
  for (const bool respawn : {false, true}) {
    settings.bodyguard.bodyguardsRespawnLevelUp = respawn;
    gameState.levelKills = 100;
    runFor(3000);
    EXPECT_THAT(screen().hud, Contains(respawn ? "Bodyguards: 3" : "Bodyguards: 2"));
    EXPECT_EQ(thing(guards[1]).health, respawn ? 6000 : 500);
  }
}

TEST_F(BodyguardsTest, TheIdleAttackAFightingEnemyFirstAndStraysComeBack) {
  start();
  const std::vector<Ped> enemies = waitForEnemies(3);
  Thing& guard = thing(heldBodyguards()[0]);
  // Puts the enemies 15, 10 and 5 m from the player, so enemies[2] is nearest to a guard at the
  // side. The target is cleared first, so 0 means that this second gave none.
  const auto targetFrom = [&](float metres) {
    for (int i = 0; i < 3; ++i) thing(enemies[i]).position = besidePlayer(0, 15.0f - 5.0f * static_cast<float>(i));
    guard.position = besidePlayer(metres, 0);
    guard.taskTarget = 0;
    runToNextSecond();
    return guard.taskTarget;
  };
  EXPECT_EQ(targetFrom(50), enemies[2]);
  thing(enemies[0]).shooting = true;
  EXPECT_EQ(targetFrom(50), enemies[0]);
  // A guard at exactly 50 m still gets a target, one at 51 m does not.
  EXPECT_EQ(targetFrom(51), 0);
  guard.shooting = true;
  EXPECT_EQ(targetFrom(5), 0);

  // The guard is still shooting here, which stops new targets but not the return of a stray. With
  // the player in a vehicle, neither happens.
  targetFrom(100.5f);
  EXPECT_EQ(guard.position, besidePlayer(0, 5));
  guard.shooting = false;
  player().vehicle = 50;
  EXPECT_EQ(targetFrom(5), 0);
  targetFrom(100.5f);
  EXPECT_EQ(guard.position, besidePlayer(100.5f, 0));
}
