#pragma once

#include <cstdint>

using ScriptEntry = void (*)();
using KeyboardHandler = void (*)(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode, int isExtended,
                                 int isWithAlt, int wasDownBefore, int isUpNow);

// What the plugin imports from ScriptHookV.dll. The loader exports these under Microsoft's C++ name mangling, which
// GCC cannot produce: loader.def maps the plain names onto the exported ones.
extern "C" {
void scriptRegister(void* module, ScriptEntry entry);
void scriptUnregister(ScriptEntry entry);
void scriptWait(std::uint32_t milliseconds);
void keyboardHandlerRegister(KeyboardHandler handler);
void keyboardHandlerUnregister(KeyboardHandler handler);
void nativeInit(std::uint64_t hash);
void nativePush64(std::uint64_t slot);
std::uint64_t* nativeCall();
}

// Hands control back to the game, at least until the next frame. Nothing else of the plugin runs meanwhile.
inline void WAIT(std::uint32_t milliseconds) { scriptWait(milliseconds); }
