/*
 * Runs mystery boxes and power-ups through the game loop of a simulated world and checks the
 * outcome in game state, HUD, feed and recorded native calls. A table gives each power-up a probe,
 * and one parameterised test takes every entry from the dropped box through pick-up and expiry to
 * the end of the game. The other tests mostly skip the box, narrow the pool to one entry and draw
 * from it, then move simulated time to the edges of a 40-second effect. Settings, game state and
 * world are shared globals, so what must hold from the start of a game is set before it starts.
 */
#include "game/powerups.h"

#include "game/lifecycle.h"
#include "game/mystery_boxes.h"
#include "settings/keys.h"
#include "support/fixture.h"

namespace {

// By its profile key, so that the wiring of the power-up table is under test too.
void enableOnly(const std::string& enabledKey) {
  // Writes every flag whose key begins with the prefix, true for the match and false for the rest,
  // so earlier choices don't survive. A key with that prefix bound to anything but a bool makes
  // std::get throw.
  for (const SettingSection& section : profileSections()) {
    for (const SettingKey& setting : section.keys) {
      if (std::string_view(setting.key).starts_with("powerup_"))
        *std::get<bool*>(setting.field) = setting.key == enabledKey;
    }
  }
}

// With a single entry in the pool the random draw has one possible outcome, even when a repeat is
// drawn again. The pool stays narrowed afterwards.
void grant(PowerupId::Id id) {
  gameState.powerupPool = {id};
  mysteryBoxReward();
}

// Whether a few frames of shooting make this call.
bool shootingCalls(std::string_view call) {
  // The trigger is released and three more frames run before the answer is returned, so two probes
  // joined by && each begin with a player who isn't shooting.
  player().shooting = true;
  const bool made = !callsDuring([] { frames(5); }, {call}).empty();
  player().shooting = false;
  frames(3);
  return made;
}

template <typename Predicate>
bool anyEnemy(Predicate predicate) {
  // False when no enemy is held, so callers wait for enemies first. The predicate gets the handle
  // as well as the entity, because a blip is looked up by handle.
  return std::ranges::any_of(heldEnemies(), [&](Ped ped) { return predicate(thing(ped), ped); });
}

// The probe is a plain function pointer, so its lambda can't capture and has to read the globals.
// The key doubles as the test's name, which limits it to letters, digits and underscores.
struct PowerupCase {
  const char* key;
  const char* message;
  const char* countdown;  // null for one that acts at once
  bool (*isInEffect)();
};

// Probes are not mere reads: several shoot, kill, move enemies or let time pass. Calling one
// changes the world for whatever is checked next.
const PowerupCase powerupCases[] = {
    {"powerup_double_points", "~y~2x ~y~Points", "2x Points: ",
     [] {
       // Also called after the game has ended, when a kill needs a new game to score in. A kill
       // pays 50 points, so a difference of 100 means doubled.
       if (!gameState.gameStarted) startGameFromMenu();
       const int before = gameState.points;
       killNextEnemy();
       return gameState.points - before == 100;
     }},
    {"powerup_explosive_hits", "~y~Explosive ~y~Hits", "Explosive Hits: ",
     [] { return shootingCalls("SET_EXPLOSIVE_AMMO") && shootingCalls("SET_EXPLOSIVE_MELEE") && player().blastProof; }},
    {"powerup_super_jump", "~y~Super ~y~Jump",
     "Super Jump: ", [] { return shootingCalls("SET_SUPER_JUMP_THIS_FRAME(0)"); }},
    {"powerup_fast_sprint", "~y~Fast ~y~Sprint", "Fast Sprint: ", [] { return world.sprintMultiplier == 1.49f; }},
    {"powerup_burn_all_peds", "~r~Burn ~r~All ~r~Peds", nullptr,
     [] {
       // The one kill beyond the burnt is the one that dropped the box. The points must be 450
       // whatever the number burnt, so these deaths may not pay by the head.
       const auto burnt = std::ranges::count_if(
           world.things, [](const auto& each) { return each.second.burning && each.second.dead; });
       return burnt >= 2 && gameState.totalKills == 1 + burnt && gameState.points == 450;
     }},
    {"powerup_invincibility", "~y~Invincibility", "Invincibility: ", [] { return player().invincible; }},
    {"powerup_max_ammo", "~b~Max ~b~Ammo", nullptr,
     [] { return player().weapons.begin()->second == maxAmmoOfAnyWeapon; }},
    {"powerup_object_gun", "~y~Object ~y~Gun", "Object Gun: ", [] { return shootingCalls("APPLY_FORCE_TO_ENTITY"); }},
    {"powerup_fire_fighter", "~y~Firefighter", "Firefighter: ", [] { return shootingCalls("ADD_OWNED_EXPLOSION"); }},
    {"powerup_drunk", "~r~Drunk",
     "Drunk: ", [] { return player().drunk || world.cameraShaking || !player().clipSet.empty(); }},
    {"powerup_mind_control", "~y~Mind ~y~Control", "Mind Control: ",
     [] {
       // Brings everyone within reach. Conversion doesn't come at once, but the mind control test
       // below sees its first one within 500 ms, so 600 leaves a margin.
       for (const Ped ped : heldEnemies()) thing(ped).position = besidePlayer(5, 0);
       runFor(600);
       return anyEnemy([](const Thing& enemy, Ped) { return nameOf(enemy.relationshipGroup) == "MINDCONTROL"; });
     }},
    {"powerup_flaming_bullets", "~y~Fire ~y~Ammo",
     "Fire Ammo: ", [] { return shootingCalls("SET_FIRE_AMMO") && player().blastProof; }},
    {"powerup_invisibility", "~y~Invisibility", "Invisibility: ",
     [] { return player().alpha == 56 || anyEnemy([](const Thing& enemy, Ped) { return enemy.shootRate != 150; }); }},
    {"powerup_radar", "~y~Radar",
     "Radar: ", [] { return anyEnemy([](const Thing&, Ped ped) { return blipOf(ped) != 0; }); }},
    {"powerup_valkyrie_gun", "~y~Valkyrie ~y~Gun",
     "Valkyrie Gun: ", [] { return shootingCalls("SHOOT_SINGLE_BULLET") && player().blastProof; }},
    {"powerup_disarm", "~y~Disarm",
     "Disarm: ", [] { return anyEnemy([](const Thing& enemy, Ped) { return enemy.weapons.empty(); }); }},
};

class PowerupTest : public GameTest {
 protected:
  PowerupTest() {
    settings.pickup.mysteryBoxesEnabled = true;
    // Has to be below zero: a chance of 0 still lets one draw in 100 through, and a stray box
    // would upset the counts and the feed.
    settings.pickup.mysteryBoxesSpawnChance = -1;
    settings.bodyguard.bodyguardsEnabled = false;
  }

  // Raises the chance to 100 for one kill only and then puts the old value back. Returns the first
  // box held, which is the new one only if no other was there; at() throws if none dropped.
  static Object dropBox() {
    const int chance = std::exchange(settings.pickup.mysteryBoxesSpawnChance, 100);
    killNextEnemy();
    settings.pickup.mysteryBoxesSpawnChance = chance;
    return heldBoxes().at(0);
  }
};

class EachPowerupTest : public PowerupTest, public testing::WithParamInterface<PowerupCase> {
 protected:
  // Three enemies are awaited so that some remain after the kill that drops the box, for the
  // power-ups that act on enemies. The feed must hold this one message and nothing else.
  static void pickItUp() {
    waitForEnemies(3);
    collectBox(dropBox());
    frames(5);
    EXPECT_THAT(takeFeed(), ElementsAre(std::string("Mystery Box: ") + GetParam().message));
  }
};

}  // namespace

// A timed power-up is picked up twice: the first runs out by itself, the second is cut off by the
// end of the game. Both ways must undo it. One that acts at once is picked up a single time and
// has nothing to undo.
TEST_P(EachPowerupTest, IsDroppedPickedUpAnnouncedInEffectAndUndone) {
  const PowerupCase& tested = GetParam();
  enableOnly(tested.key);
  // The Radar probe looks for blips on enemies, and ordinary map blips would make it true without
  // the power-up.
  settings.ped.throngfallMapBlip = false;
  start();
  // The null check comes first so that a timed entry's probe, which may kill or shoot, isn't run
  // before the pick-up.
  EXPECT_FALSE(tested.countdown == nullptr && tested.isInEffect());
  pickItUp();
  // Copied before the probe, whose own frames and waits would move the countdown on.
  const Texts hud = screen().hud;
  EXPECT_TRUE(tested.isInEffect());

  if (tested.countdown != nullptr) {
    // A few frames into the 40 seconds, 39 whole ones are left. After 35 more seconds it still
    // works, and the next 5 carry it past 40.
    EXPECT_THAT(hud, Contains(std::string(tested.countdown) + "39"));
    runFor(35'000);
    EXPECT_TRUE(tested.isInEffect());
    runFor(5000);
    EXPECT_THAT(screen().hud, Not(Contains(StartsWith(tested.countdown))));
    // The proofing is checked separately: a probe that joins it to a call with && is false once
    // the call stops, even if the proofing stayed on.
    EXPECT_FALSE(tested.isInEffect() || player().blastProof) << "after its expiry";
    pickItUp();
  }

  open({"End Game"});
  EXPECT_TRUE(isWorldClean());
  if (tested.countdown == nullptr) return;
  EXPECT_FALSE(tested.isInEffect() || player().blastProof) << "after the end of the game";
  // The double points probe has already started a game by now, the others haven't.
  if (!gameState.gameStarted) start();
  waitForEnemies(3);
  EXPECT_FALSE(tested.isInEffect()) << "in the next game";
}

INSTANTIATE_TEST_SUITE_P(, EachPowerupTest, testing::ValuesIn(powerupCases),
                         [](const auto& each) { return each.param.key; });

TEST_F(PowerupTest, ThePoolHasItsOrderWeightsAndConditions) {
  // Rebuilds the pool and folds equal neighbours into pairs of id and length, so {4, 5} means id 4
  // five times in a row. An id that turned up in two places would give two pairs.
  const auto pool = [] {
    setPowerups(true);
    std::vector<std::pair<int, int>> runs;
    for (const int id : gameState.powerupPool) {
      if (runs.empty() || runs.back().first != id) runs.emplace_back(id, 0);
      ++runs.back().second;
    }
    return runs;
  };
  // Switched on, yet its id 13 is missing from the first list, because the HUD's radar is already
  // on.
  settings.powerup.powerupRadar = true;
  std::vector<std::pair<int, int>> expected = {{4, 5}, {0, 20}, {1, 10},  {3, 10}, {6, 10}, {2, 10}, {7, 10}, {8, 1},
                                               {9, 1}, {10, 5}, {11, 10}, {12, 5}, {14, 1}, {15, 5}, {5, 5}};
  EXPECT_EQ(pool(), expected);

  settings.hud.hudRadarEnabled = false;
  settings.player.playerAlwaysInvincible = true;
  settings.powerup.probabilityDoublePoints = intMax;
  settings.powerup.probabilityBurnAllPeds = intMin;
  // The edits follow the changed settings: Invincibility (5) leaves since the player has it
  // anyway, and Radar (13) takes its place at the end. The weight of double points is capped at
  // 100,000, and burning (4), with a negative weight, drops out. Index 1 is double points only
  // until the front is erased, so the erase comes last.
  expected.back() = {13, 10};
  expected[1].second = 100'000;
  expected.erase(expected.begin());
  EXPECT_EQ(pool(), expected);
}

TEST_F(PowerupTest, AnEmptyPoolGivesAMoneyBox) {
  enableOnly("");
  start();
  collectBox(dropBox());
  EXPECT_THAT(takeFeed(), ElementsAre("Money Box: ~b~400 ~b~Points"));
  // The kill that dropped the box pays 50 and the box 400.
  EXPECT_EQ(gameState.points, 450);
}

TEST_F(PowerupTest, ARepeatIsDrawnAgainUpToThreeTimes) {
  start();
  gameState.powerupPool = {PowerupId::SuperJump, PowerupId::FastSprint};
  int repeats = 0;
  for (int grants = 0; grants < 8000; ++grants) {
    const int last = gameState.lastMysteryBoxEffect;
    mysteryBoxReward();
    repeats += gameState.lastMysteryBoxEffect == last;
  }
  // With two equal entries each draw repeats the last one half the time. A repeat remains only if
  // the first draw and all three redraws hit it: 1/2 to the fourth power is 1/16, or 500 of 8000.
  // A tolerance of 100 is over four standard deviations.
  EXPECT_NEAR(repeats, 8000 / 16, 100);
}

TEST_F(PowerupTest, DropsNeedTheirDrawTheirIntervalAndAFreeSlot) {
  // Assigning the whole struct also replaces what the fixture's constructor set; members not named
  // here get their defaults. A minimum time of 0 leaves the draw as the only hurdle in the loop.
  settings.pickup = {.throngfallMaxBoxs = 2, .mysteryBoxesSpawnChance = 0, .mysteryBoxesMinTime = 0};
  start();
  frames(2);  // the crate's model loads
  int drops = 0;
  for (int deaths = 0; deaths < 5000; ++deaths) {
    createMysteryBox({});
    drops += gameState.pickupBoxes[0] != 0;
    // Empties the slot after each try, otherwise the two slots would soon be full and block the
    // drops being counted.
    vanish(std::exchange(gameState.pickupBoxes[0], 0));
  }
  EXPECT_NEAR(drops, 50, 25) << "a chance of 0 passes one draw in 100";

  settings.pickup.mysteryBoxesSpawnChance = 99;
  settings.pickup.mysteryBoxesMinTime = 2000;
  // Time passes first and the attempt follows, so each figure is the wait since the previous
  // attempt.
  const auto boxesAfter = [](int milliseconds) {
    runFor(milliseconds);
    createMysteryBox({10, 20, 31});
    return heldBoxes().size();
  };
  // The second attempt comes 20 ms short of the 2000 and fails, and the third completes them. The
  // last has waited long enough but finds both slots taken.
  EXPECT_EQ(boxesAfter(2000), 1u);
  EXPECT_EQ(boxesAfter(1980), 1u);
  EXPECT_EQ(boxesAfter(20), 2u);
  EXPECT_EQ(boxesAfter(2000), 2u);
  EXPECT_EQ(thing(heldBoxes()[0]).position, (Vector3{11, 21, 30}));
  EXPECT_EQ(world.blips.at(blipOf(heldBoxes()[0])).colour, 2);
}

TEST_F(PowerupTest, TheCratesModelIsHeldFromStartToEndWhenBoxesAreOn) {
  const std::string crate = '(' + nameOf(crateModel) + ')';
  // Polling for the loaded model is in the filter too, so the exact lists also prove that neither
  // start nor a drop waits for it.
  const auto modelCalls = [](const std::function<void()>& action) {
    return callsDuring(action, {"REQUEST_MODEL", "HAS_MODEL_LOADED", "SET_MODEL_AS_NO_LONGER_NEEDED"});
  };
  EXPECT_THAT(modelCalls(start), ElementsAre("REQUEST_MODEL" + crate));
  EXPECT_THAT(modelCalls(dropBox), IsEmpty());
  EXPECT_THAT(modelCalls(endGame), ElementsAre("SET_MODEL_AS_NO_LONGER_NEEDED" + crate));

  settings.pickup.mysteryBoxesEnabled = false;
  EXPECT_THAT(modelCalls([] { start(), endGame(); }), IsEmpty());
}

TEST_F(PowerupTest, ABoxExpiresAndTheMapsOwnCrateIsLeftAlone) {
  start();
  // Same model, one metre from the player: code that recognised boxes by model or closeness would
  // collect or delete it. The empty feed at the end shows that neither happened.
  const Object mapCrate = spawn(Kind::Object, crateModel, besidePlayer(1, 0));
  const Object box = dropBox();
  runFor(30'000);
  EXPECT_THAT(heldBoxes(), ElementsAre(box));
  runFor(1000);
  EXPECT_THAT(heldBoxes(), IsEmpty());
  EXPECT_TRUE(world.things.contains(mapCrate));
  EXPECT_THAT(takeFeed(), IsEmpty());
}

TEST_F(PowerupTest, CountdownsStandInTheirOrderAndEachKeepsItsOwnTime) {
  start();
  // Starting on a whole second makes the figures below exact.
  runToNextSecond();
  for (int id = 0; id < 16; ++id) {
    grant(static_cast<PowerupId::Id>(id));
    runFor(1000);
  }
  // Of the 16 ids, 4 and 6 act at once, which leaves 14 lines, in alphabetical order but for Drunk
  // at the end. Disarm, granted last, is one second old and shows 39. Double points are 16 seconds
  // old plus the one lost to loading: 40 - 17 = 23.
  const Texts hud = screen().hud;
  // Drunk took two frames to load, which puts everything granted before it one second further on.
  EXPECT_THAT(Texts(hud.end() - 14, hud.end()),
              ElementsAre("2x Points: 23", "Disarm: 39", "Explosive Hits: 24", "Fast Sprint: 26", "Fire Ammo: 35",
                          "Firefighter: 31", "Invincibility: 28", "Invisibility: 36", "Mind Control: 34",
                          "Object Gun: 30", "Radar: 37", "Super Jump: 25", "Valkyrie Gun: 38", "Drunk: 33"));
  // Invincibility shows in the health line as well, and the armour line gives way.
  EXPECT_THAT(hud, AllOf(Contains("Health: Infinite "), Not(Contains(StartsWith("Armour")))));
  EXPECT_FLOAT_EQ(drawn("2x Points").y, 0.19f);
  EXPECT_FLOAT_EQ(drawn("Disarm").y, 0.24f);
  EXPECT_EQ(drawn("Drunk").colour, (Colour{255, 98, 103, 255}));

  // Stops within the last second of double points, which reads 0 but still holds its line. One
  // frame later it is gone and Disarm moves up by 0.05.
  runFor(23'960);
  EXPECT_THAT(screen().hud, Contains("2x Points: 0"));
  frames();
  EXPECT_FLOAT_EQ(drawn("Disarm").y, 0.19f);
}

TEST_F(PowerupTest, OnlyTheLastOfTheFieryPowerupsTakesTheProofingAway) {
  start();
  for (const PowerupId::Id id : {PowerupId::ExplosiveHits, PowerupId::ValkyrieGun, PowerupId::FireAmmo}) {
    grant(id);
    runFor(10'000);
  }
  // The grants came at 0, 10 and 20 seconds, so they end at 40, 50 and 60. This stops at 59.9,
  // with two of them over, and the next step passes 60.
  runFor(29'900);
  EXPECT_TRUE(player().blastProof);
  runFor(200);
  EXPECT_FALSE(player().blastProof);
}

TEST_F(PowerupTest, InvincibilityAsASettingNeitherCountsDownNorEnds) {
  settings.player.playerAlwaysInvincible = true;
  start();
  // Longer than the 40 seconds of the power-up, so a timer started by mistake would have run out.
  runFor(45'000);
  EXPECT_TRUE(player().invincible);
  EXPECT_THAT(screen().hud, Not(Contains(StartsWith("Invincibility"))));
}

TEST_F(PowerupTest, GrantedTwiceNothingIsAppliedTwice) {
  // Without the ordinary blips and radar, whatever shows up comes from the power-ups and has to be
  // gone after them.
  settings.ped.throngfallMapBlip = settings.hud.hudRadarEnabled = false;
  start();
  const Ped first = waitForEnemies(1)[0];
  for (int round = 0; round < 2; ++round) {
    for (const PowerupId::Id id :
         {PowerupId::Invisibility, PowerupId::Radar, PowerupId::MindControl, PowerupId::Disarm})
      grant(id);
  }
  // Those that spawn meanwhile are treated alike.
  for (const Ped ped : {first, waitForEnemies(3)[2]}) {
    EXPECT_EQ(std::tuple(thing(ped).accuracy, thing(ped).shootRate, thing(ped).weapons.size()), std::tuple(1, 15, 0u));
  }
  // Three enemies and two rounds of grants still make one blip each.
  EXPECT_THAT(world.blips, SizeIs(3));
  EXPECT_THAT(gameState.mindControlledPeds, SizeIs(1));
  EXPECT_TRUE(world.radarVisible);
  runFor(41'000);
  EXPECT_THAT(world.blips, IsEmpty());
  EXPECT_FALSE(world.radarVisible);
}

TEST_F(PowerupTest, DisarmsEndFindsAWeaponEvenInAnEmptyList) {
  start();
  const Ped enemy = waitForEnemies(3)[0];
  settings.ped.throngfallRandomWeapons = false;
  // An empty list leaves open which weapon is handed back, so any will do. A list of one leaves no
  // choice, so that very weapon is expected.
  for (const PedWeaponList& list : {PedWeaponList{}, PedWeaponList{{54, ""}}}) {
    settings.ped.enemyPedWeapons = list;
    grant(PowerupId::Disarm);
    runFor(40'100);
    EXPECT_THAT(nameOf(thing(enemy).currentWeapon), StartsWith(list.empty() ? "WEAPON_" : "WEAPON_RPG"));
  }
}

TEST_F(PowerupTest, TheGunsFireAlongTheCamerasLineFromBeyondThePlayer) {
  start();
  runToNextSecond();
  for (const PowerupId::Id id : {PowerupId::ObjectGun, PowerupId::Firefighter, PowerupId::ValkyrieGun}) grant(id);
  // Set after the grants, so that the calls below can name a fixed model.
  gameState.objectGunModel = hashOf("prop_bowling_ball");
  player().shooting = true;
  // The prop is the next entity created, so its handle is known in advance.
  const std::string prop = std::to_string(world.nextHandle);
  // All points share x 100 and z 31 and differ in y, along the camera's line: the bullets start at
  // 201, the prop at 202, the blast is at 210. The shots and their explosion reach to 1200.
  EXPECT_EQ(
      callsDuring([] { frames(5); }, {"CREATE", "APPLY", "SET_ENTITY_LOD", "ADD_OWNED", "SHOOT", "REQUEST_WEAPON"}),
      lines(R"(
    CREATE_OBJECT(prop_bowling_ball, 100, 202, 31, 1, 1, 0)
    APPLY_FORCE_TO_ENTITY()" +
            prop + R"(, 1, 0, 1e+07, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1)
    SET_ENTITY_LOD_DIST()" +
            prop + R"(, 696969)
    ADD_OWNED_EXPLOSION(2, 100, 210, 31, 13, 5, 1, 0, 0.1)
    REQUEST_WEAPON_ASSET(VEHICLE_WEAPON_NOSE_TURRET_VALKYRIE, 31, 0)
    SHOOT_SINGLE_BULLET_BETWEEN_COORDS(100, 201, 31, 100, 1200, 31, 5000, 1, VEHICLE_WEAPON_NOSE_TURRET_VALKYRIE, 2, 1, 0, -1)
    SHOOT_SINGLE_BULLET_BETWEEN_COORDS(100, 201, 31, 100, 1200, 31, 5000, 1, VEHICLE_WEAPON_NOSE_TURRET_VALKYRIE, 2, 0, 0, -1)
    SHOOT_SINGLE_BULLET_BETWEEN_COORDS(100, 201, 31, 100, 1200, 31, 5000, 1, VEHICLE_WEAPON_NOSE_TURRET_VALKYRIE, 2, 0, 0, -1)
    ADD_OWNED_EXPLOSION(2, 100, 1200, 31, 17, 5000, 0, 0, 0.1))"));
  EXPECT_THAT(heldBoxes(), IsEmpty()) << "the prop is left to the game";

  gameState.objectGunModel = hashOf("unknown");
  EXPECT_FALSE(shootingCalls("CREATE_OBJECT"));
}

TEST_F(PowerupTest, MindControlTurnsTheNearestWithinReachAgainstTheOthersAndBack) {
  settings.game.throngfallStartPeds = 5;
  start();
  const std::vector<Ped> enemies = waitForEnemies(5);
  const auto placeAt = [&](std::array<float, 5> metres) {
    for (int i = 0; i < 5; ++i) thing(enemies[i]).position = besidePlayer(metres[i], 0);
  };
  // Lists the converted in the order the enemies are held, not in the order they were turned.
  const auto converted = [&] {
    std::vector<Ped> peds = heldEnemies();
    std::erase_if(peds, [](Ped ped) { return nameOf(thing(ped).relationshipGroup) == "ENEMYPEDS"; });
    return peds;
  };
  // Even the nearest, at 31 metres, is out of reach.
  placeAt({70, 60, 50, 40, 31});
  grant(PowerupId::MindControl);
  frames();
  EXPECT_THAT(converted(), IsEmpty());
  EXPECT_EQ((world.relationships[{hashOf("MINDCONTROL"), hashOf("PLAYER")}]), 1);
  EXPECT_EQ((world.relationships[{hashOf("MINDCONTROL"), hashOf("ENEMYPEDS")}]), 5);

  // The first and last are now nearest, at 5 and 6 metres on the other side. They turn one after
  // the other, and the one at 10 metres only after the first has died.
  placeAt({-5, 18, 19, 10, -6});
  runFor(500);
  EXPECT_THAT(converted(), ElementsAre(enemies[0]));
  runFor(3000);
  EXPECT_THAT(converted(), ElementsAre(enemies[0], enemies[4]));
  EXPECT_EQ(world.blips.at(blipOf(enemies[0])).colour, 7);
  EXPECT_EQ(thing(enemies[0]).task, "combat");
  EXPECT_NE(thing(enemies[0]).taskTarget, playerPed);

  thing(enemies[4]).fleeing = true;
  // One call over half a second of frames: the flight is broken off once, not on every frame.
  EXPECT_THAT(callsDuring([] { runFor(500); }, {"CLEAR_PED_TASKS("}), SizeIs(1));

  kill(enemies[0]);
  runFor(1600);
  EXPECT_EQ(gameState.points, 50);
  EXPECT_THAT(converted(), ElementsAre(enemies[3], enemies[4]));

  // Brings the total to over 42 seconds, past the expiry. Survivors get their old blip colour back
  // and go for the player again.
  runFor(37'000);
  EXPECT_THAT(converted(), IsEmpty());
  EXPECT_EQ(world.blips.at(blipOf(enemies[4])).colour, 1);
  EXPECT_EQ(thing(enemies[4]).taskTarget, playerPed);
}
