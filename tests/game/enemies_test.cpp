/*
 * Checks the life of an enemy: its creation, the choice of model and weapon, the search for a
 * place, its task in each second and the counting of its death. Most tests start a game, wait
 * until the slots are filled, move or alter the enemies through their Thing records and let a
 * second pass, because the game looks at them about once a second. Others call the search and
 * query functions directly. Settings have to be made before start() where they shape the slots or
 * the first spawn.
 */
#include "game/enemies.h"

#include "game/lifecycle.h"
#include "game/spawn_points.h"
#include "game/spawning.h"
#include "helpers/feed.h"
#include "support/fixture.h"

namespace {

class EnemiesTest : public GameTest {
 protected:
  // Without guards the first ped that a game creates is an enemy, which is why the set-up test can
  // expect handle 100.
  EnemiesTest() { settings.bodyguard.bodyguardsEnabled = false; }

  // Both random switches have to be off, or the lists given here would not decide what spawns.
  static void useModels(const PedModelList& models, const PedWeaponList& weapons) {
    settings.ped.useRandomPeds = false;
    settings.ped.throngfallRandomWeapons = false;
    settings.ped.enemyPedModels = models;
    settings.ped.enemyPedWeapons = weapons;
  }

  // Starts a game with one enemy slot and waits until it is filled.
  static Thing& onlyEnemy() {
    // At start level 1 the number of slots equals the number of start peds, so index 0 is the only
    // enemy.
    settings.game.throngfallStartPeds = 1;
    start();
    return thing(waitForEnemies(1)[0]);
  }

  // The set drops duplicates among the 24 enemies and sorts the rest, so callers can list the
  // expected pairs in alphabetical order.
  static std::set<std::string> modelsAndWeaponsOfMany() {
    settings.game.throngfallStartPeds = 24;
    start();
    std::set<std::string> seen;
    for (const Ped ped : waitForEnemies(24))
      seen.insert(nameOf(thing(ped).model) + ' ' + nameOf(thing(ped).currentWeapon));
    return seen;
  }
};

}  // namespace

// The list fixes the order as well as the values: the model is requested before CREATE_PED and
// released last, the maximum health is raised before the health is set, and the relationship group
// is added before anything refers to it. Hostility is set in both directions, since a relationship
// between groups holds one way only.
TEST_F(EnemiesTest, AnEnemyGetsItsWholeSetUpInOrder) {
  useModels({{hashOf("a_c_cow"), "Cow"}}, {{54, "RPG"}});
  // These two flags account for SET_PED_AS_COP and the drunk movement clipset in the list, and the
  // spawn method for the particle effect.
  settings.ped.enemyPedAreCops = settings.ped.enemyPedZombieMovement = true;
  settings.ped.pedSpawnMethod = SpawnMethod::TeleportWithEffect;
  // The position and the player's heading come back as the arguments 1, 2, 31 and 45 of
  // CREATE_PED.
  world.safeCoord = {1, 2, 31};
  player().heading = 45;
  start();
  EXPECT_EQ(
      callsDuring(createEnemyPed, {"SET_", "CREATE", "GIVE", "ADD", "REQUEST", "_USE", "START", "TASK", "REMOVE"}),
      lines(R"(
    REQUEST_MODEL(a_c_cow)
    CREATE_PED(1, a_c_cow, 1, 2, 31, 45, 1, 1)
    SET_PED_COMBAT_RANGE(100, 0)
    SET_PED_COMBAT_ATTRIBUTES(100, 5, 1)
    SET_PED_COMBAT_ATTRIBUTES(100, 46, 1)
    SET_PED_COMBAT_ATTRIBUTES(100, 0, 0)
    SET_PED_COMBAT_ABILITY(100, 100)
    SET_PED_COMBAT_MOVEMENT(100, 3)
    SET_PED_CAN_RAGDOLL(100, 1)
    SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(100, 1)
    SET_PED_CAN_EVASIVE_DIVE(100, 0)
    SET_PED_ALERTNESS(100, 3)
    SET_PED_ACCURACY(100, 10)
    SET_PED_SHOOT_RATE(100, 150)
    SET_PED_CAN_SWITCH_WEAPON(100, 1)
    SET_PED_RANDOM_COMPONENT_VARIATION(100, 0)
    GIVE_DELAYED_WEAPON_TO_PED(100, WEAPON_RPG, 1000, 0)
    SET_PED_KEEP_TASK(100, 1)
    SET_PED_GENERATES_DEAD_BODY_EVENTS(100, 1)
    SET_PED_MAX_HEALTH(100, 150)
    SET_ENTITY_HEALTH(100, 150)
    ADD_BLIP_FOR_ENTITY(100)
    SET_PED_SUFFERS_CRITICAL_HITS(100, 1)
    SET_PED_PATH_PREFER_TO_AVOID_WATER(100, 1)
    SET_PED_PATH_CAN_USE_CLIMBOVERS(100, 1)
    SET_PED_PATH_CAN_USE_LADDERS(100, 1)
    SET_PED_PATH_CAN_DROP_FROM_HEIGHT(100, 1)
    SET_PED_AS_COP(100, 1)
    ADD_RELATIONSHIP_GROUP("ENEMYPEDS", &)
    SET_PED_RELATIONSHIP_GROUP_HASH(100, ENEMYPEDS)
    SET_RELATIONSHIP_BETWEEN_GROUPS(5, PLAYER, ENEMYPEDS)
    SET_RELATIONSHIP_BETWEEN_GROUPS(5, ENEMYPEDS, PLAYER)
    SET_PED_AS_GROUP_MEMBER(100, )" +
            std::to_string(static_cast<int>(hashOf("ENEMYPEDS"))) + R"()
    SET_PED_AS_ENEMY(100, 1)
    SET_CAN_ATTACK_FRIENDLY(100, 0, 0)
    REQUEST_ANIM_SET("move_m@drunk@verydrunk")
    SET_PED_MOVEMENT_CLIPSET(100, "move_m@drunk@verydrunk", 1)
    SET_ENTITY_INVINCIBLE(100, 1)
    REQUEST_NAMED_PTFX_ASSET("scr_rcbarry1")
    _USE_PARTICLE_FX_ASSET_NEXT_CALL("scr_rcbarry1")
    START_PARTICLE_FX_NON_LOOPED_ON_ENTITY("scr_alien_teleport", 100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0)
    SET_MODEL_AS_NO_LONGER_NEEDED(a_c_cow))"));
}

TEST_F(EnemiesTest, EachModelCarriesItsOwnWeaponOrElseThePistolAndAnUnknownOneIsPassedOver) {
  // Weapons pair with models by index: the cow takes 54, the RPG; the hen takes 59, which yields
  // the pistol; the pig has no entry and falls back to the pistol. The unknown model never
  // appears, yet all 24 slots are filled.
  useModels({{hashOf("a_c_cow"), ""}, {hashOf("unknown"), ""}, {hashOf("a_c_hen"), ""}, {hashOf("a_c_pig"), ""}},
            {{54, ""}, {1, ""}, {59, ""}});
  EXPECT_THAT(modelsAndWeaponsOfMany(),
              ElementsAre("a_c_cow WEAPON_RPG", "a_c_hen WEAPON_PISTOL", "a_c_pig WEAPON_PISTOL"));
}

TEST_F(EnemiesTest, WithoutModelsASpawnSwitchesRandomPedsAndWeaponsOn) {
  // Both lists are empty and both random switches off, so a spawn has nothing to choose from until
  // it turns the switches on itself. They stay on in the settings after the game.
  useModels({}, {});
  settings.ped.enemyPedWeaponSet = {{4, ""}, {5, ""}};
  EXPECT_THAT(modelsAndWeaponsOfMany(), ElementsAre("a_m_y_hipster_01 WEAPON_BAT", "a_m_y_hipster_01 WEAPON_GOLFCLUB"));
  EXPECT_TRUE(settings.ped.useRandomPeds && settings.ped.throngfallRandomWeapons);
  endGame();
  // With the set emptied the weapons are no longer limited to entries 4 and 5, and more than ten
  // different pairs turn up among 24 enemies.
  settings.ped.enemyPedWeaponSet.clear();
  EXPECT_GT(modelsAndWeaponsOfMany().size(), 10u);
}

TEST_F(EnemiesTest, EachSpawnMethodProtectsItsEnemyUntilItStandsOnTheGround) {
  struct Case {
    int method;
    bool parachuteInvincible, fromTheSky, invincible;
  };
  // Method 9 behaves like method 0. The parachute setting decides whether method 2 protects its
  // enemy, while method 3 protects it even with the setting off.
  const Case cases[] = {{0, false, false, true},
                        {9, false, false, true},
                        {2, true, true, true},
                        {2, false, true, false},
                        {3, false, true, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.method);
    settings.ped.pedSpawnMethod = each.method;
    settings.ped.pedSpawnParachuteInvincible = each.parachuteInvincible;
    const Thing& enemy = onlyEnemy();
    const float height = enemy.position.z - player().position.z;
    EXPECT_TRUE(each.fromTheSky ? height >= 40 && height <= 159 : height == 0) << height;
    EXPECT_EQ(enemy.invincible, each.invincible);
    runToNextSecond();
    // An enemy placed at the player's height loses its protection within the first second; one
    // from the sky keeps it while it is still coming down, and has lost it 9 seconds later.
    EXPECT_EQ(enemy.invincible, each.invincible && each.fromTheSky);
    EXPECT_EQ(enemy.task == "parachute", each.method == SpawnMethod::Parachute);
    runFor(9000);
    EXPECT_FALSE(enemy.invincible);
    endGame();
  }
}

TEST_F(EnemiesTest, SpawnOffsetsCoverTheirLopsidedRanges) {
  start();
  runToNextSecond();
  const auto offsetsOf = [](Vector3 (*search)()) {
    std::set<int> offsets;
    // The 2000 draws are meant to hit every whole offset at least once; the widest case has 46 +
    // 60 = 106 of them.
    for (int i = 0; i < 2000; ++i) offsets.insert(static_cast<int>(search().x - player().position.x));
    return offsets;
  };
  const auto ranges = [](std::initializer_list<std::pair<int, int>> bounds) {
    std::set<int> numbers;
    // The binding copies each pair, so from can be counted up without touching the bounds. Both
    // ends are included.
    for (auto [from, to] : bounds) {
      while (from <= to) numbers.insert(from++);
    }
    return numbers;
  };
  EXPECT_EQ(offsetsOf(getNewPedCoords), ranges({{-60, -15}, {15, 74}}));
  EXPECT_EQ(offsetsOf(getPedCoordsOutOfWater), ranges({{-25, -5}, {5, 29}}));
  // A maximum of 0 does not bring enemies onto the player: the offset stays at the minimum of 15.
  settings.ped.throngfallSpawnDistMax = 0;
  EXPECT_EQ(offsetsOf(getNewPedCoords), ranges({{15, 15}}));
}

TEST_F(EnemiesTest, ASearchGivesUpAfterSixteenAttempts) {
  start();
  runToNextSecond();
  developmentMode = true;
  // Returns how many ground probes one search makes when the ground lies at the given height, or
  // when there is none. The player stands at 31.
  const auto probesWith = [](std::optional<float> ground) {
    world.groundZ = ground;
    return callsDuring(getNewPedCoords, {"GET_GROUND"}).size();
  };
  // Ground 12 m below or above the player is accepted, though the higher one takes five probes to
  // find. At 13 m below, each of the 16 attempts finds ground with one probe and rejects it.
  EXPECT_EQ(probesWith(31 - 12), 1u);
  EXPECT_EQ(probesWith(31 + 12), 5u);
  EXPECT_THAT(takeFeed(), IsEmpty());
  EXPECT_EQ(probesWith(31 - 13), 16u);
  // Without any ground an attempt runs through its 23 probes before it fails, 368 in all.
  EXPECT_EQ(probesWith(std::nullopt), 16u * 23);
  // Only the two searches that used up their attempts leave a note, one apiece.
  EXPECT_THAT(takeFeed(), AllOf(SizeIs(2), Each(HasSubstr("'getNewPedCoords' Taking long"))));
  EXPECT_THAT(callsDuring(getPedCoordsOutOfWater, {"GET_GROUND"}), SizeIs(16 * 20));
}

TEST_F(EnemiesTest, TheTaskDependsOnDistanceAndOnWhetherItIsFighting) {
  struct Case {
    float metres;
    bool shooting, driving, invisible;
    const char* task;
  };
  // The limits shift with the state: an idle enemy already walks at 25 m, where one near an
  // invisible player wanders. A fighting enemy walks at 40 m, and a driving player is still
  // attacked from 100 m.
  const Case cases[] = {{15, false, false, false, "combat"}, {25, false, false, false, "walk"},
                        {30, true, false, false, ""},        {40, true, false, false, "walk"},
                        {25, false, false, true, "wander"},  {15, false, false, true, "combat"},
                        {100, false, true, false, "combat"}, {115, false, true, false, ""}};
  Thing& enemy = onlyEnemy();
  for (const Case& each : cases) {
    enemy.position = besidePlayer(each.metres, 0);
    enemy.shooting = each.shooting;
    // Clearing the task first means that the value read afterwards was given in this second. The
    // position is checked too, as none of these distances may count as straying.
    enemy.task = "";
    player().vehicle = each.driving ? 50 : 0;
    gameState.invisibilityActive = each.invisible;
    runToNextSecond();
    EXPECT_EQ(enemy.task, each.task) << each.metres;
    EXPECT_EQ(enemy.position, besidePlayer(each.metres, 0));
  }
}

TEST_F(EnemiesTest, StraysAreBroughtBack) {
  Thing& enemy = onlyEnemy();
  // Returns the offset from the player after one second, so an unchanged offset means that the
  // enemy was left where it was.
  const auto offsetAfterASecondAt = [&](float x, float y, float z) {
    enemy.position = besidePlayer(x, y, z);
    enemy.task = "";
    runToNextSecond();
    const Vector3 origin = player().position;
    return Vector3{enemy.position.x - origin.x, enemy.position.y - origin.y, enemy.position.z - origin.z};
  };
  // The limit on foot is 110 m: at 111 the enemy gets a new place from the wide search, at most 74
  // away. More than 60 m below the player, it gets one from the narrow search, at most 29 away.
  EXPECT_EQ(offsetAfterASecondAt(0, -110, 0).y, -110);
  EXPECT_LE(std::abs(offsetAfterASecondAt(0, -111, 0).y), 74);
  EXPECT_EQ(offsetAfterASecondAt(50, 0, -60).x, 50);
  EXPECT_LE(std::abs(offsetAfterASecondAt(50, 0, -61).x), 29);

  // Water makes an enemy a stray only while the player is on dry land.
  enemy.inWater = player().inWater = true;
  EXPECT_EQ(offsetAfterASecondAt(50, 0, 0).x, 50);
  player().inWater = false;
  EXPECT_LE(std::abs(offsetAfterASecondAt(50, 0, 0).x), 29);
  settings.ped.pedSpawnMethod = SpawnMethod::Parachute;
  const Vector3 dropped = offsetAfterASecondAt(50, 0, 0);
  EXPECT_TRUE(std::abs(dropped.x) <= 15 && dropped.z >= 40 && enemy.task == "parachute") << dropped;

  enemy.inWater = false;
  // For a driving player 61 m behind is already too far. The enemy is set down ahead, 90 to 249 m
  // along the y axis, which the player faces at heading 0.
  player().vehicle = 50;
  const Vector3 ahead = offsetAfterASecondAt(0, -61, 0);
  EXPECT_TRUE(std::abs(ahead.x) <= 15 && ahead.y >= 90 && ahead.y <= 249) << ahead;
}

TEST_F(EnemiesTest, NoneSpawnsWhileThePlayerSwims) {
  player().inWater = true;
  start();
  runFor(5000);
  EXPECT_THAT(heldEnemies(), IsEmpty());
  // Lifting the setting in the running game is enough: one enemy appears within a second although
  // the player still swims.
  settings.ped.pedSpawnOutOfWater = false;
  runFor(1000);
  EXPECT_THAT(heldEnemies(), SizeIs(1));
}

TEST_F(EnemiesTest, ADeadAndAVanishedEnemyEachCountOnce) {
  start();
  const std::vector<Ped> enemies = waitForEnemies(3);
  kill(enemies[0]);
  vanish(enemies[2]);
  runFor(1100);
  EXPECT_EQ(blipOf(enemies[0]), 0);
  // The extra three seconds would reveal a second count of the same enemy. Two kills at 50 points
  // make 100.
  runFor(3000);
  EXPECT_THAT(screen().hud, IsSupersetOf({"Total Kills: 2", "Points: 100"}));
}

TEST_F(EnemiesTest, TheQueriesFindOnlyLivingEnemies) {
  start();
  const std::vector<Ped> enemies = waitForEnemies(3);
  for (int i = 0; i < 3; ++i) thing(enemies[i]).position = besidePlayer(5.0f * static_cast<float>(i + 1), 0);
  // This ped is the nearest of all but no enemy, and enemies[0], the nearest enemy, is dead. The
  // first query therefore has to pass over both and find enemies[1] at 10 m.
  spawn(Kind::Ped, 0, besidePlayer(1, 0));
  kill(enemies[0]);
  thing(enemies[2]).shooting = true;

  Ped found = 0;
  getNearestEnemyPed(found, false, false, 0);
  EXPECT_EQ(found, enemies[1]);
  getNearestEnemyPed(found, true, false, 0);
  EXPECT_EQ(found, enemies[2]);
  // The only fighting enemy is the ped asked about, which is not its own neighbour, so the old
  // value of found is replaced by 0.
  getNearestPedTo(enemies[2], found, true, false);
  EXPECT_EQ(found, 0);
  getRandomEnemyPed(found, enemies[1], false);
  EXPECT_EQ(found, enemies[2]);
  gameState.mindControlledPeds = {enemies[2]};
  // Unlike the query above, a random pick without a candidate leaves found as it was; the -1 makes
  // that visible.
  found = -1;
  getRandomEnemyPed(found, enemies[1], true);
  EXPECT_EQ(found, -1);
}
