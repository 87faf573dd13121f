/*
 * Checks what the game does to its surroundings: clock, weather, gravity, HUD, population and
 * police locks, vehicle repair, the start point and the teleport to a waypoint. Settings are
 * changed first, then a game or menu command runs, and the world's fields or the recorded native
 * calls are compared. Exact call lists make both a missing and an additional call fail.
 */
#include "game/lifecycle.h"
#include "game/player.h"
#include "support/fixture.h"

using WorldTest = GameTest;
using TeleportTest = MenuTest;

TEST_F(WorldTest, TimeWeatherGravityAndHudAreSetForTheGameAndUndoneAtItsEnd) {
  settings.time = {.timePaused = true, .timeUseCustom = true, .timeCustomHour = 21, .timeCustomMinute = 7};
  settings.weather = {.weatherType = 9, .weatherUseCustom = true};
  settings.world.moonGravity = true;
  settings.hud.hudRadarEnabled = false;
  // Hidden beforehand, so that the end of the game must restore this value and not simply show the
  // HUD.
  world.hudVisible = false;
  // Reading the state runs one frame, because the clock is set frame by frame and shows only as a
  // call.
  const auto state = [] {
    return std::tuple(world.weather, world.gravityLevel, world.radarVisible, world.hudVisible,
                      callsDuring([] { frames(); }, {"SET_CLOCK"}));
  };
  start();
  EXPECT_EQ(state(), std::tuple("XMAS", 1, false, true, Texts{"SET_CLOCK_TIME(21, 7, 0)"}));
  endGame();
  EXPECT_EQ(state(), std::tuple("", 0, true, false, Texts{}));

  // Custom weather is still on, but unlike type 9 this type sets none.
  settings.weather.weatherType = 12;
  start();
  EXPECT_EQ(world.weather, "");
}

TEST_F(WorldTest, AnOrdinaryFrameLocksOnlyThePopulationThatIsSwitchedOff) {
  // Features with calls of their own are switched off, and parked cars are allowed, which is why
  // no multiplier for them appears in the list.
  settings.hud.hudEnabled = settings.player.playerHealthRegen = false;
  settings.world.enableParkedCars = true;
  start();
  runToNextSecond();
  EXPECT_EQ(callsDuring([] { frames(); }), lines(R"(
    GET_SCREEN_RESOLUTION(&, &)
    PLAYER_PED_ID()
    GET_VEHICLE_PED_IS_IN(2, 0)
    GET_GAME_TIMER()
    SET_PED_DENSITY_MULTIPLIER_THIS_FRAME(0)
    SET_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME(0)
    SET_RANDOM_VEHICLE_DENSITY_MULTIPLIER_THIS_FRAME(0)
    IS_DISABLED_CONTROL_PRESSED(2, 205)
    WAIT(0))"));
}

TEST_F(WorldTest, PoliceAndCarsAreLockedOnlyWhenSoSet) {
  player().vehicle = 50;
  const auto locksOver30Seconds = [] {
    return callsDuring([] { runFor(30'000); }, {"SET_POLICE", "SET_VEHICLE_UNDRIVEABLE"});
  };
  start();
  // Two calls in 30 seconds for the police, against one per second for the vehicle further down.
  // The settings change in the middle of a game and work without a restart.
  EXPECT_THAT(locksOver30Seconds(), AllOf(SizeIs(2), Each("SET_POLICE_IGNORE_PLAYER(0, 1)")));
  settings.world.enableCops = true;
  settings.world.enableCars = false;
  EXPECT_THAT(locksOver30Seconds(), AllOf(SizeIs(30), Each("SET_VEHICLE_UNDRIVEABLE(50, 1)")));
}

TEST_F(WorldTest, HealingRepairsAVehicleThatIsNotAWreck) {
  start();
  player().vehicle = spawn(Kind::Vehicle, 0, {});
  // Gives the frame loop a chance to see which vehicle the player is in before healing relies on
  // it.
  frames();
  EXPECT_THAT(callsDuring(healPlayer, {"SET_VEHICLE_FIXED"}), SizeIs(1));
  thing(player().vehicle).dead = true;
  EXPECT_THAT(callsDuring(healPlayer, {"SET_VEHICLE_FIXED"}), IsEmpty());
}

TEST_F(WorldTest, TheStartPointAndItsMapDataAreUsedWhenSet) {
  const Vector3 home = player().position;
  // Position and requested map data are reset on each run, since the world outlives the game. The
  // first feed message tells whether the start gave a warning.
  const auto startWith = [&](const LocationSettings& location) {
    player().position = home;
    world.requestedIpls.clear();
    settings.location = location;
    startGameFromMenu();
    endGame();
    return std::tuple(player().position, world.requestedIpls.size(), takeFeed().front().starts_with("~o~Warning:"));
  };
  const Vector3 point{5, 6, 31};
  EXPECT_EQ(startWith({false, point, 90, true, 0}), std::tuple(home, 0u, false));
  // With a y of 0 in the point the player stays at home, though the map data is still requested.
  // The last field selects that data: 0 requests eight pieces, 1 nine and 2 none.
  EXPECT_EQ(startWith({true, {100, 0, 30}, 90, true, 0}), std::tuple(home, 8u, false));
  EXPECT_EQ(startWith({true, point, 90, true, 2}), std::tuple(point, 0u, false));
  // Map data that can't be had leads to a warning, but the player is moved all the same.
  world.iplsAvailable = false;
  EXPECT_EQ(startWith({true, point, 90, true, 1}), std::tuple(point, 9u, true));
  EXPECT_EQ(player().heading, 90);
}

TEST_F(TeleportTest, WithoutAWaypointNothingMoves) {
  addBlip({.type = 3});
  EXPECT_THAT(callsDuring([] { select("Teleport to Waypoint"); }, {"SET_ENTITY"}), IsEmpty());
  EXPECT_THAT(takeFeed(), ElementsAre("No waypoint set."));
}

TEST_F(TeleportTest, TheVehicleIsParkedAtEachHeightUntilTheGroundIsFound) {
  // Type 4 is the waypoint, and the other blip has to be passed over.
  addBlip({.type = 3});
  addBlip({.type = 4, .position = {7, 8, 9}});
  player().vehicle = spawn(Kind::Vehicle, 0, {});
  // Ground is found only within 30 metres below. From 100 and 150 it is out of reach, from 50 it
  // is found, and the vehicle ends at 33. The filter "WAIT(1" leaves out the WAIT(0) of ordinary
  // frames.
  world.probeDepth = 30;
  EXPECT_EQ(callsDuring([] { select("Teleport to Waypoint"), runFor(400); }, {"SET_ENTITY", "WAIT(1", "GIVE"}),
            lines(R"(
    SET_ENTITY_COORDS_NO_OFFSET(100, 7, 8, 100, 0, 0, 1)
    WAIT(100)
    SET_ENTITY_COORDS_NO_OFFSET(100, 7, 8, 150, 0, 0, 1)
    WAIT(100)
    SET_ENTITY_COORDS_NO_OFFSET(100, 7, 8, 50, 0, 0, 1)
    WAIT(100)
    SET_ENTITY_COORDS_NO_OFFSET(100, 7, 8, 33, 0, 0, 1))"));
  EXPECT_THAT(takeFeed(), ElementsAre("Teleported to waypoint."));
  EXPECT_TRUE(screen().menuOpen);
}

TEST_F(TeleportTest, WithoutGroundThePlayerGetsAParachute) {
  addBlip({.type = 4, .position = {7, 8, 9}});
  world.groundZ.reset();
  // Every height fails after a wait of 100 ms, 1.7 seconds in all, so 2 seconds see the search
  // through to its fallback at 1000.
  EXPECT_THAT(callsDuring([] { select("Teleport to Waypoint"), runFor(2000); }, {"WAIT(100)"}), SizeIs(17));
  EXPECT_EQ(player().position, (Vector3{7, 8, 1000}));
  EXPECT_TRUE(player().weapons.contains(hashOf("GADGET_PARACHUTE")));
}
