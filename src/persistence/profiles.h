#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view profileExtension = ".xml";

// The path of a profile that could be neither read nor put aside. A save to it fails until it can be put aside.
inline std::string unreadableProfile;

std::string profilePath(std::string_view fileName);

// Reads the profile over the current settings. When it cannot be read, `createIfMissing` waits for a file in use,
// and then takes the factory values, which it saves only if the old file could be put aside; otherwise nothing changes
// and the result is false.
bool loadProfile(const std::string& path, bool createIfMissing);

// Reports its own failure.
bool saveProfile(const std::string& path);

// The startup profile, or the factory values when the ini file says not to use it.
void loadStartupSettings();

void loadStartupProfile();
bool saveStartupProfile();

// Whether the profile manager shows a file of this name.
bool isListedProfile(std::string_view fileName);

// Whether a typed name makes an ordinary file that the profile manager will show.
bool isValidProfileName(std::string_view name);
