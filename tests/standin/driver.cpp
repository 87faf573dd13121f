#include "standin/driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>
#include <utility>

#include "standin/loader.h"

namespace standin {

namespace {

constexpr int framesToSettle = 3;

[[noreturn]] void failAt(const std::string& what) {
  std::ostringstream message;
  message << what << "\n" << screen();
  throw Fault(message.str());
}

// The kinds of text are told apart by their scale.
bool isCounter(const DrawnText& text) { return text.scaleX == 0.0f; }
bool isSubtitle(const DrawnText& text) { return text.scaleX == 0.5f; }
bool isLabel(const DrawnText& text) { return text.scaleX == 0.4f; }

Row readLabel(const DrawnText& drawn) {
  Row row{.isSeparator = drawn.colour.alpha == 240};
  std::string_view label = drawn.text;
  // The arrow has to go before the colour codes do: stripping those first would turn "  ~b~>" into
  // "  >", which no longer matches. "Perks  ~b~>" becomes the link "Perks".
  for (const std::string_view suffix : {"  ~b~>", "  ------"}) {
    if (!label.ends_with(suffix)) continue;
    label.remove_suffix(suffix.size());
    row.isLink = true;
  }
  row.label = withoutColourCodes(label);
  // The highlight bar is the last rectangle, and a line's text stands a little above its middle.
  row.highlighted = !world.rectangleYs.empty() && std::abs(world.rectangleYs.back() - 0.0165f - drawn.y) < 0.001f;
  return row;
}

std::string readValue(const std::string& text) {
  return text.starts_with("< ") && text.ends_with(" >") ? text.substr(2, text.size() - 4) : text;
}

bool isOn(std::string_view label) {
  // The copy has to outlive the pointer into its rows. "Model" matches the rows "Model" and
  // "Model: Cow", but not "Models".
  const Screen shown = screen();
  const Row* row = shown.highlightedRow();
  return row != nullptr && (row->label == label || row->label.starts_with(std::string(label) + ':'));
}

}  // namespace

const Row* Screen::highlightedRow() const {
  const auto row = std::ranges::find(rows, true, &Row::highlighted);
  return row != rows.end() ? &*row : nullptr;
}

// Relies on the order of drawing: HUD lines, title, subtitle, then each label followed by its
// value if it has one. Until a subtitle comes, texts other than the counter are taken for HUD
// lines, which is why the title is fetched back from there.
Screen screen() {
  Screen shown;
  bool inPage = false;
  for (const DrawnText& drawn : world.texts) {
    if (isCounter(drawn)) {
      shown.menuOpen = std::sscanf(drawn.text.c_str(), "%d / %d", &shown.cursor, &shown.rowCount) == 2;
    } else if (isSubtitle(drawn)) {
      // The title comes just before, in the style of a HUD line.
      shown.title = shown.hud.back();
      shown.hud.pop_back();
      shown.subtitle = drawn.text;
      inPage = true;
    } else if (!inPage) {
      shown.hud.push_back(drawn.text);
    } else if (isLabel(drawn)) {
      shown.rows.push_back(readLabel(drawn));
    } else {
      shown.rows.back().value = readValue(drawn.text);
    }
  }
  return shown;
}

std::ostream& operator<<(std::ostream& out, const Screen& shown) {
  constexpr int width = 58;
  const std::string border = "  +" + std::string(width + 2, '-') + "+\n";
  const auto line = [&](const std::string& left, const std::string& right) {
    out << "  | " << left << std::setw(width - static_cast<int>(left.size())) << right << " |\n";
  };
  if (shown.menuOpen) {
    out << border;
    line(shown.title, shown.subtitle);
    out << border;
    for (const Row& row : shown.rows) line((row.highlighted ? "> " : "  ") + row.label, row.isLink ? ">" : row.value);
    line("", std::to_string(shown.cursor) + " / " + std::to_string(shown.rowCount));
    out << border;
  }
  for (std::size_t i = 0; i < shown.hud.size(); ++i) out << (i == 0 ? "  HUD   " : " | ") << shown.hud[i];
  return out << (shown.hud.empty() ? "" : "\n");
}

std::string withoutColourCodes(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a single character between tildes counts as a code: "~b~>" becomes ">". The loop's own
    // step skips the third character.
    if (text[i] == '~' && i + 2 < text.size() && text[i + 2] == '~') {
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

void frames(int count) {
  for (int i = 0; i < count; ++i) {
    advanceWorld();
    runScript();
    // Cleared only after the script has run, so that a press lasts for one frame.
    world.justPressedControls.clear();
  }
}

void runFor(int milliseconds) { frames(milliseconds / world.frameMilliseconds); }

void runUntil(const std::function<bool()>& done, int withinMilliseconds, std::string_view what) {
  // Time is counted on the world's clock, and a condition that already holds costs no frame.
  for (int waited = 0; !done(); waited += world.frameMilliseconds) {
    if (waited > withinMilliseconds) failAt("waited in vain for " + std::string(what));
    frames();
  }
}

void press(std::uint32_t key, int times) {
  // With no frames to hold, only the last sendKey and the settling frames of hold remain.
  for (int i = 0; i < times; ++i) hold(key, 0);
}

void hold(std::uint32_t key, int frameCount) {
  // A keyboard repeats the message of a held key.
  for (int i = 0; i < frameCount; ++i) {
    sendKey(key, false);
    frames();
  }
  sendKey(key, true);
  frames(framesToSettle);
}

void openMenu() {
  // The script may be waiting for an asset, and then sees no keys.
  sendKey(key::f7, false);
  const auto isMainPage = [] { return screen().subtitle == "Mini Game" || screen().title == "Shopping"; };
  // Without this frame, a main page that was open already would end the wait before the key had
  // any effect.
  frames();
  runUntil(isMainPage, 1000, "the main page");
  hold(key::f7, 0);
}

void closeMenu() {
  openMenu();
  press(key::back);
}

void goTo(std::string_view label) {
  // One press for each row makes a full round, as the cursor wraps from the last row to the first.
  for (int tries = screen().rowCount; !isOn(label); --tries) {
    if (tries == 0) failAt("there is no row '" + std::string(label) + "'");
    press(key::down);
  }
}

void select(std::string_view label) {
  goTo(label);
  press(key::enter);
}

void open(std::initializer_list<std::string_view> path) {
  openMenu();
  for (const std::string_view label : path) select(label);
}

std::string valueOf(std::string_view label) { return step(label, 0); }

std::string step(std::string_view label, int steps) {
  goTo(label);
  // Zero steps press nothing, which is how valueOf reads a row without changing it.
  press(steps > 0 ? key::right : key::left, std::abs(steps));
  return screen().highlightedRow()->value;
}

std::vector<Row> allRows() {
  std::map<int, Row> rows;
  const int start = screen().cursor;
  const int count = screen().rowCount;
  for (int tries = 0; tries <= count; ++tries) {
    const Screen shown = screen();
    // The window holds up to 14 rows and scrolls with the cursor on its last one. At cursor 20 the
    // number starts from 6, so the rows shown are 7 to 20; up to cursor 14 it starts from 0.
    int number = std::max(shown.cursor - 14, 0);
    for (const Row& row : shown.rows) rows.try_emplace(++number, row);
    if (std::ssize(rows) >= count && shown.cursor == start) break;
    press(key::down);
  }
  std::vector<Row> inOrder;
  for (const auto& [number, row] : rows) inOrder.push_back(row);
  return inOrder;
}

std::vector<std::string> allLabels() {
  std::vector<std::string> labels;
  for (const Row& row : allRows()) labels.push_back(row.label);
  return labels;
}

void type(const std::optional<std::string>& text) {
  if (!world.keyboard.open) failAt("the on-screen keyboard is not open");
  world.keyboard.open = false;
  world.keyboard.result = text;
  runFor(1100);
}

std::vector<std::string> takeFeed() { return std::exchange(world.feed, {}); }

void startGameFromMenu() {
  const auto announcements = [] { return std::ranges::count(world.feed, "Throngfall Started"); };
  // Counted rather than looked for, since the feed may still hold the announcement of an earlier
  // game.
  const auto before = announcements();
  open({"Start Game"});
  runUntil([&] { return announcements() > before; }, 5000, "the game to start");
}

void loadSave() {
  abandonScript();
  replaceWorldWithSave();
}

Vector3 killNextEnemy() {
  runUntil([] { return !heldEnemies().empty(); }, 60'000, "an enemy");
  const Ped enemy = heldEnemies().front();
  kill(enemy);
  // The plugin letting go of the ped is the sign that it has counted the kill. The ped itself is
  // still in the world, so its position can be read.
  runUntil([enemy] { return !thing(enemy).held; }, 1500, "the kill to count");
  return thing(enemy).position;
}

void collectBox(Object box) {
  player().position = thing(box).position;
  player().position.z += 1.0f;
  runUntil([box] { return !world.things.contains(box); }, 1500, "the box to be collected");
}

}  // namespace standin
