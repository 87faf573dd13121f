#include <sanitizer/asan_interface.h>
#include <ucontext.h>

#include <cstddef>
#include <iterator>
#include <vector>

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
char* scriptStackInUse = std::end(scriptStack);

// Nothing frees what a fiber held when it was given up. A copy of its stack keeps that from counting as a leak.
auto& stacksGivenUp = *new std::vector<std::vector<char>>;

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

void destroyFiber() {
  ASAN_UNPOISON_MEMORY_REGION(scriptStack, sizeof scriptStack);
  stacksGivenUp.emplace_back(scriptStackInUse, std::end(scriptStack));
}

void enterFiber() { switchSides(game, script); }

void leaveFiber() {
  scriptStackInUse = static_cast<char*>(__builtin_frame_address(0));
  switchSides(script, game);
}

}  // namespace standin
