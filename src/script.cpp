// The plugin's outer shell: the DLL entry and the frame loop.

#include <cstdint>
#include <cstdlib>

#include "game/lifecycle.h"
#include "host/keyboard.h"
#include "host/loader.h"
#include "host/platform.h"
#include "menu/frame.h"
#include "menu/navigation.h"

namespace {

constexpr std::uint32_t processDetach = 0;
constexpr std::uint32_t processAttach = 1;

[[noreturn]] void scriptMain() {
  std::srand(tickCount());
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
