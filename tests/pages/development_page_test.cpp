/*
 * Opens the development page, runs its queries one after another and reads their answers from the
 * feed; with development mode off, the main page offers no link to it.
 */
#include "helpers/feed.h"
#include "support/fixture.h"

using DevelopmentPageTest = MenuTest;

TEST_F(DevelopmentPageTest, IsHiddenOutsideDevelopmentMode) {
  EXPECT_THAT(allLabels(), ElementsAre("Start Game", "------ Settings ------", "Profile Manager", "Ped Settings",
                                       "Game Settings", "Player Settings", "Bodyguard Settings", "Advanced Settings",
                                       std::string(22, '-'), "Teleport to Waypoint"));
}

TEST_F(DevelopmentPageTest, AnswersItsQueries) {
  // Hashes are unsigned but shown as signed int, so those from 2147483648 up appear negative, like
  // -1920001264 below.
  const auto debug = [](std::uint32_t number) { return "~b~Debug:~s~ " + std::to_string(static_cast<int>(number)); };
  developmentMode = true;
  open({"Development Options", "Get Current Date Time"});
  EXPECT_THAT(takeFeed(), ElementsAre("Hour: 13", "Minute: 14", "Second: 15", "Day of Week: 2", "Day of Month: 17",
                                      "Month: 8", "Year: 2013"));

  select("Get Hash Key"), type("s_m_y_swat_01"), select("Get Hash Key"), type("unknown");
  EXPECT_THAT(takeFeed(), ElementsAre("~b~Debug:~s~ -1920001264", error("Invalid Model")));

  // Without a player ped this query posts nothing, so the later check finds one entry.
  select("Get Current Weapon Group");
  gameState.playerPed = playerPed;
  select("Get Current Weapon Group");
  EXPECT_THAT(takeFeed(), ElementsAre(debug(hashOf("GROUP_PISTOL"))));

  goTo("Start Game Timer");
  // Enter is handled in the next frame, when the timer will have moved on by one frame.
  const std::uint32_t started = world.gameTimer + world.frameMilliseconds;
  press(key::enter), select("End Game Timer");
  EXPECT_THAT(takeFeed(), ElementsAre(debug(started), debug(120)));
}
