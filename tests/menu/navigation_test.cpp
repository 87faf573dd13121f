/*
 * Sends simulated keys and controller input to the menu and checks what the screen shows some
 * frames later: the highlighted row, the cursor, the title and whether the menu is open. The tests
 * act on shared global state: world stands for the game, settings holds the values that rows
 * change, and a change to either stays in force for the later steps. Game calls and feed messages
 * are captured as text and compared.
 */
#include "menu/navigation.h"

#include "menu/state.h"
#include "support/fixture.h"

using OpeningTest = PluginTest;
using NavigationTest = MenuTest;

namespace {

std::string highlighted() { return screen().highlightedRow()->label; }

void pressControl(int control) {
  world.justPressedControls.insert(control);
  frames(3);
}

}  // namespace

TEST_F(OpeningTest, TheVersionNoteShowsAtTheFirstOpeningOnly) {
  EXPECT_THAT(callsDuring(openMenu, {"PLAY_SOUND"}),
              ElementsAre(R"(PLAY_SOUND_FRONTEND(-1, "HintCamSounds", "FocusIn", 0))"));
  EXPECT_THAT(takeFeed(), ElementsAre("Throngfall v" THRONGFALL_VERSION));
  // A level other than the default shows that a second opening leaves the settings alone as well
  // as the feed.
  settings.game.throngfallStartLevel = 5;
  closeMenu();
  EXPECT_FALSE(screen().menuOpen);
  openMenu();
  EXPECT_THAT(takeFeed(), IsEmpty());
  EXPECT_EQ(settings.game.throngfallStartLevel, 5);
}

TEST_F(OpeningTest, TheControllerNeedsBothButtonsAndItsSetting) {
  // Replaces the whole set of held controls, so 205 is no longer held when 209 is tried by itself.
  const auto opensWith = [](std::set<int> controls) {
    world.heldControls = std::move(controls);
    frames(3);
    return screen().menuOpen;
  };
  EXPECT_FALSE(opensWith({205}) || opensWith({209}));
  settings.common.menuControllerKeyEnabled = false;
  EXPECT_FALSE(opensWith({205, 209}));
  settings.common.menuControllerKeyEnabled = true;
  EXPECT_TRUE(opensWith({205, 209}));
}

TEST_F(NavigationTest, ArrowsNumericPadAndControllerWorkAlike) {
  struct Device {
    std::function<void(int)> press;
    int up, down, left, right, select, back;
  };
  const auto pressKey = [](int code) { press(code); };
  for (const Device& device : {Device{pressKey, 38, 40, 37, 39, 13, 8}, Device{pressKey, 104, 98, 100, 102, 101, 96},
                               Device{pressControl, 232, 233, 189, 190, 223, 225}}) {
    SCOPED_TRACE(device.up);
    openMenu();
    // The four downs skip the separator and reach Player Settings; the up then returns to Game
    // Settings.
    for (const int input : {device.down, device.down, device.down, device.down, device.up, device.select})
      device.press(input);
    ASSERT_EQ(screen().title, "Game Settings");
    for (const int input : {device.right, device.right, device.left}) device.press(input);
    // Right, right, left takes the level from 1 to 3 and back to 2; exchange puts 1 back so that
    // the next device starts from the same value.
    EXPECT_EQ(std::exchange(settings.game.throngfallStartLevel, 1), 2);
    device.press(device.back);
    EXPECT_EQ(highlighted(), "Game Settings");
    device.press(device.back);
    EXPECT_FALSE(screen().menuOpen);
  }
}

TEST_F(NavigationTest, TheCursorWrapsAndStepsOverSeparators) {
  // The moves build on one another: up from the first row wraps to the last, and the next up skips
  // the separator.
  const std::pair<std::uint32_t, const char*> moves[] = {
      {key::down, "Profile Manager"},      {key::up, "Start Game"},
      {key::up, "Teleport to Waypoint"},   {key::up, "Advanced Settings"},
      {key::down, "Teleport to Waypoint"}, {key::down, "Start Game"}};
  for (const auto& [code, label] : moves) {
    press(code);
    EXPECT_EQ(highlighted(), label);
  }
}

TEST_F(NavigationTest, UpInTheFrameOfAPageChangeLeadsThroughRowZero) {
  goTo("Game Settings");
  // The key goes in without a frame of its own, so the page change and the following up meet in
  // one frame. That leaves the cursor on zero, where there is no row, and another up gives 65535
  // with nothing drawn until down brings it back.
  sendKey(key::enter, true);
  press(key::up);
  EXPECT_EQ(screen().cursor, 0);
  EXPECT_EQ(screen().highlightedRow(), nullptr);
  press(key::up);
  EXPECT_EQ(screen().cursor, 65535);
  EXPECT_THAT(screen().rows, IsEmpty());
  press(key::down, 2);
  EXPECT_EQ(highlighted(), "Starting Level");
}

TEST_F(NavigationTest, TheCursorStaysOnAPageThatLosesARow) {
  open({"Ped Settings", "Ped Spawning", "Parachute Down", "Rain Down"});
  // Rain Down was row 11 while Parachute Down showed its extra row. Selecting it removes that row,
  // so the cursor is drawn back to 10, the new last row, and down wraps to 1.
  EXPECT_EQ(screen().cursor, 10);
  press(key::down);
  EXPECT_EQ(screen().cursor, 1);
}

TEST_F(NavigationTest, TheOpenKeyJumpsToTheMainPageAndDoesNothingThere) {
  open({"Advanced Settings", "World Settings"});
  hold(key::f7, 2);
  EXPECT_EQ(highlighted(), "Start Game");
  goTo("Ped Settings");
  hold(key::f7, 5);
  EXPECT_EQ(highlighted(), "Ped Settings");
}

TEST_F(NavigationTest, ThePauseMenuClosesTheMenuEvenWithBackInTheSameFrame) {
  for (const bool onSubPage : {false, true}) {
    // Back alone on a sub-page would lead to the main page, so that case shows that the pause menu
    // wins.
    onSubPage ? open({"Ped Settings"}) : openMenu();
    world.pauseMenuOpen = true;
    press(key::back);
    EXPECT_FALSE(screen().menuOpen);
    world.pauseMenuOpen = false;
  }
}

TEST_F(NavigationTest, ThePageStackIsNeverLeft) {
  // Thirty pushes stop at level 19, and going back by 40 ends at Closed instead of running below
  // the stack.
  for (int i = 0; i < 30; ++i) SetMenuPage(Page::WorldSettings);
  EXPECT_EQ(menuState.menuLevel, 19);
  SetMenuPrevious(40);
  SetMenuPrevious(1);
  EXPECT_EQ(menuState.currentMenu, Page::Closed);
  open({"Ped Settings"});
  EXPECT_EQ(screen().title, "Ped Settings");
}

TEST_F(NavigationTest, AnUnknownPageShowsNothingAndCanBeLeft) {
  SetMenuPage(46);
  frames(2);
  EXPECT_EQ(screen().title, "");
  press(key::back);
  EXPECT_EQ(screen().title, "Throngfall");
}

TEST_F(NavigationTest, AHeldDirectionStepsOnceAFrameAndOnceMoreOnRelease) {
  open({"Game Settings"});
  const Texts sounds = callsDuring([] { hold(key::right, 10); }, {"PLAY_SOUND"});
  // From level 1, ten held frames and the release make eleven steps, hence 12, with one sound for
  // each step.
  EXPECT_EQ(valueOf("Starting Level"), "12");
  EXPECT_THAT(sounds, AllOf(SizeIs(11),
                            Each(R"(PLAY_SOUND_FRONTEND(-1, "NAV_LEFT_RIGHT", "HUD_FRONTEND_DEFAULT_SOUNDSET", 0))")));
}

TEST_F(NavigationTest, SelectIsIgnoredForASecondAfterTyping) {
  open({"Player Settings", "Max Health"});
  world.keyboard.open = false;
  // 980 ms leaves the first enter within the second; the frames it takes carry the clock past it,
  // so the second enter is accepted.
  runFor(980);
  press(key::enter);
  EXPECT_FALSE(world.keyboard.open);
  press(key::enter);
  EXPECT_TRUE(world.keyboard.open);
}

TEST_F(NavigationTest, TheGamesControlsAreSuppressedInEveryOpenFrame) {
  Texts expected = {"DISPLAY_AMMO_THIS_FRAME(0)",  "DISPLAY_CASH(0)",
                    "SET_RADAR_ZOOM(0)",           "SET_MOBILE_PHONE_POSITION(0, 0, 0)",
                    "HIDE_HELP_TEXT_THIS_FRAME()", "SET_CINEMATIC_BUTTON_ACTIVE(1)"};
  // The finished list is compared in order, repeats included, so the add lines below must follow
  // the order in which the menu makes its calls.
  const auto add = [&](const std::string& before, std::initializer_list<int> numbers, const char* after) {
    for (const int number : numbers) expected.push_back(before + std::to_string(number) + after);
  };
  add("DISABLE_CONTROL_ACTION(0, ", {0, 99, 80}, ", 1)");
  add("SET_INPUT_EXCLUSIVE(2, ", {203, 201, 202}, ")");
  add("DISABLE_CONTROL_ACTION(0, ", {48}, ", 1)");
  add("SET_INPUT_EXCLUSIVE(2, ", {187, 188}, ")");
  add("DISABLE_CONTROL_ACTION(2, ", {201, 202, 189, 190, 187, 188, 191, 201}, ", 1)");
  add("HIDE_HUD_COMPONENT_THIS_FRAME(", {10, 6, 7, 9, 8}, ")");
  add("SET_INPUT_EXCLUSIVE(2, ", {189, 190}, ")");
  add("DISABLE_CONTROL_ACTION(0, ", {37,  157, 158, 159, 160, 161, 162, 163, 164, 165, 14,  15,  54,  55,  140, 141,
                                     143, 49,  74,  85,  51,  45,  55,  80,  22,  99,  115, 167, 166, 168, 169, 19},
      ", 1)");
  EXPECT_EQ(callsDuring([] { frames(); }, {"DIS", "HIDE", "SET_RADAR", "SET_MOBILE", "SET_CINEMATIC", "SET_INPUT"}),
            expected);
  EXPECT_THAT(callsDuring([] { press(key::back); }), Contains("ENABLE_ALL_CONTROL_ACTIONS(2)"));
}
