/*
 * Checks the layer between the plugin and its host: registration, the native calls of an idle
 * frame, argument passing and the keyboard state. Keys are judged by their age in ticks, so those
 * tests set the tick count by hand, send an event and then query.
 */
#include "host/keyboard.h"
#include "host/natives.h"
#include "support/fixture.h"

using HostTest = PluginTest;

TEST_F(HostTest, RegistersOnAttachAndUnregistersOnDetachOnly) {
  // Notices 2 and 3 report threads starting and ending, and neither may touch the registration.
  // Notice 0 is the detach of the process.
  for (const int threadNotice : {2, 3}) EXPECT_EQ(DllMain(nullptr, threadNotice, nullptr), 1);
  EXPECT_TRUE(isScriptRegistered() && isKeyboardHandlerRegistered());
  // The script is ended before the detach that unregisters it.
  unwindScript();
  EXPECT_EQ(DllMain(nullptr, 0, nullptr), 1);
  EXPECT_FALSE(isScriptRegistered() || isKeyboardHandlerRegistered());
}

TEST_F(HostTest, AnIdleFrameMakesFourNativeCalls) {
  EXPECT_EQ(callsDuring([] { frames(); }), lines(R"(
    GET_SCREEN_RESOLUTION(&, &)
    PLAYER_PED_ID()
    GET_VEHICLE_PED_IS_IN(2, 0)
    IS_DISABLED_CONTROL_PRESSED(2, 205)
    WAIT(0))"));
}

TEST_F(HostTest, ArgumentsAndResultsCrossTheSlotsIntact) {
  // Negative, fractional and very large values show that neither sign nor bits are lost on the way
  // in or out.
  SET_ENTITY_COORDS(playerPed, -1.5f, 2.25f, 1e9f, false, false, false, false);
  EXPECT_EQ(GET_ENTITY_COORDS(playerPed, true), (Vector3{-1.5f, 2.25f, 1e9f}));
  SET_PED_MAX_HEALTH(playerPed, -7);
  EXPECT_EQ(GET_PED_MAX_HEALTH(playerPed), -7);
  EXPECT_TRUE(DOES_ENTITY_EXIST(playerPed));
  EXPECT_FALSE(DOES_ENTITY_EXIST(0));
}

TEST_F(HostTest, KeysAgeAlikeBeforeAcrossAndAfterTheWrapOfTheTickCount) {
  for (const std::uint32_t start : {1000u, 0xFFFFFFF0u, 0xFFFFFFFFu, 1u}) {
    SCOPED_TRACE(start);
    world.tickCount = start;
    sendKey('A', false);
    sendKey('B', true);
    const auto at = [start](std::uint32_t age) {
      // The unsigned sum may wrap: 0xFFFFFFF0 + 99 is 83. Only a difference taken in the same
      // unsigned type still gives an age of 99. The false leaves the key uncleared, so it can be
      // asked again.
      world.tickCount = start + age;
      return std::pair(isKeyDown('A'), isKeyJustUp('B', false));
    };
    EXPECT_EQ(at(0), std::pair(true, true));
    // A release counts as just up for less than 100 ms, and a press as down for less than 5000.
    EXPECT_EQ(at(99), std::pair(true, true));
    EXPECT_EQ(at(100), std::pair(true, false));
    EXPECT_EQ(at(4999), std::pair(true, false));
    EXPECT_EQ(at(5000), std::pair(false, false));
  }
}

TEST_F(HostTest, AClearedKeyIsNeitherDownNorJustUpAtAnyTickCount) {
  // Just after the count starts, a cleared time of 0 would look like a recent event, so the low
  // values matter here.
  for (const std::uint32_t now : {0u, 1u, 4999u, 0xFFFFFFFFu}) {
    world.tickCount = now;
    sendKey('A', false);
    EXPECT_TRUE(isKeyDown('A'));
    sendKey('A', true);
    // Passing true clears the key, so the same question is answered with no right afterwards.
    EXPECT_TRUE(isKeyJustUp('A', true));
    EXPECT_FALSE(isKeyJustUp('A', true) || isKeyDown('A') || isKeyDown('Z')) << now;
  }
}

TEST_F(HostTest, KeyCodesEndAt254) {
  // Codes from 255 up are ignored by every function, including the reset.
  for (const std::uint32_t code : {254u, 255u, 0xFFFFFFFFu}) {
    sendKey(code, false);
    EXPECT_EQ(isKeyDown(code), code == 254);
    sendKey(code, true);
    EXPECT_EQ(isKeyJustUp(code, true), code == 254);
    resetKeyState(code);
  }
}
