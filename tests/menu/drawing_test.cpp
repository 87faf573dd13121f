/*
 * Checks how the menu looks by opening pages, pressing keys and comparing the shapes and texts
 * drawn in a frame. Shapes are read from recorded native calls and texts from the world's list.
 * Positions are fractions of the screen, and rows lie 0.035 apart.
 */
#include "helpers/feed.h"
#include "menu/style.h"
#include "support/fixture.h"

using DrawingTest = MenuTest;

namespace {

// Runs one frame, and afterwards world.texts can be compared alongside the shapes.
Texts shapes() {
  return callsDuring([] { frames(); }, {"DRAW_"});
}

std::string describe(const DrawnText& text) {
  std::ostringstream out;
  // Leaves the colour out, so tests check that separately.
  out << text.text << " at " << text.x << ' ' << text.y << " font " << text.font << " scale " << text.scaleX << ' '
      << text.scaleY << (text.centred ? " centred" : "");
  return out.str();
}

}  // namespace

TEST_F(DrawingTest, AShortPageHasItsFrameAndTextsInPlace) {
  settings.location.locationStartPointEnabled = true;
  open({"Game Settings", "Location Settings"});
  // Three rows of 0.035 give the background its height of 0.105. Centred at 0.2115 it begins at
  // 0.159, which puts the middle of the first row, and so the highlight, at 0.1765.
  EXPECT_EQ(shapes(), lines(R"(
    DRAW_SPRITE("CommonMenu", "interaction_bgd", 0.16, 0.1175, 0.2, 0.083, 0, 255, 255, 255, 255)
    DRAW_RECT(0.16, 0.2115, 0.2, 0.105, 15, 15, 15, 220)
    DRAW_RECT(0.16, 0.2815, 0.2, 0.0345, 20, 20, 20, 255)
    DRAW_RECT(0.16, 0.265, 0.2, 0.0022, 20, 20, 20, 255)
    DRAW_RECT(0.16, 0.1765, 0.2, 0.035, 255, 255, 255, 140))"));

  Texts texts;
  // Uses the texts of the frame that shapes() has just run, so it has to follow that call.
  std::ranges::transform(world.texts, std::back_inserter(texts), describe);
  EXPECT_EQ(texts, lines(R"(
    1 / 3 at 0.2205 0.2691 font 0 scale 0 0.26
    Location Settings at 0.16 0.09 font 1 scale 0.75 0.75 centred
    Throngfall at 0.16 0.132 font 1 scale 0.5 0.4 centred
    Enable Start Point at 0.066 0.16 font 4 scale 0.4 0.4
    ON at 0.233 0.16 font 4 scale 0.34 0.34 centred
    Set Current Position As Start Point at 0.066 0.195 font 4 scale 0.4 0.4
    IPL Loading  ~b~> at 0.066 0.23 font 4 scale 0.4 0.4)"));
  EXPECT_EQ(drawn("ON").colour, (Colour{102, 255, 102, 250}));
}

TEST_F(DrawingTest, ALongPageScrollsWithTheCursorOnItsLastLine) {
  open({"Ped Settings"});
  // The page shows 14 rows at most: 14 * 0.035 = 0.49. At the top the arrow is turned by 270, at
  // the end by 90, and in between a two-way arrow replaces it.
  EXPECT_THAT(shapes(), IsSupersetOf(lines(R"(
    DRAW_RECT(0.16, 0.404, 0.2, 0.49, 15, 15, 15, 220)
    DRAW_RECT(0.16, 0.6665, 0.2, 0.0345, 20, 20, 20, 255)
    DRAW_RECT(0.16, 0.65, 0.2, 0.0022, 20, 20, 20, 255)
    DRAW_SPRITE("CommonMenu", "arrowright", 0.16, 0.665, 0.025, 0.05, 270, 255, 255, 255, 255))")));

  press(key::down, 13);
  EXPECT_EQ(screen().rows.front().label, "Ped Models");
  EXPECT_THAT(shapes(), Contains(HasSubstr(R"("shop_arrows_upANDdown", 0.16, 0.665, 0.025, 0.05, 0,)")));

  // From here the list moves and the cursor stays on the lowest line: 0.16 + 13 * 0.035 = 0.615.
  press(key::down, 6);
  EXPECT_THAT(screen().rows, SizeIs(14));
  EXPECT_EQ(screen().rows.front().label, "Initial Shoot Rate");
  EXPECT_TRUE(screen().rows.back().highlighted);
  EXPECT_FLOAT_EQ(drawn("Ped Zombie Movements").y, 0.615f);
  EXPECT_THAT(shapes(), Contains(HasSubstr(R"("arrowright", 0.16, 0.665, 0.025, 0.05, 90,)")));
}

TEST_F(DrawingTest, TheHighlightedValueIsLargerAndBracketed) {
  open({"Game Settings"});
  goTo("Level Up Break Time");
  // The brackets are part of the drawn text, so the highlighted value is looked up by them, and by
  // its number once the cursor has left.
  EXPECT_EQ(describe(drawn("< ")), "< 25.0 > at 0.233 0.37 font 0 scale 0.3 0.3 centred");
  press(key::down);
  EXPECT_EQ(describe(drawn("25.0")), "25.0 at 0.233 0.37 font 0 scale 0.26 0.26 centred");
}

TEST_F(DrawingTest, TheAppearancePagesChangeColoursAndFonts) {
  developmentMode = true;
  open({"Development Options", "Settings", "Menu Colours", "Background"});
  // Colour parts wrap at both ends. Fifteen steps take green from 15 to 0 and the sixteenth to
  // 255; opacity goes from 220 past 255 to 0.
  EXPECT_EQ(step("Green", -16), "255");
  EXPECT_EQ(step("Opacity", 36), "0");
  EXPECT_THAT(shapes(), Contains(HasSubstr(", 15, 255, 15, 0)")));

  open({"Development Options", "Settings", "Menu Fonts", "Options", "Pricedown"});
  // The chosen font shows on the rows of the page above, so the test goes back to read it.
  press(key::back);
  EXPECT_EQ(drawn("Title").text, "Title  ------");
  EXPECT_EQ(drawn("Title").font, 7);
  EXPECT_EQ(drawn("Options").text, "Options  ~b~>");
}

TEST_F(DrawingTest, TheMenuCanBeCentredAndMovedBetweenItsLimits) {
  developmentMode = true;
  open({"Development Options", "Settings", "Centre Options"});
  // The position stops at its limits instead of wrapping, hence 80 steps each way. It counts
  // hundredths of the screen: 0.16 + 0.69 = 0.85, which every shape and the centred labels must
  // share.
  EXPECT_EQ(step("Menu Position", 80), "69");
  EXPECT_NEAR(drawn("Menu Colours").x, 0.85f, 1e-5f);
  EXPECT_TRUE(drawn("Menu Colours").centred);
  EXPECT_THAT(shapes(), Each(HasSubstr("0.85")));
  EXPECT_EQ(step("Menu Position", -80), "-1");
}
