#include "persistence/profiles.h"

#include <algorithm>
#include <initializer_list>

#include "helpers/feed.h"
#include "persistence/files.h"
#include "persistence/profile_format.h"
#include "persistence/xml.h"
#include "settings/settings.h"

namespace {

constexpr std::string_view startupProfileName = "_default";
constexpr std::string_view startupProfileFile = "_default.xml";

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
  return std::ranges::find(choices, text) != choices.end();
}

std::string toLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  }
  return lower;
}

bool isForbiddenInFileName(unsigned char character) {
  constexpr std::string_view reserved = R"(/\<>:"|?*)";
  return character < ' ' || character == 0x7F || reserved.find(static_cast<char>(character)) != std::string_view::npos;
}

// Windows takes these for devices whatever extension follows, and ignores blanks before it.
bool isDeviceName(std::string_view lowerName) {
  std::string_view stem = lowerName.substr(0, lowerName.find('.'));
  while (stem.ends_with(' ')) stem.remove_suffix(1);
  if (stem.starts_with("com") || stem.starts_with("lpt")) {
    return isOneOf(stem.substr(3), {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "¹", "²", "³"});
  }
  return isOneOf(stem, {"con", "prn", "aux", "nul", "conin$", "conout$"});
}

// It may only have been locked, or be one typing mistake away from a player's settings.
bool keepUnreadableProfile() {
  const bool kept = isFileMissing(unreadableProfile) || replaceWhenFree(unreadableProfile, unreadableProfile + ".bak");
  if (kept) unreadableProfile.clear();
  return kept;
}

}  // namespace

std::string profilePath(std::string_view fileName) { return std::string(profilesFolder).append(fileName); }

bool loadProfile(const std::string& path, bool createIfMissing) {
  pugi::xml_document document;
  if (loadXml(document, path)) {
    readProfileSettings(document);
    return true;
  }
  if (!createIfMissing) return false;

  PrintDebug("Profile Not Found. Creating new one.");
  resetToFactoryDefault();
  unreadableProfile = path;
  if (keepUnreadableProfile()) saveProfile(path);
  return true;
}

bool saveProfile(const std::string& path) {
  pugi::xml_document document;
  writeProfileSettings(document.append_child("Profile"));
  const bool saved = (path != unreadableProfile || keepUnreadableProfile()) && saveXml(document, path);
  if (!saved) PrintError("Unable to save profile.");
  return saved;
}

void loadStartupSettings() {
  if (settings.profile.profileUseStartup) {
    loadStartupProfile();
  } else {
    resetToFactoryDefault();
  }
}

void loadStartupProfile() { loadProfile(profilePath(startupProfileFile), true); }

bool saveStartupProfile() { return saveProfile(profilePath(startupProfileFile)); }

bool isListedProfile(std::string_view fileName) {
  if (fileName == startupProfileFile || fileName.starts_with('.')) return false;
  return fileName.ends_with(profileExtension) || fileName == "xml";
}

bool isValidProfileName(std::string_view name) {
  if (name.empty() || name.starts_with('.') || std::ranges::any_of(name, isForbiddenInFileName)) return false;
  if (name.find(startupProfileName) != std::string_view::npos) return false;
  // File names on Windows know no case.
  const std::string lowerName = toLowerAscii(name);
  return lowerName != startupProfileName && !isDeviceName(lowerName);
}
