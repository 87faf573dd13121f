/*
 * Adds a page of tools that print the clock, a model's hash, the weapon group and the time between
 * two selections. All rows are added first and the chosen action runs after them, so the keyboard
 * does not open halfway through the page.
 */
#include "game/weapons.h"
#include "helpers/feed.h"
#include "helpers/text.h"
#include "host/natives.h"
#include "pages/common.h"
#include "pages/pages.h"

namespace {

// Stays 0 until "Start Game Timer" is selected, and keeps its value when the page is left.
int developmentTimerStart = 0;

void debugNumber(int number) { PrintDebug(intToNewCString(number).c_str()); }

void printDateTime() {
  PrintNumber("Hour: ", GET_CLOCK_HOURS());
  PrintNumber("Minute: ", GET_CLOCK_MINUTES());
  PrintNumber("Second: ", GET_CLOCK_SECONDS());
  PrintNumber("Day of Week: ", GET_CLOCK_DAY_OF_WEEK());
  PrintNumber("Day of Month: ", GET_CLOCK_DAY_OF_MONTH());
  PrintNumber("Month: ", GET_CLOCK_MONTH());
  PrintNumber("Year: ", GET_CLOCK_YEAR());
}

}  // namespace

void DevelopmentOptions() {
  AddTitle("Development Options", "");
  linkRow("Settings", Page::Appearance);
  const bool current_datetime = optionRow("Get Current Date Time");
  const bool get_hash = optionRow("Get Hash Key");
  const bool weapon_group = optionRow("Get Current Weapon Group");
  const bool game_timer = optionRow("Start Game Timer");
  const bool game_timer_end = optionRow("End Game Timer");

  if (game_timer) {
    developmentTimerStart = GET_GAME_TIMER();
    debugNumber(developmentTimerStart);
  } else if (game_timer_end) {
    debugNumber(timerDifference(GET_GAME_TIMER(), developmentTimerStart));
  } else if (weapon_group) {
    Hash weapon = 0;
    // Nothing is printed when getPlayerWeapon returns false.
    if (getPlayerWeapon(weapon)) debugNumber(static_cast<int>(GET_WEAPONTYPE_GROUP(weapon)));
  } else if (get_hash) {
    // As an int, a hash of 2147483648 or more prints as a negative number.
    if (const auto typed = promptForModel("Input Model Name: ")) debugNumber(static_cast<int>(typed->model));
  } else if (current_datetime) {
    printDateTime();
  }
}
