/*
 * Gives names to the numbers that the menu hands to Windows and to the game's natives. The enums
 * are unscoped, so they convert to plain integers in those calls, while the namespaces around them
 * keep short names such as Left or Jump from clashing.
 */
#pragma once

// Windows virtual-key codes.
namespace Key {
enum Id : unsigned {
  Backspace = 8,
  Enter = 13,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  // Windows sends the numpad codes only while Num Lock is on; with it off, numpad 8 arrives as Up,
  // 38.
  Numpad0 = 96,
  Numpad2 = 98,
  Numpad4 = 100,
  Numpad5 = 101,
  Numpad6 = 102,
  Numpad8 = 104,
};
}

namespace ControlGroup {
// The first argument of the control natives, passed along with a Control number.
enum Id : int { Gameplay = 0, Frontend = 2 };
}

// The game's control numbers.
namespace Control {
enum Id : int {
  NextCamera = 0,
  WeaponWheelNext = 14,
  WeaponWheelPrevious = 15,
  CharacterWheel = 19,
  Jump = 22,
  SelectWeapon = 37,
  Reload = 45,
  HudSpecial = 48,
  Arrest = 49,
  Context = 51,
  WeaponSpecialTwo = 54,
  Dive = 55,
  VehicleHeadlight = 74,
  VehicleCinematicCamera = 80,
  VehicleRadioWheel = 85,
  VehicleNextWeapon = 99,
  AircraftNextWeapon = 115,
  MeleeLight = 140,
  MeleeHeavy = 141,
  MeleeBlock = 143,
  SelectUnarmed = 157,
  SelectMelee = 158,
  SelectHandgun = 159,
  SelectShotgun = 160,
  SelectSmg = 161,
  SelectRifle = 162,
  SelectSniper = 163,
  SelectHeavy = 164,
  SelectSpecial = 165,
  SelectMichael = 166,
  SelectFranklin = 167,
  SelectTrevor = 168,
  SelectOnlineCharacter = 169,
  FrontendDown = 187,
  FrontendUp = 188,
  FrontendLeft = 189,
  FrontendRight = 190,
  FrontendButtonDown = 191,
  FrontendAccept = 201,
  FrontendCancel = 202,
  FrontendX = 203,
  ScriptButtonDown = 223,
  ScriptButtonRight = 225,
  ScriptPadUp = 232,
  ScriptPadDown = 233,
};
}

namespace HudComponent {
enum Id : int { VehicleName = 6, AreaName = 7, VehicleClass = 8, StreetName = 9, HelpText = 10 };
}
