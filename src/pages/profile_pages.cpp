/*
 * Saves, loads, renames and deletes the files that hold whole sets of settings. The manager page
 * lists the profiles folder, notes the chosen file name and opens the edit page, whose actions
 * work on that name. Each page first adds its rows and then carries out at most one action, in a
 * fixed order of precedence.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "helpers/feed.h"
#include "helpers/text_input.h"
#include "pages/common.h"
#include "pages/pages.h"
#include "persistence/files.h"
#include "persistence/ini_file.h"
#include "persistence/profiles.h"

namespace {

// With its extension.
std::string selectedProfileName;

// Listed anew in every frame, so that what happens to the files outside the game shows at once.
std::vector<std::string> listProfiles() {
  // A folder that cannot be listed prints an error, while one that is merely empty gives an empty
  // list without a message.
  std::optional<std::vector<std::string>> names = listFolder(profilesFolder);
  if (!names) {
    PrintError("Profiles Folder not found");
    return {};
  }
  std::erase_if(*names, [](const std::string& name) { return !isListedProfile(name); });
  return std::move(*names);
}

// The file name for a typed profile name; nothing when the player cancelled or the name is refused.
std::optional<std::string> promptForFileName(const std::string& defaultName) {
  const char* name = keyboardInput("New Profile Name: ", defaultName.c_str(), maxNameLength);
  if (name == nullptr) return std::nullopt;
  if (!isValidProfileName(name)) {
    PrintError("Invalid Input");
    return std::nullopt;
  }
  // The extension is added here, so callers pass and show names without it.
  return std::string(name).append(profileExtension);
}

void saveNewProfile() {
  const std::optional<std::string> fileName = promptForFileName("");
  if (fileName && saveProfile(profilePath(*fileName))) PrintText("Profile Created");
}

void saveForStartup() {
  const bool iniSaved = saveIniFile();
  if (!iniSaved) PrintError("Unable to save ini file.");
  // The startup profile is saved even if the ini file failed, as it stands first in the condition.
  // Success is reported just when both were written.
  if (saveStartupProfile() && iniSaved) PrintText("Profile Saved");
}

// What the file lacks is as after a factory reset, but a list that it lacks stays empty.
void loadSelectedProfile() {
  // Loading works directly on the live settings, which are reset beforehand, so this copy is what
  // brings them back if the file cannot be loaded.
  Settings before = settings;
  resetToFactoryDefault();
  clearPedLists();
  if (loadProfile(profilePath(selectedProfileName), false)) {
    PrintText("Profile Loaded");
    backToFirstRow(2);
  } else {
    settings = std::move(before);
    PrintError("Unable to load profile.");
  }
}

void renameSelectedProfile() {
  std::string currentName = selectedProfileName;
  // The prompt shows the bare name, since promptForFileName appends the extension again.
  const std::size_t extension = currentName.find(profileExtension);
  if (extension != std::string::npos) currentName.erase(extension, profileExtension.size());

  const std::optional<std::string> fileName = promptForFileName(currentName);
  if (!fileName || !renameFile(profilePath(selectedProfileName), profilePath(*fileName))) return;
  PrintText("Profile Renamed");
  // The edit page stays open after a rename, and its title and further actions must find the file
  // under its new name. A failed or cancelled rename returns earlier and keeps the old one.
  selectedProfileName = *fileName;
}

}  // namespace

void PAGE_ProfileManager() {
  pageTitle("Profile Manager");
  const bool new_profile_input = optionRow("Save Settings to New Profile");
  const bool save_startup_profile = optionRow("Save Settings to Startup Profile");
  const bool reset_to_factory = optionRow("Reset Settings to Factory Default");
  toggleRow("Load Current Settings at Startup", settings.profile.profileUseStartup);
  AddBreak("---- Profiles ----");
  const std::vector<std::string> profiles = listProfiles();
  const std::optional<int> selectedOption = listRows(profiles, std::identity());
  // Its result is ignored: the row is there to be read, and selecting it does nothing.
  if (profiles.empty()) optionRow("No Profiles Found");

  if (selectedOption) {
    selectedProfileName = profiles[*selectedOption];
    PrintDebug(selectedProfileName.c_str());
    SetMenuPage(Page::ProfileManagerEdit);
  } else if (new_profile_input) {
    saveNewProfile();
  } else if (save_startup_profile) {
    saveForStartup();
  } else if (reset_to_factory) {
    resetToFactoryDefault();
    PrintText("Settings Reset");
  }
}

void PAGE_ProfileManagerEdit() {
  AddTitle("Edit Profile", selectedProfileName.c_str());
  const bool load_profile = optionRow("Load Profile");
  const bool rename_profile = optionRow("Rename Profile");
  const bool overwrite_profile = optionRow("Overwrite Profile");
  const bool delete_profile = optionRow("Delete Profile");

  if (load_profile) {
    loadSelectedProfile();
  } else if (overwrite_profile) {
    if (saveProfile(profilePath(selectedProfileName))) PrintText("Profile Overwritten");
  } else if (delete_profile) {
    if (removeFile(profilePath(selectedProfileName))) PrintText("Profile Deleted");
    // Leaves whether or not the file could be removed; the manager page lists the folder again and
    // shows what is really there.
    backToFirstRow(1);
  } else if (rename_profile) {
    renameSelectedProfile();
  }
}
