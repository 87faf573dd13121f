/*
 * Saves the settings as XML profiles, loads them back, and decides which file names may serve as
 * profiles. A load parses the whole file before it touches the global settings; a save builds a
 * new document from them and writes it out. Both share `unreadableProfile`: a load that may create
 * the file notes there a path it could not read, and a later save to that path must first move the
 * old file to a ".bak" name. The startup profile takes the same route under a reserved name.
 */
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

// The byte is unsigned so that the bytes of accented letters in UTF-8, all 0x80 or above, do not
// compare as control characters.
bool isForbiddenInFileName(unsigned char character) {
  constexpr std::string_view reserved = R"(/\<>:"|?*)";
  return character < ' ' || character == 0x7F || reserved.find(static_cast<char>(character)) != std::string_view::npos;
}

// Windows takes these for devices whatever extension follows, and ignores blanks before it.
bool isDeviceName(std::string_view lowerName) {
  std::string_view stem = lowerName.substr(0, lowerName.find('.'));
  while (stem.ends_with(' ')) stem.remove_suffix(1);
  if (stem.starts_with("com") || stem.starts_with("lpt")) {
    // Compared as text because a superscript digit takes more than one byte. "com1.old" is
    // refused, while "com10" leaves "10" and passes.
    return isOneOf(stem.substr(3), {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "¹", "²", "³"});
  }
  return isOneOf(stem, {"con", "prn", "aux", "nul", "conin$", "conout$"});
}

// It may only have been locked, or be one typing mistake away from a player's settings.
bool keepUnreadableProfile() {
  // A missing file counts as put aside, since a save would overwrite nothing.
  const bool kept =
      isFileMissing(unreadableProfile) || moveFileReplacing(unreadableProfile, unreadableProfile + ".bak");
  if (kept) unreadableProfile.clear();
  return kept;
}

bool readProfile(const std::string& path) {
  pugi::xml_document document;
  if (!loadXml(document, path)) return false;
  readProfileSettings(document);
  return true;
}

}  // namespace

std::string profilePath(std::string_view fileName) { return std::string(profilesFolder).append(fileName); }

bool loadProfile(const std::string& path, bool createIfMissing) {
  if (!createIfMissing) return readProfile(path);

  // Each attempt reads first: a profile that was only locked must not be put aside the moment it comes free.
  unreadableProfile = path;
  bool loaded = false;
  whenFree([&] {
    loaded = readProfile(path);
    return loaded || keepUnreadableProfile();
  });
  if (loaded) {
    // Left set, it would make the next save move a readable profile aside.
    unreadableProfile.clear();
    return true;
  }

  PrintDebug("Profile Not Found. Creating new one.");
  resetToFactoryDefault();
  if (unreadableProfile.empty()) saveProfile(path);
  return true;
}

bool saveProfile(const std::string& path) {
  pugi::xml_document document;
  writeProfileSettings(document.append_child("Profile"));
  // The order matters: nothing is written to a path that is still marked unreadable, and other
  // paths skip the wait.
  const bool saved = (path != unreadableProfile || whenFree(keepUnreadableProfile)) && saveXml(document, path);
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
  // Refuses "my_default" too; the test in lower case below adds "_DEFAULT".
  if (name.find(startupProfileName) != std::string_view::npos) return false;
  // File names on Windows know no case.
  const std::string lowerName = toLowerAscii(name);
  return lowerName != startupProfileName && !isDeviceName(lowerName);
}
