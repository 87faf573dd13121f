#pragma once

#include <cstdint>

// The game's side of the loader, whose eight functions the plugin calls.
namespace standin {

bool isScriptRegistered();
bool isKeyboardHandlerRegistered();

// The script's part of a frame: runs it until it waits, unless it is waiting still. Throws the Fault that ended it.
void runScript();

// Gives the script's fiber up where it waits, without unwinding it. The next frame runs the entry on a new one.
void abandonScript();

// Unwinds the script's stack, which the real loader never does, so that nothing on it counts as leaked.
void unwindScript();

void sendKey(std::uint32_t key, bool released);

// Set while a native runs, to tell the stand-in's own work from the plugin's.
extern bool insideNative;

}  // namespace standin
