#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <clocale>
#include <filesystem>

#include "play/scenarios.h"
#include "standin/driver.h"
#include "support/disk.h"

using namespace standin;
namespace fs = std::filesystem;

namespace {

const fs::path profiles = "throngfall/Profiles";

void checkIniFile() {
  require(contentOf("throngfall/Throngfall.ini") ==
              "\xEF\xBB\xBF[common]\r\nmenuKey = 118\r\nmenuControllerKey1 = 205\r\nmenuControllerKey2 = 209\r\n"
              "menuControllerKeyEnabled = 1\r\n\r\n\r\n[profile]\r\nprofile_use_startup = 1\r\n",
          "the ini file, byte for byte");
}

void checkCatalogues() {
  wchar_t documents[MAX_PATH];
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, 0, documents);
  require(std::ranges::any_of(std::wstring_view(documents), [](wchar_t unit) { return unit > 0xFF; }),
          "a Documents path that cannot be narrowed");
  putFile(fs::path(documents) / "Rockstar Games/GTA V/UserMods/ap_l.ini", "Héros|addon_hero\r\n");

  open({"Bodyguard Settings", "Bodyguard Models", "Add Model", "AddonPeds", "Héros"});
  open({"Bodyguard Settings", "Bodyguard Models", "Add Model", "All Game Models", "Animals", "Cow"});
  const std::vector<std::string> labels = allLabels();
  require(labels.end()[-2] == "Héros" && labels.back() == "Cow", "both models in the list");
}

void checkProfileNames() {
  // A name that is no valid UTF-16 must not keep the others from being listed.
  putFile(profiles / L"odd\xD800.xml", "<Profile/>");

  open({"Profile Manager", "Save Settings to New Profile"});
  type("Zoë 夜 🙂");
  showFeed("Profile Created");
  require(GetFileAttributesW(L"throngfall/Profiles/Zoë 夜 🙂.xml") != INVALID_FILE_ATTRIBUTES,
          "a file of the typed name");

  select("Save Settings to New Profile");
  type("not UTF-8 \xFF");
  showFeed("Error: ");

  select("Zoë 夜 🙂.xml");
  putFile(profiles / "day.xml", "another profile");
  select("Rename Profile");
  type("DAY");
  require(world.feed.empty() && contentOf(profiles / "day.xml") == "another profile", "no rename onto day.xml");
  select("Rename Profile");
  type("Night");
  showFeed("Profile Renamed");
  open({"Profile Manager", "Night.xml", "Load Profile"});
  showFeed("Profile Loaded");
}

void checkNumbers() {
  // The C runtime, and so its locale, is shared by every module in the process.
  require(std::setlocale(LC_ALL, "German") != nullptr, "a locale with a decimal comma");
  putFile(profiles / "numbers.xml", R"(<Profile><Ped><enemy_ped_health_default value="16777217"/>
    <enemy_ped_accuracy_default value="1e10"/><enemy_ped_shoot_rate_default value="1e3"/>
    <enemy_ped_speed value="inf"/><enemy_ped_damage_default value="0.1"/></Ped></Profile>)");
  open({"Profile Manager", "numbers.xml", "Load Profile"});
  open({"Profile Manager", "numbers.xml", "Overwrite Profile"});
  showFeed("Profile Overwritten");
  const std::string saved = contentOf(profiles / "numbers.xml");
  for (const char* text : {R"(health_default value="16777217")", R"(accuracy_default value="10")",
                           R"(rate_default value="1000")", R"(speed value="3")", R"(damage_default value="0.1")"}) {
    require(saved.find(text) != std::string::npos, text);
  }
}

void checkFailedSaves() {
  const fs::path file = profiles / "Night.xml";
  const std::string before = contentOf(file);
  open({"Profile Manager", "Night.xml"});

  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
  select("Overwrite Profile");
  showFeed("Error: Unable to save profile.");
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);

  const auto overwriteWhileLocked = [&](int milliseconds) {
    const HANDLE lock = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    select("Overwrite Profile");
    runFor(milliseconds);
    CloseHandle(lock);
    runFor(200);
  };
  overwriteWhileLocked(1000);
  showFeed("Error: Unable to save profile.");

  require(contentOf(file) == before && !fs::exists(profiles / "Night.xml.tmp"), "the earlier file, and no other");
  overwriteWhileLocked(0);
  showFeed("Profile Overwritten");
  select("Delete Profile");
  showFeed("Profile Deleted");
}

}  // namespace

void playWithFiles() {
  checkIniFile();
  checkCatalogues();
  checkProfileNames();
  checkNumbers();
  checkFailedSaves();
}
