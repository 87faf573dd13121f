/*
 * Brings the plugin to known starting points and lets tests observe what it does from there. The
 * fixtures build on each other: the base loads the plugin, the next opens the menu, the last
 * switches boxes off, and start() begins the game. The free functions compare states around an
 * action, by recording native calls or by taking the profile settings as text before and after it.
 */
#include "support/fixture.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace {

template <typename Value>
void print(std::ostream& out, const Value& value) {
  out << value;
}

// Being more specialised, this overload wins for vectors. Each entry must split into two parts,
// and an entry of 3 and "cow" becomes "3:cow;".
template <typename Entry>
void print(std::ostream& out, const std::vector<Entry>& list) {
  for (const auto& [number, name] : list) out << number << ':' << name << ';';
}

}  // namespace

MenuTest::MenuTest() {
  openMenu();
  takeFeed();
}

GameTest::GameTest() { settings.pickup.mysteryBoxesEnabled = false; }

void GameTest::start() {
  startGameFromMenu();
  takeFeed();
}

std::vector<Ped> GameTest::waitForEnemies(std::size_t count) {
  // An empty slot holds 0, so the occupied ones are the size less the zeros.
  const auto inSlots = [] { return gameState.enemyPeds.size() - std::ranges::count(gameState.enemyPeds, 0); };
  runUntil([&] { return inSlots() >= count; }, 120'000, "the enemies");
  return heldEnemies();
}

void GameTest::runToNextSecond() {
  const int last = gameState.lastSecondTickTime;
  runUntil([last] { return gameState.lastSecondTickTime != last; }, 1100, "the next second");
}

Texts callsDuring(const std::function<void()>& action, std::initializer_list<std::string_view> prefixes) {
  world.recording = true;
  action();
  world.recording = false;
  // Taking the calls out leaves the list empty for the next recording.
  Texts calls = std::exchange(world.calls, {});
  if (prefixes.size() == 0) return calls;
  std::erase_if(calls, [&](const std::string& call) {
    return std::ranges::none_of(prefixes, [&](std::string_view prefix) { return call.starts_with(prefix); });
  });
  return calls;
}

Texts lines(std::string_view text) {
  Texts found;
  std::istringstream stream{std::string(text)};
  // std::ws skips line breaks as well as leading blanks, so empty lines vanish. When it reaches
  // the end of the text, getline fails and the loop stops.
  for (std::string line; std::getline(stream >> std::ws, line);) found.push_back(line);
  return found;
}

const SettingKey* findSetting(std::string_view key) {
  for (const SettingSection& section : profileSections()) {
    const auto setting = std::ranges::find(section.keys, key, &SettingKey::key);
    if (setting != section.keys.end()) return &*setting;
  }
  return nullptr;
}

std::map<std::string, std::string> snapshot() {
  std::map<std::string, std::string> values;
  for (const SettingSection& section : profileSections()) {
    for (const SettingKey& setting : section.keys) {
      std::ostringstream text;
      // Nine significant digits tell any two floats apart. With the default of six, 1.0000001
      // would print as 1 and a small change would go unnoticed in keysChangedBy().
      text.precision(9);
      std::visit([&text](const auto* field) { print(text, *field); }, setting.field);
      values[setting.key] = text.str();
    }
  }
  return values;
}

Texts keysChangedBy(const std::function<void()>& action) {
  const auto before = snapshot();
  action();
  Texts keys;
  // The map is ordered, so the changed keys come out sorted by name and not in the order of the
  // change.
  for (const auto& [key, value] : snapshot()) {
    if (value != before.at(key)) keys.push_back(key);
  }
  return keys;
}

// The reference points into world.texts, which advanceWorld() clears, so use it before the next
// frame. If several texts begin alike, the first drawn is returned.
const DrawnText& drawn(std::string_view start) {
  const auto text =
      std::ranges::find_if(world.texts, [start](const DrawnText& each) { return each.text.starts_with(start); });
  if (text == world.texts.end()) throw Fault("nothing was drawn that begins with '" + std::string(start) + "'");
  return *text;
}

Vector3 besidePlayer(float x, float y, float z) {
  const Vector3 origin = player().position;
  return {origin.x + x, origin.y + y, origin.z + z};
}

std::ostream& operator<<(std::ostream& out, const Vector3& vector) {
  return out << vector.x << ' ' << vector.y << ' ' << vector.z;
}
