/*
 * Tests how the loaded plugin deals with real files: the ini file, the startup profile, a model
 * list and named profiles. The checks drive the menu by keys, then look at the notifications and
 * at the disk. They share one run of the plugin and one profile folder, so their order counts:
 * checkMalformedName expects no other named profile yet and leaves plain.xml for checkScannedSave,
 * and checkProfileNames leaves the Night.xml that checkFailedSaves needs.
 */
#include <windows.h>

#include <io.h>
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

// With a sharing of 0 nobody else can open the file until the handle is closed; with
// FILE_SHARE_READ others may read it, but not write or delete it. The caller closes the handle.
HANDLE openToRead(const fs::path& file, DWORD sharing) {
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
  require(handle != INVALID_HANDLE_VALUE, "to open " + file.string());
  return handle;
}

// The expected text starts with the UTF-8 byte order mark. Its menuKey of 118 is the F7 that
// openMenu sends, so the other checks depend on it too.
void checkIniFile() {
  require(contentOf("throngfall/Throngfall.ini") ==
              "\xEF\xBB\xBF[common]\r\nmenuKey = 118\r\nmenuControllerKey1 = 205\r\nmenuControllerKey2 = 209\r\n"
              "menuControllerKeyEnabled = 1\r\n\r\n\r\n[profile]\r\nprofile_use_startup = 1\r\n",
          "the ini file, byte for byte");
}

// The menu has not been open yet.
void checkLockedStartupProfile() {
  const fs::path file = profiles / "_default.xml";
  const fs::path copy = profiles / "_default.xml.bak";
  const std::string content = "<Profile><!-- a player's settings --></Profile>";
  putFile(file, content);
  putFile(copy, "an older copy");
  HANDLE lock = openToRead(file, 0);
  openMenu();
  runFor(500);
  CloseHandle(lock);

  // Now the profile is free but its copy cannot be replaced. The game has to start all the same,
  // report the failed save and leave the player's file alone.
  lock = openToRead(copy, FILE_SHARE_READ);
  startGameFromMenu();
  CloseHandle(lock);
  showFeed("Error: Unable to save profile.");
  require(contentOf(file) == content, "the startup profile as it was");
  open({"End Game"});

  // Uses open, as startGameFromMenu would keep the lock until the game is announced. The first
  // frames of the save meet the lock, so it must succeed on a later try.
  lock = openToRead(file, 0);
  open({"Start Game"});
  CloseHandle(lock);
  runFor(500);
  require(contentOf(copy) == content && contentOf(file).starts_with("<?xml"), "a copy, and a new startup profile");
  open({"End Game"});
  showFeed("Throngfall Ended");
}

void checkCatalogues() {
  wchar_t documents[MAX_PATH];
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, 0, documents);
  // A path within Latin-1 would prove nothing about wide paths, so the check insists on a
  // character above 0xFF.
  require(std::ranges::any_of(std::wstring_view(documents), [](wchar_t unit) { return unit > 0xFF; }),
          "a Documents path that cannot be narrowed");
  putFile(fs::path(documents) / "Rockstar Games/GTA V/UserMods/ap_l.ini", "Héros|addon_hero\r\n");

  open({"Bodyguard Settings", "Bodyguard Models", "Add Model", "AddonPeds", "Héros"});
  open({"Bodyguard Settings", "Bodyguard Models", "Add Model", "All Game Models", "Animals", "Cow"});
  const std::vector<std::string> labels = allLabels();
  require(labels.end()[-2] == "Héros" && labels.back() == "Cow", "both models in the list");
}

// A name that is no valid UTF-16 must not keep the others from being listed. Windows allows one and Wine does not, so
// it is slipped into the plugin's listing.
void checkMalformedName() {
  putFile(profiles / "odd_.xml", "<Profile/>");
  putFile(profiles / "plain.xml", "<Profile/>");
  static decltype(&_wfindnext64) findNext;
  findNext = redirectImport(
      "_wfindnext64", +[](std::intptr_t search, _wfinddata64_t* found) {
        const int result = findNext(search, found);
        // The underscore at index 3 becomes a high surrogate with no low one after it.
        if (result == 0 && std::wstring_view(found->name) == L"odd_.xml") found->name[3] = 0xD800;
        return result;
      });
  open({"Profile Manager"});
  require(allLabels().end()[-2] == "---- Profiles ----" && allLabels().back() == "plain.xml", "the other profile only");
  redirectImport("_wfindnext64", findNext);
}

void checkProfileNames() {
  open({"Profile Manager", "Save Settings to New Profile"});
  type("Zoë 夜 🙂");
  showFeed("Profile Created");
  require(GetFileAttributesW(L"throngfall/Profiles/Zoë 夜 🙂.xml") != INVALID_FILE_ATTRIBUTES,
          "a file of the typed name");

  select("Save Settings to New Profile");
  type("not UTF-8 \xFF");
  showFeed("Error: ");

  select("Zoë 夜 🙂.xml");
  // The file appears only after the profile's page is open. Windows ignores case in file names, so
  // renaming to DAY would land on it; the plugin must drop the rename without a notification.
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
  // 16777217 is 2^24 + 1, which a float would round to 16777216. 1e3 must come back as 1000, while
  // 1e10 and inf are brought down to 10 and 3. 0.1 must keep its point although the locale writes
  // a comma.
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

  // Zero milliseconds still hold the lock for the frames that select runs, and the save must get
  // past that by trying again. After 1000 it must have given up, or it would succeed once the lock
  // is gone.
  const auto overwriteWhileLocked = [&](int milliseconds) {
    const HANDLE lock = openToRead(file, 0);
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

// A virus scanner opens the fresh file just before the plugin does so to flush it.
void checkScannedSave() {
  static HANDLE scanner = nullptr;
  static decltype(&CreateFileW) createFile;
  // The function type is named because a generic lambda has no single pointer type to deduce.
  // openToRead calls the test's own CreateFileW, not the plugin's import, so it does not come back
  // here.
  createFile = redirectImport<decltype(CreateFileW)>("CreateFileW", [](LPCWSTR file, auto... rest) {
    if (scanner == nullptr) scanner = openToRead(file, FILE_SHARE_READ);
    return createFile(file, rest...);
  });
  open({"Profile Manager", "plain.xml", "Overwrite Profile"});
  require(scanner != nullptr && CloseHandle(scanner), "the scanner to have held the file");
  runFor(200);
  showFeed("Profile Overwritten");
  require(!fs::exists(profiles / "plain.xml.tmp"), "no file left behind");
  redirectImport("CreateFileW", createFile);
}

}  // namespace

void playWithFiles() {
  checkIniFile();
  checkLockedStartupProfile();
  checkCatalogues();
  checkMalformedName();
  checkProfileNames();
  checkNumbers();
  checkFailedSaves();
  checkScannedSave();
}
