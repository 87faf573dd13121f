#pragma once

// The ini file holds the menu's keys and whether the startup profile is used.

// Creates the data folders and reads the ini file.
void initSettingsFiles();

// Writes the file from the current values when it cannot be read.
void loadIniFile();

bool saveIniFile();
