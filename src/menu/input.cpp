/*
 * Turns controller and keyboard state into the menu's few actions: accept, back and the four
 * directions. The CheckKey functions only report, while the IsOption functions also play a sound
 * when the answer is yes. DisableMenuControls keeps the game from acting on the same buttons, and
 * the queries use the IS_DISABLED natives, which still see a control that has been disabled. Both
 * kinds of call belong in every frame that the menu is open.
 */
#include "menu/input.h"

#include <initializer_list>

#include "helpers/arithmetic.h"
#include "helpers/sounds.h"
#include "helpers/text_input.h"
#include "host/keyboard.h"
#include "host/natives.h"
#include "host/platform.h"
#include "menu/controls.h"
#include "settings/settings.h"

namespace {

// The controller counts at the moment of pressing, the keyboard at the release of the key. A yes
// from an earlier source skips the later ones.
bool isJustPressed(Control::Id control, Key::Id numpadKey, Key::Id key) {
  return IS_DISABLED_CONTROL_JUST_PRESSED(ControlGroup::Frontend, control) || isKeyJustUp(numpadKey, true) ||
         isKeyJustUp(key, true);
}

// Stays true for as long as the button or key is down, unlike isJustPressed.
bool isHeld(Control::Id control, Key::Id numpadKey, Key::Id key) {
  return IS_DISABLED_CONTROL_PRESSED(ControlGroup::Frontend, control) || isKeyDown(numpadKey) || isKeyDown(key);
}

bool withSound(bool pressed, const char* sound) {
  if (pressed) PlaySoundFrontend(sound);
  return pressed;
}

void disableControls(ControlGroup::Id group, std::initializer_list<Control::Id> controls) {
  for (const Control::Id control : controls) DISABLE_CONTROL_ACTION(group, control, true);
}

void reserveControls(std::initializer_list<Control::Id> controls) {
  for (const Control::Id control : controls) SET_INPUT_EXCLUSIVE(ControlGroup::Frontend, control);
}

}  // namespace

bool isActivationPressed() {
  const CommonSettings& common = settings.common;
  // The controller needs both buttons held and the option enabled; the keyboard key works
  // regardless of that option. This reports a held state, so it stays true over several frames.
  return (IS_DISABLED_CONTROL_PRESSED(ControlGroup::Frontend, common.menuControllerKey1) &&
          IS_DISABLED_CONTROL_PRESSED(ControlGroup::Frontend, common.menuControllerKey2) &&
          common.menuControllerKeyEnabled) ||
         isKeyDown(common.menuKey);
}

// A difference of 1000 ms still counts as just after typing; 1001 no longer does.
bool isAfterTextInput() { return timerDifference(clockMilliseconds(), lastTextInputTick) < 1001; }

bool CheckKeyAcceptPressed() {
  // Keys count on release, so the Enter that ends a text entry could otherwise also choose the
  // highlighted row. Back and the directions are not held up by this wait.
  return isJustPressed(Control::ScriptButtonDown, Key::Numpad5, Key::Enter) && !isAfterTextInput();
}

bool CheckKeyBackJustPressed() { return isJustPressed(Control::ScriptButtonRight, Key::Numpad0, Key::Backspace); }
bool CheckKeyUpJustPressed() { return isJustPressed(Control::ScriptPadUp, Key::Numpad8, Key::Up); }
bool CheckKeyDownJustPressed() { return isJustPressed(Control::ScriptPadDown, Key::Numpad2, Key::Down); }
bool CheckKeyLeftJustPressed() { return isJustPressed(Control::FrontendLeft, Key::Numpad4, Key::Left); }
bool CheckKeyLeftPressed() { return isHeld(Control::FrontendLeft, Key::Numpad4, Key::Left); }
bool CheckKeyRightJustPressed() { return isJustPressed(Control::FrontendRight, Key::Numpad6, Key::Right); }
bool CheckKeyRightPressed() { return isHeld(Control::FrontendRight, Key::Numpad6, Key::Right); }

bool IsOptionPressed() { return withSound(CheckKeyAcceptPressed(), "SELECT"); }
bool IsOptionLeftJustPressed() { return withSound(CheckKeyLeftJustPressed(), "NAV_LEFT_RIGHT"); }
// The sound plays on each call that finds the button down, so the caller sets the pace of the
// repeats.
bool IsOptionLeftPressed() { return withSound(CheckKeyLeftPressed(), "NAV_LEFT_RIGHT"); }
bool IsOptionRightJustPressed() { return withSound(CheckKeyRightJustPressed(), "NAV_LEFT_RIGHT"); }
bool IsOptionRightPressed() { return withSound(CheckKeyRightPressed(), "NAV_LEFT_RIGHT"); }

void DisableMenuControls() {
  using namespace Control;
  using namespace HudComponent;

  // Hiding and disabling last for one frame only, so all of this has to be repeated while the menu
  // is open.
  HIDE_HELP_TEXT_THIS_FRAME();
  SET_CINEMATIC_BUTTON_ACTIVE(true);
  disableControls(ControlGroup::Gameplay, {NextCamera, VehicleNextWeapon, VehicleCinematicCamera});
  reserveControls({FrontendX, FrontendAccept, FrontendCancel});
  disableControls(ControlGroup::Gameplay, {HudSpecial});
  reserveControls({FrontendDown, FrontendUp});
  // The game stops reacting to these, yet left and right still reach the menu through the
  // IS_DISABLED natives.
  disableControls(ControlGroup::Frontend, {FrontendAccept, FrontendCancel, FrontendLeft, FrontendRight, FrontendDown,
                                           FrontendUp, FrontendButtonDown, FrontendAccept});
  for (const int component : {HelpText, VehicleName, AreaName, StreetName, VehicleClass}) {
    HIDE_HUD_COMPONENT_THIS_FRAME(component);
  }
  reserveControls({FrontendLeft, FrontendRight});
  // Keeps weapons from being switched while the menu is in use.
  disableControls(ControlGroup::Gameplay,
                  {SelectWeapon, SelectUnarmed, SelectMelee, SelectHandgun, SelectShotgun, SelectSmg, SelectRifle,
                   SelectSniper, SelectHeavy, SelectSpecial, WeaponWheelNext, WeaponWheelPrevious, WeaponSpecialTwo});
  disableControls(ControlGroup::Gameplay,
                  {Dive, MeleeLight, MeleeHeavy, MeleeBlock, Arrest, VehicleHeadlight, VehicleRadioWheel, Context,
                   Reload, Dive, VehicleCinematicCamera, Jump, VehicleNextWeapon, AircraftNextWeapon});
  // Blocks the character wheel and the direct choice of a character.
  disableControls(ControlGroup::Gameplay,
                  {SelectFranklin, SelectMichael, SelectTrevor, SelectOnlineCharacter, CharacterWheel});
}

// Lifts the block on the Frontend group at once. Gameplay controls are not touched here; they
// return by themselves in the frame after DisableMenuControls stops being called.
void enableFrontendControls() { ENABLE_ALL_CONTROL_ACTIONS(ControlGroup::Frontend); }
