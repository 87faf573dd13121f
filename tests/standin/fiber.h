#pragma once

// The one fiber that the script runs on, as it does under the real loader.
namespace standin {

// `entry` first runs at the first enterFiber, and must never return.
void createFiber(void (*entry)());
void destroyFiber();

void enterFiber();
void leaveFiber();

}  // namespace standin
