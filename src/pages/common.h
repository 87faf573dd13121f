#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "menu/navigation.h"
#include "menu/rows.h"
#include "settings/settings.h"

// What several families of pages share.

// One row for each entry of a list. Returns the index of the one that was chosen, without adding further rows: the
// caller is about to leave the page.
template <typename List, typename Label>
std::optional<int> listRows(const List& list, Label labelOf) {
  for (int index = 0; index < std::ssize(list); ++index) {
    if (optionRow(std::invoke(labelOf, list[index]).c_str())) return index;
  }
  return std::nullopt;
}

// The same for a model or weapon list of the settings, with a row that says when it is empty.
template <typename Entry>
std::optional<int> currentEntryRows(const std::vector<Entry>& list, std::string Entry::*label) {
  if (list.empty()) optionRow("No Models Selected");
  return listRows(list, label);
}

// Steps an index towards the end or the start of its table, and says whether it moved. One that lies outside the table
// can only be stepped towards it.
template <typename Table>
bool stepIndex(int& index, int direction, const Table& table) {
  const bool moves = (direction > 0 && index < std::ssize(table) - 1) || (direction < 0 && index > 0);
  if (moves) index += direction;
  return moves;
}

// "PISTOL" for "WEAPON_PISTOL".
const char* withoutWeaponPrefix(const char* weaponName);

// Empty for an index outside the weapon table.
const char* weaponDisplayName(int weaponIndex);

// Asks for a model's name and returns the model with that name as its caption. Reports one that the game does not
// know.
std::optional<pedModelPair> promptForModel(const char* title);

// A row that sells something; true when selected.
bool pricedRow(const char* label, int price);
