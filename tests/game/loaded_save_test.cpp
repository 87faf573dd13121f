// The stand-in fails every test in which a native is handed a handle from before the load.

#include "support/fixture.h"

namespace {

// Every game here changes all that it can in the world.
class LoadedSaveTest : public GameTest {
 protected:
  LoadedSaveTest() {
    // With a chance of 100 a kill is sure to drop a box, which the tests on the crate model and on
    // the next game rely on.
    settings.pickup.mysteryBoxesEnabled = true;
    settings.pickup.mysteryBoxesSpawnChance = 100;
    settings.world.moonGravity = true;
    settings.weather.weatherUseCustom = true;
    settings.hud.hudRadarEnabled = settings.hud.hudGtavEnabled = false;
    settings.ped.enemyPedDamageDefault = 3.0f;
  }

  // Checks that the player's limits and weapons are those of the save and that the gravity,
  // weather, damage and display changes made by the constructor's settings are gone.
  static void expectThePlainStory() {
    EXPECT_THAT(screen().hud, IsEmpty());
    EXPECT_TRUE(isWorldClean());
    EXPECT_EQ(std::pair(player().maxHealth, world.maxArmour), std::pair(maxHealthOfSave, maxArmourOfSave));
    EXPECT_TRUE(player().weapons.contains(hashOf("WEAPON_CARBINERIFLE")));
    EXPECT_EQ(std::tuple(world.gravityLevel, world.maxWantedLevel, world.aiDamageModifier, world.weather),
              std::tuple(0, 5, 1.0f, ""));
    EXPECT_TRUE(world.hudVisible && world.radarVisible && !world.nightVision);
  }
};

// Collects the native calls of the first frames after a load. A lone WAIT(0) means that the script
// only yielded and had nothing to tidy up.
Texts callsOfAFreshEntry() {
  loadSave();
  return callsDuring([] { frames(); });
}

}  // namespace

TEST_F(LoadedSaveTest, EndsARunningGameWithOneSummary) {
  start();
  killNextEnemy();
  runFor(61'000);
  killNextEnemy();
  world.nightVision = true;
  takeFeed();

  const auto before = snapshot();
  // The crate model requested for the box has to be released even though the box itself went with
  // the old world.
  EXPECT_THAT(callsOfAFreshEntry(), Contains("SET_MODEL_AS_NO_LONGER_NEEDED(" + nameOf(crateModel) + ')'));
  runFor(5000);
  // The state five seconds after the load must equal the one before it, so ending the game changes
  // nothing that the snapshot covers.
  EXPECT_EQ(snapshot(), before);
  EXPECT_THAT(takeFeed(),
              ElementsAre("Throngfall Ended", "Level Reached:  1", "Total Kills:  2", "Time Elapsed:  1 Minutes"));
  expectThePlainStory();
  // The first entry has already ended the game, so a second load finds nothing to do and gives no
  // second summary.
  EXPECT_THAT(callsOfAFreshEntry(), ElementsAre("WAIT(0)"));
}

TEST_F(LoadedSaveTest, WithoutARunningGameItCallsNoNative) {
  EXPECT_THAT(callsOfAFreshEntry(), ElementsAre("WAIT(0)"));
  // A game that was ended from the menu before the load must not be ended again.
  start();
  open({"End Game"});
  EXPECT_THAT(callsOfAFreshEntry(), ElementsAre("WAIT(0)"));
}

TEST_F(LoadedSaveTest, AStartMayBeCutOffInAnyOfItsFrames) {
  bool started = false;
  // Each round lets the start run one frame longer before the load cuts it off, until the start
  // gets as far as its note in the feed. The limit of 50 keeps a start that never finishes from
  // looping forever.
  for (int frameCount = 1; !started; ++frameCount) {
    SCOPED_TRACE(frameCount);
    ASSERT_LT(frameCount, 50);
    openMenu();
    sendKey(key::enter, true);
    frames(frameCount);
    started = !takeFeed().empty();

    loadSave();
    runFor(100'000);
    const Texts summary = {"Throngfall Ended", "Level Reached:  1", "Total Kills:  0", "Time Elapsed:  0 Minutes"};
    // Only a start that had been announced is closed with a summary; an earlier cut leaves no
    // message, but the world must be restored all the same.
    EXPECT_EQ(takeFeed(), started ? summary : Texts());
    expectThePlainStory();
    EXPECT_THAT(gameState.bodyguards, IsEmpty());
  }
}

TEST_F(LoadedSaveTest, TheNextGameDropsBoxesAndRegeneratesUnderTheLowerTimer) {
  const auto playWithEveryTimer = [] {
    start();
    gameState.points = 100'000;
    open({"Perks", "Ammo Regeneration"});
    closeMenu();
    player().health = 300;
    runFor(5000);
    EXPECT_GT(player().health, 300);
    EXPECT_GT(player().weapons.at(hashOf("WEAPON_PISTOL")), 125);
    killNextEnemy();
    EXPECT_THAT(heldBoxes(), SizeIs(1));
  };
  for (const bool endedFirst : {true, false}) {
    SCOPED_TRACE(endedFirst);
    // Drives the timer far above that of the save. After the load, a time remembered from the old
    // game would lie in the future and hold back regeneration, ammunition and boxes.
    runFor(100'000);
    playWithEveryTimer();
    // In the second pass the game is still running when the save is loaded, so the timers have to
    // be reset on that path as well.
    if (endedFirst) open({"End Game"});
    loadSave();
    playWithEveryTimer();
    open({"End Game"});
    EXPECT_EQ(player().maxHealth, maxHealthOfSave);
  }
}

TEST_F(LoadedSaveTest, ShowsTheHudEvenIfItWasHiddenBeforeTheGame) {
  // The display was hidden before the game and is hidden by its settings too, yet it must be
  // visible after the load rather than put back to hidden.
  world.hudVisible = world.radarVisible = false;
  start();
  loadSave();
  frames(2);
  expectThePlainStory();
}

TEST_F(LoadedSaveTest, APageCutOffAtItsPromptIsDrawnAsBefore) {
  open({"Player Settings"});
  const int rowCount = screen().rowCount;
  select("Max Health");
  loadSave();
  frames();
  // Comparing several frames shows rows left over from the cut-off page as well as rows that pile
  // up from frame to frame.
  for (int frame = 0; frame < 3; ++frame) {
    frames();
    EXPECT_EQ(screen().rowCount, rowCount);
  }
}

TEST_F(LoadedSaveTest, AFirstDisplayCutOffAtAFileInUseStillReadsItWithoutASecondNote) {
  const std::string profile = contentOf(startupProfilePath);
  putFile(startupProfilePath, "<Profile><Game>");
  // Turns the .bak name into a directory with something in it, so no file can take that name while
  // the profile is broken.
  putFile(startupProfilePath + ".bak/in the way", "");
  process.restart();
  hold(key::f7, 1);
  loadSave();
  putFile(startupProfilePath, profile);
  runFor(500);
  // The intact profile put in place after the load is what gets read, and the version note appears
  // just once.
  EXPECT_EQ(settings.game.throngfallStartPeds, 3);
  EXPECT_THAT(takeFeed(), ElementsAre("Throngfall v" THRONGFALL_VERSION));
}
