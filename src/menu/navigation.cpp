/*
 * Moves the cursor, keeps the stack of parent pages, and opens or closes the menu, all through the
 * shared menuState. subMenuHandler runs the page first, then enters a requested link, then reads
 * the navigation keys, so a cursor move shows from the next frame on. SetMenuPage pushes the
 * current page and row, and SetMenuPrevious pops them again.
 */
#include "menu/navigation.h"

#include <algorithm>
#include <cstdint>

#include "helpers/sounds.h"
#include "host/natives.h"
#include "menu/input.h"
#include "menu/state.h"

namespace {

// Row numbers are 16 bits wide and wrap.
void moveCursor(int row, NavAction action) {
  menuState.currentOption = static_cast<std::uint16_t>(row);
  // AddBreak reads this when the page next runs, to push the cursor off a separator in the same
  // direction.
  menuState.lastNavAction = action;
  PlaySoundFrontend("NAV_UP_DOWN");
}

void Up() { moveCursor(menuState.currentOption - 1, NavAction::Up); }
void Down() { moveCursor(menuState.currentOption + 1, NavAction::Down); }
void Bottom() { moveCursor(menuState.totalOptions, NavAction::WrapToLast); }
void Top() { moveCursor(1, NavAction::WrapToFirst); }

void whileMenuClosed() {
  if (!isActivationPressed()) return;
  PlaySound("FocusIn", "HintCamSounds");
  menuState.currentMenu = Page::Main;
  // SetMenuClosed leaves the level where it was, so a menu closed three levels deep must start
  // again from 0 here.
  menuState.menuLevel = 0;
  menuState.currentOption = 1;
}

// A page that loses rows must not leave the cursor below its end, from where Down would never wrap.
void keepCursorOnShrunkPage() {
  // Tested against the previous frame's count, so this must run before totalOptions is replaced.
  // With the cursor on row 8 of 8 and 5 rows left, it moves to 5.
  const bool wasOnPage = menuState.currentOption <= menuState.totalOptions;
  if (wasOnPage && menuState.optionCount > 0)
    menuState.currentOption = std::min(menuState.currentOption, menuState.optionCount);
}

void whileMenuOpen() {
  keepCursorOnShrunkPage();
  menuState.totalOptions = menuState.optionCount;
  menuState.optionCount = 0;
  menuState.lastNavAction = NavAction::None;

  if (IS_PAUSE_MENU_ACTIVE()) SetMenuClosed();

  DISPLAY_AMMO_THIS_FRAME(false);
  DISPLAY_CASH(false);
  SET_RADAR_ZOOM(0);
  SET_MOBILE_PHONE_POSITION(0.0f, 0.0f, 0.0f);
  DisableMenuControls();

  if (CheckKeyUpJustPressed()) menuState.currentOption == 1 ? Bottom() : Up();
  if (CheckKeyDownJustPressed()) menuState.currentOption == menuState.totalOptions ? Top() : Down();
  if (CheckKeyBackJustPressed()) menuState.currentMenu == Page::Main ? SetMenuClosed() : SetMenuPrevious(1);

  // Still held in the next frame, the open input reopens the menu: a jump to the main page.
  if (menuState.currentMenu != Page::Main && isActivationPressed()) SetMenuClosed();
}

}  // namespace

void subMenuHandler() {
  if (menuState.currentMenu == Page::Closed) {
    whileMenuClosed();
    return;
  }
  subMenuSwitch();
  if (menuState.nextMenu != 0) {
    SetMenuPage(menuState.nextMenu);
    menuState.nextMenu = 0;
  }
  whileMenuOpen();
}

void SetMenuPage(int page) {
  // Level 19 is the last slot: there 19 + 1 >= 20 holds and the page is not entered.
  if (menuState.menuLevel + 1 >= menuStackSize) return;
  const int level = ++menuState.menuLevel;
  menuState.menuStack[level] = menuState.currentMenu;
  menuState.optionStack[level] = menuState.currentOption;
  menuState.currentMenu = static_cast<std::uint16_t>(page);
  menuState.currentOption = 1;
  menuState.optionCount = 0;
}

void SetMenuPrevious(int levels) {
  for (int i = 0; i < levels && menuState.menuLevel >= 0; ++i) {
    const int level = menuState.menuLevel--;
    menuState.currentMenu = static_cast<std::uint16_t>(menuState.menuStack[level]);
    menuState.currentOption = static_cast<std::uint16_t>(menuState.optionStack[level]);
  }
  // Rows already added belong to the page being left; at 0 they cannot pull the restored cursor up
  // in keepCursorOnShrunkPage.
  menuState.optionCount = 0;
  PlaySoundFrontend("BACK");
}

void SetMenuClosed() {
  enableFrontendControls();
  PlaySoundFrontend("BACK");
  menuState.currentMenu = Page::Closed;
}

void backToFirstRow(int levels) {
  SetMenuPrevious(levels);
  menuState.currentOption = 1;
}
