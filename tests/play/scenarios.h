#pragma once

#include <string>

#include "standin/world.h"

// What the shipped plugin is put through under Wine. Each throws a Fault when things do not go as they should.

// A whole game by keys, printed as a player would see it.
void playGame();

// What only Windows can show: line ends, wide paths, file names without case, read-only files.
void playWithFiles();

inline void require(bool holds, const std::string& what) {
  if (!holds) throw standin::Fault("expected: " + what);
}

// Prints the notifications since the last call, and requires that one of them starts with the text.
void showFeed(const std::string& expectedStart);
