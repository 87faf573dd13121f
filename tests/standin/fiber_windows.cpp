/*
 * Switches the thread between the game and the script, each on its own fiber; createFiber has to
 * come first.
 */
#include <windows.h>

#include "standin/fiber.h"

namespace standin {

namespace {

void* gameFiber = nullptr;
void* scriptFiber = nullptr;

}  // namespace

void createFiber(void (*entry)()) {
  // A thread is converted just once, so later scripts share gameFiber.
  if (gameFiber == nullptr) gameFiber = ConvertThreadToFiber(nullptr);
  scriptFiber = CreateFiber(
      0, [](void* function) { reinterpret_cast<void (*)()>(function)(); }, reinterpret_cast<void*>(entry));
}

void destroyFiber() { DeleteFiber(scriptFiber); }

void enterFiber() { SwitchToFiber(scriptFiber); }

void leaveFiber() { SwitchToFiber(gameFiber); }

}  // namespace standin
