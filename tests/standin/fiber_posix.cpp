#include <sanitizer/asan_interface.h>
#include <ucontext.h>

#include <cstddef>

#include "standin/fiber.h"

namespace standin {

namespace {

struct Side {
  ucontext_t context;
  const void* stackBottom;
  std::size_t stackSize;
};

alignas(16) char scriptStack[1 << 20];
void (*scriptEntry)();
Side game;
Side script;

// AddressSanitizer has to be told when the stack changes.
#ifdef __SANITIZE_ADDRESS__
void depart(void** fakeStack, const Side& to) {
  __sanitizer_start_switch_fiber(fakeStack, to.stackBottom, to.stackSize);
}
void arrive(void* fakeStack, Side& from) {
  __sanitizer_finish_switch_fiber(fakeStack, &from.stackBottom, &from.stackSize);
}
#else
void depart(void**, const Side&) {}
void arrive(void*, Side&) {}
#endif

// Not swapcontext, which the sanitizer intercepts with a warning.
void switchSides(Side& from, Side& to) {
  void* fakeStack = nullptr;
  volatile bool returned = false;
  getcontext(&from.context);
  if (!returned) {
    returned = true;
    depart(&fakeStack, to);
    setcontext(&to.context);
  }
  arrive(fakeStack, to);
}

void startScript() {
  arrive(nullptr, game);
  scriptEntry();
}

}  // namespace

void createFiber(void (*entry)()) {
  scriptEntry = entry;
  script = {.stackBottom = scriptStack, .stackSize = sizeof scriptStack};
  getcontext(&script.context);
  script.context.uc_stack = {.ss_sp = scriptStack, .ss_size = sizeof scriptStack};
  makecontext(&script.context, startScript, 0);
}

void destroyFiber() { ASAN_UNPOISON_MEMORY_REGION(scriptStack, sizeof scriptStack); }

void enterFiber() { switchSides(game, script); }

void leaveFiber() { switchSides(script, game); }

}  // namespace standin
