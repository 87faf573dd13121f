#pragma once

#include <array>
#include <cstdint>

#include "menu/page_ids.h"

// The menu is immediate-mode: the open page adds its rows anew in every frame, and only this is kept between frames.

enum class NavAction : std::uint8_t { None, Up, Down, WrapToLast, WrapToFirst };

inline constexpr int menuStackSize = 20;

struct MenuState {
  std::uint16_t currentMenu = Page::Closed;
  std::uint16_t currentOption = 0;            // the highlighted row, from 1; separators count
  std::uint16_t optionCount = 0;              // rows added so far in this frame
  std::uint16_t totalOptions = 0;             // rows of the previous frame
  NavAction lastNavAction = NavAction::None;  // tells a separator which way to push the cursor

  // The parent page and its row, for each level from 1. Slot 0 stays 0: stepping back from there closes the menu.
  std::int16_t menuLevel = 0;
  std::array<int, menuStackSize> menuStack{};
  std::array<int, menuStackSize> optionStack{};

  int nextMenu = 0;            // the page that a link row asked for in this frame
  float optionY = 0.0f;        // of the row being added; 0 outside the window
  bool optionPressed = false;  // the widgets' own flag, which also takes the reports that no page acts on
};

inline MenuState menuState;
