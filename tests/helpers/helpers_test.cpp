/*
 * Checks the small helpers by their results at the limits: text joining and number parsing,
 * distances and directions, random numbers, feed messages, sprites and the search for the nearest
 * ped. The first groups are pure functions and need no world. Those on the HelpersTest fixture
 * record native calls, and the sprite needs frames to pass between request and drawing.
 */
#include "helpers/drawing.h"
#include "helpers/feed.h"
#include "helpers/nearby_peds.h"
#include "helpers/random.h"
#include "helpers/text.h"
#include "helpers/vectors.h"
#include "support/fixture.h"

using HelpersTest = PluginTest;

TEST(Text, JoiningCutsAt127Characters) {
  EXPECT_STREQ(AddStrings("Level: ", "3"), "Level: 3");
  const std::string hundred(100, 'a');
  const std::string tooLong(300, 'b');
  // The first text takes 100 of the 127 characters, which leaves 27 for the second. In the next
  // line the first fills them all and the second is lost.
  EXPECT_EQ(AddStrings(hundred.c_str(), tooLong.c_str()), hundred + std::string(27, 'b'));
  EXPECT_EQ(AddStrings(tooLong.c_str(), "c"), std::string(127, 'b'));
  EXPECT_STREQ(AddStrings("", ""), "");
}

TEST(Text, NumbersAreReadAsFarAsTheyGoAndStayDefinedOutsideTheRange) {
  // Reading skips leading blanks, takes a sign and stops at the first character that doesn't fit.
  // Beyond the range the result stays at the nearest limit.
  const std::pair<const char*, int> cases[] = {{"", 0},
                                               {"abc", 0},
                                               {"12abc", 12},
                                               {"  -7", -7},
                                               {"+7.9", 7},
                                               {"2147483648", intMax},
                                               {"-2147483649", intMin},
                                               {"99999999999999999999999", intMax}};
  for (const auto& [text, number] : cases) EXPECT_EQ(CharToInt(text), number) << text;
  // Here a number that is too large wraps instead of stopping at the limit: 3000000000 -
  // 4294967296 = -1294967296.
  EXPECT_EQ(CharToLong("3000000000"), CharToLong("-1294967296"));

  // Only 1 and 0 decide by themselves, and text without a number reads as 0. Any other number
  // gives the fallback, so both fallbacks are tried.
  for (const bool fallback : {false, true}) {
    EXPECT_TRUE(CharToBool("1", fallback));
    EXPECT_FALSE(CharToBool("0", fallback) || CharToBool("abc", fallback));
    EXPECT_EQ(CharToBool("2", fallback), fallback);
    EXPECT_EQ(CharToBool("", fallback), fallback);
  }
}

TEST(Text, FloatsReadBackExactly) {
  EXPECT_EQ(floatToText(0.845f), "0.845");
  // The shortest text of the last one would come back as its neighbour.
  for (const float value : {0.1f + 0.2f, -2043.974f, 3.4028235e38f, 1e-45f, 7.038531e-26f}) {
    // Compared exactly on purpose. The list includes the largest float and the smallest above
    // zero, where a lost digit could end in infinity or zero.
    EXPECT_EQ(CharToFloat(floatToText(value).c_str()), value);
  }
}

TEST(Vectors, DistancesAndDirections) {
  EXPECT_EQ(GetDistance({1, 1, 1}, {4, 5, 13}), 13.0f);
  // Angles are in degrees, x for pitch and z for yaw; the roll of 45 changes nothing. At a pitch
  // of 150 the cosine is -0.866, but y is expected to be positive, so its absolute value is used.
  const std::pair<Vector3, Vector3> cases[] = {
      {{0, 0, 0}, {0, 1, 0}}, {{0, 45, 90}, {-1, 0, 0}}, {{90, 0, 0}, {0, 0, 1}}, {{150, 0, 0}, {0, 0.866025f, 0.5f}}};
  for (const auto& [rotation, direction] : cases)
    EXPECT_LT(GetDistance(RotationToDirection(rotation), direction), 1e-5f) << rotation;
}

TEST(Random, CoversRangesWiderThanOneDrawOfWindowsGenerator) {
  std::set<int> tenths;
  // Windows' rand() ends at 32767, so a single draw would stay in the first tenth of a million.
  // With 1000 draws, missing any tenth by chance is practically impossible.
  for (int draw = 0; draw < 1000; ++draw) tenths.insert(randomInt(1'000'000) / 100'000);
  EXPECT_THAT(tenths, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(HelpersTest, NotificationsCarryTheirPrefixesAndDebugNotesStayHidden) {
  PrintError("a");
  PrintWarning("b");
  PrintCaution("c");
  PrintDebug("hidden");
  developmentMode = true;
  PrintDebug("d");
  EXPECT_THAT(takeFeed(), ElementsAre("~r~Error:~s~ a", "~o~Warning:~s~ b", "~o~Caution:~s~ c", "~b~Debug:~s~ d"));
  // The two functions go through different natives, which the feed's text alone wouldn't show.
  EXPECT_THAT(callsDuring([] { PrintText("e"), PrintAlways("f"); }, {"_DRAW"}),
              ElementsAre("_DRAW_NOTIFICATION(2000, 1)", "_DRAW_NOTIFICATION_2(0, 1)"));
}

TEST_F(HelpersTest, ASpriteIsRequestedUntilItCanBeDrawn) {
  const auto draw = [] { drawSprite("Dict", "tex", 0.1f, 0.2f, 0.3f, 0.4f, 90.0f, {1, 2, 3, 4}); };
  EXPECT_THAT(callsDuring(draw, {"REQUEST", "DRAW"}), ElementsAre(R"(REQUEST_STREAMED_TEXTURE_DICT("Dict", 0))"));
  // The dictionary loads in the meantime. The next call then draws without asking again.
  frames(2);
  EXPECT_THAT(callsDuring(draw, {"REQUEST", "DRAW"}),
              ElementsAre(R"(DRAW_SPRITE("Dict", "tex", 0.1, 0.2, 0.3, 0.4, 90, 1, 2, 3, 4))"));
}

TEST_F(HelpersTest, TheNearestPedIsTheFirstOfEqualsAndHasToBeControllable) {
  // Starts at -1 so that the 0 below proves the result was written even with no ped around.
  Ped nearest = -1;
  EXPECT_THAT(callsDuring([&] { getNearestPed(&nearest); }, {"NETWORK"}), IsEmpty());
  EXPECT_EQ(nearest, 0);

  // A dozen peds further away come first, so the search can't settle for the first few it is
  // given. The two at 5 metres are equally near.
  for (int i = 0; i < 12; ++i) spawn(Kind::Ped, 0, besidePlayer(20, 0));
  const Ped first = spawn(Kind::Ped, 0, besidePlayer(5, 0));
  spawn(Kind::Ped, 0, besidePlayer(0, 5));
  getNearestPed(&nearest);
  EXPECT_EQ(nearest, first);

  // When control is refused the result is 0, not the next nearest ped.
  world.grantsControl = false;
  getNearestPed(&nearest);
  EXPECT_EQ(nearest, 0);
}
