#pragma once

#include <iterator>

// 0 to n - 1; n is at least 1.
int randomInt(int n);

// The list is not empty.
template <typename List>
int randomIndex(const List& list) {
  return randomInt(static_cast<int>(std::size(list)));
}

template <typename List>
const auto& randomEntry(const List& list) {
  return list[randomIndex(list)];
}
