#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "standin/world.h"

// Plays as a player does: it presses keys and reads what was drawn, and knows nothing of the plugin's insides. What
// cannot be done (a row that is not there) throws a Fault.
namespace standin {

namespace key {
inline constexpr std::uint32_t back = 8, enter = 13, left = 37, up = 38, right = 39, down = 40, f7 = 118;
}

struct Row {
  std::string label;  // without colour codes or the link's arrow
  std::string value;  // without the highlight's brackets
  bool isLink = false;
  bool isSeparator = false;
  bool highlighted = false;
};

struct Screen {
  std::vector<std::string> hud;
  bool menuOpen = false;
  std::string title;
  std::string subtitle;
  std::vector<Row> rows;  // those in the window
  int cursor = 0;
  int rowCount = 0;

  const Row* highlightedRow() const;
};

// What the last frame showed.
Screen screen();
std::ostream& operator<<(std::ostream& out, const Screen& shown);
std::string withoutColourCodes(std::string_view text);

void frames(int count = 1);
void runFor(int milliseconds);
void runUntil(const std::function<bool()>& done, int withinMilliseconds, std::string_view what);

// Down and up between two frames, which makes exactly one step; then a few frames for the menu to settle.
void press(std::uint32_t key, int times = 1);
void hold(std::uint32_t key, int frameCount);

// From anywhere to the main page.
void openMenu();
void closeMenu();

// A row is named by its label, or by the part of it before a colon.
void goTo(std::string_view label);
void select(std::string_view label);
void open(std::initializer_list<std::string_view> path);  // from the main page
std::string valueOf(std::string_view label);

// Right for a positive number of steps, left for a negative one. Returns what the row then shows.
std::string step(std::string_view label, int steps);

// The whole page, scrolled through.
std::vector<Row> allRows();
std::vector<std::string> allLabels();

// Closes the on-screen keyboard with this text, or cancels it, and waits until select works again.
void type(const std::optional<std::string>& text);

// The notifications since the last call.
std::vector<std::string> takeFeed();

void startGameFromMenu();

// Between two frames, wherever the script is waiting.
void loadSave();

// Waits for an enemy, kills it and waits until the plugin has noticed. Returns where it died.
Vector3 killNextEnemy();

// Walks to a box and waits until it is collected.
void collectBox(Object box);

}  // namespace standin
