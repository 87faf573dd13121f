// The plugin's outer shell: the DLL entry and the frame loop.

#include <cstdint>
#include <cstdlib>

#include "game/lifecycle.h"
#include "host/keyboard.h"
#include "host/loader.h"
#include "host/platform.h"
#include "menu/frame.h"
#include "menu/navigation.h"
#include "menu/state.h"

namespace {

constexpr std::uint32_t processDetach = 0;
constexpr std::uint32_t processAttach = 1;

// When the player loads a save, the loader gives the script up in whatever wait it is in and enters it here again, with
// the globals as they were.
[[noreturn]] void scriptMain() {
  std::srand(tickCount());
  abandonGame();
  menuState.optionCount = 0;  // a page may have been given up with its rows counted
  while (true) {
    WAIT(0);
    backgroundTick();
    loopGame();
    subMenuHandler();
  }
}

}  // namespace

extern "C" int DllMain(void* module, std::uint32_t reason, void* /*reserved*/) {
  if (reason == processAttach) {
    scriptRegister(module, scriptMain);
    keyboardHandlerRegister(onKeyboardMessage);
  } else if (reason == processDetach) {
    scriptUnregister(scriptMain);
    keyboardHandlerUnregister(onKeyboardMessage);
  }
  return 1;
}
