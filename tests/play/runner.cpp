// Loads the real plugin as the game would, runs one scenario and unloads it.

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>

#include "play/scenarios.h"
#include "standin/driver.h"
#include "standin/loader.h"

using namespace standin;

namespace {

template <typename Target>
Target* at(HMODULE module, std::uintptr_t offset) {
  return reinterpret_cast<Target*>(reinterpret_cast<char*>(module) + offset);
}

// A module handle is the address at which the image is mapped, so offsets from it lead from the
// DOS header to the NT headers and on to the import table, whose last entry has a Name of 0.
const IMAGE_IMPORT_DESCRIPTOR* importsOf(HMODULE module) {
  const auto* headers = at<IMAGE_NT_HEADERS>(module, at<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  return at<IMAGE_IMPORT_DESCRIPTOR>(
      module, headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
}

// Wine would also find a library that no player has.
void checkImports(HMODULE plugin) {
  constexpr const char* allowed[] = {"ScriptHookV.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll", "shell32.dll"};
  for (const auto* library = importsOf(plugin); library->Name != 0; ++library) {
    const char* name = at<char>(plugin, library->Name);
    require(std::ranges::any_of(allowed, [name](const char* other) { return lstrcmpiA(name, other) == 0; }),
            std::string("no import from ") + name);
  }
}

void checkVersionResource() {
  char information[4096];
  char* version = nullptr;
  UINT length = 0;
  // The order of the terms matters: version stays null until VerQueryValueA succeeds, and then
  // points into information.
  require(GetFileVersionInfoA("Throngfall.asi", 0, sizeof information, information) &&
              VerQueryValueA(information, R"(\StringFileInfo\040904B0\FileVersion)", reinterpret_cast<void**>(&version),
                             &length) &&
              std::strcmp(version, THRONGFALL_VERSION) == 0,
          "a version resource that says " THRONGFALL_VERSION);
}

void runWithPlugin(void (*scenario)()) {
  const HMODULE plugin = LoadLibraryA(".\\Throngfall.asi");
  require(plugin != nullptr, "Throngfall.asi to load, but Windows reports error " + std::to_string(GetLastError()));
  require(isScriptRegistered() && isKeyboardHandlerRegistered(), "the plugin to register");
  checkImports(plugin);
  checkVersionResource();
  std::cout << "Throngfall.asi loaded and registered.\n";

  // On the stand-in's time, minutes of play take a moment, and every run draws the same random numbers.
  redirectImport(
      "GetTickCount", +[] { return world.tickCount; });
  redirectImport(
      "clock", +[] { return world.processClock; });
  // The script's first frames come only after both clocks are redirected, so none of them runs on
  // real time. They also let it start up before the scenario sends keys.
  frames(10);
  scenario();

  FreeLibrary(plugin);
  require(!isScriptRegistered() && !isKeyboardHandlerRegistered(), "the plugin to unregister");
  std::cout << "\nThrongfall.asi unloaded and unregistered after " << world.frameNumber << " frames.\n";
}

}  // namespace

void** importOf(std::string_view function) {
  const HMODULE plugin = GetModuleHandleA("Throngfall.asi");
  for (const auto* library = importsOf(plugin); library->Name != 0; ++library) {
    // Two arrays run side by side: the first still holds the offsets of the names, while the
    // loader has filled the second with the functions' addresses. A name and its address have the
    // same index.
    const auto* name = at<std::uintptr_t>(plugin, library->OriginalFirstThunk);
    void** address = at<void*>(plugin, library->FirstThunk);
    for (; *name != 0; ++name, ++address) {
      // An import by ordinal has no name to read, so that test comes first. The offset skips the
      // hint in front of the name.
      if (IMAGE_SNAP_BY_ORDINAL(*name) || function != at<char>(plugin, *name + offsetof(IMAGE_IMPORT_BY_NAME, Name)))
        continue;
      DWORD protection = 0;
      // The table may be read-only once the module is loaded. It stays writable afterwards, as
      // redirectImport writes through the returned pointer.
      VirtualProtect(address, sizeof *address, PAGE_READWRITE, &protection);
      return address;
    }
  }
  throw Fault("expected: an import of " + std::string(function));
}

// Takes the whole feed, so a later call cannot match an earlier notification. It prints every line
// before it judges, so a failure shows what came instead.
void showFeed(const std::string& expectedStart) {
  bool found = false;
  for (const std::string& line : takeFeed()) {
    const std::string plain = withoutColourCodes(line);
    std::cout << "  FEED  " << plain << '\n';
    found = found || plain.starts_with(expectedStart);
  }
  require(found, "the notification '" + expectedStart + "'");
}

extern "C" int playScenario(const char* name) {
  try {
    const std::string_view scenario = name;
    require(scenario == "game" || scenario == "files", "'game' or 'files' as the scenario");
    runWithPlugin(scenario == "game" ? playGame : playWithFiles);
  } catch (const std::exception& error) {
    std::cout << "\nFAILED: " << error.what() << std::endl;
    return 1;
  }
  std::cout.flush();
  return 0;
}
