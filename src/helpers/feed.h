#pragma once

// Unlocks the development pages, the debug notes and the shop's cheats. Nothing in the plugin sets it.
inline bool developmentMode = false;

// Notifications in the game's feed: the plugin's only way of speaking to the player.
void PrintText(const char* text);
void PrintAlways(const char* text);
void PrintError(const char* message);
void PrintWarning(const char* message);
void PrintCaution(const char* message);
void PrintDebug(const char* message);

// The label followed by the number.
void PrintNumber(const char* label, int number);
