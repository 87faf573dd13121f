#pragma once

#include <cstdint>
#include <limits>
#include <random>

// A player without a plan: presses any key, types anything, kills, dies, drives, swims and picks things up. Spells of
// fighting alternate with spells in the menu, so that games get somewhere.
class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  // What the player does between two frames.
  void act();

  void keepOutOfMenu() {
    inMenu_ = false;
    framesLeftInSpell_ = std::numeric_limits<int>::max();
  }

 private:
  int below(int n) { return static_cast<int>(random_() % n); }
  bool oneIn(int n) { return below(n) == 0; }

  template <typename List>
  auto oneOf(const List& list) {
    return list[below(static_cast<int>(std::size(list)))];
  }

  void useMenu();
  void answerKeyboard();
  void fight();
  void changeCircumstances();

  std::mt19937 random_;
  bool inMenu_ = true;
  int framesLeftInSpell_ = 0;
  std::uint32_t heldKey_ = 0;
};
