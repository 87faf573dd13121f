#include "helpers/random.h"

#include <cstdlib>

int randomInt(int n) {
  // Windows' generator gives 15 bits. A larger range (a heavily weighted power-up pool) takes two draws, or its upper
  // part would never come up.
  constexpr int drawRange = 1 << 15;
  int value = std::rand() % drawRange;
  if (n > drawRange) value = value * drawRange + std::rand() % drawRange;
  return value % n;
}
