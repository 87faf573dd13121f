#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "standin/world.h"

// What the shipped plugin is put through under Wine. Each throws a Fault when things do not go as they should.

// A whole game by keys, printed as a player would see it.
void playGame();

// What only Windows can show: line ends, wide paths, file names without case, read-only files.
void playWithFiles();

inline void require(bool holds, const std::string& what) {
  if (!holds) throw standin::Fault("expected: " + what);
}

// Where the loaded plugin keeps the address of a function that it imports.
void** importOf(std::string_view function);

// Has the plugin call another function in an import's place. Returns the one that it called until now.
template <typename Function>
Function* redirectImport(std::string_view function, Function* replacement) {
  return reinterpret_cast<Function*>(std::exchange(*importOf(function), reinterpret_cast<void*>(replacement)));
}

// Prints the notifications since the last call, and requires that one of them starts with the text.
void showFeed(const std::string& expectedStart);
