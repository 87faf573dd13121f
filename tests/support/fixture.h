#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/state.h"
#include "settings/keys.h"
#include "standin/driver.h"
#include "standin/loader.h"
#include "support/harness.h"

using namespace standin;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using Texts = std::vector<std::string>;

// The plugin has just been loaded, and the menu has never been open.
class PluginTest : public testing::Test {
 protected:
  GameProcess process;
};

// The menu is open on the main page, with the factory settings, and the feed is empty.
class MenuTest : public PluginTest {
 protected:
  MenuTest();
};

// For tests that set what they need and then start a game. Boxes are off, so that none gets in the way.
class GameTest : public MenuTest {
 protected:
  GameTest();

  // Returns with an empty feed.
  static void start();

  // Runs until that many enemies are there.
  static std::vector<Ped> waitForEnemies(std::size_t count);

  // Runs up to and including the next frame with the once-a-second work.
  static void runToNextSecond();
};

// The native calls that an action makes; with `prefixes`, only those that begin with one of them.
Texts callsDuring(const std::function<void()>& action, std::initializer_list<std::string_view> prefixes = {});

// The lines of a text, trimmed, without the empty ones.
Texts lines(std::string_view text);

// Null when no profile setting has that key.
const SettingKey* findSetting(std::string_view key);

// Every profile setting as text, by key.
std::map<std::string, std::string> snapshot();

// The keys of the profile settings that an action changes.
Texts keysChangedBy(const std::function<void()>& action);

// The last frame's text that begins so.
const DrawnText& drawn(std::string_view start);

Vector3 besidePlayer(float x, float y, float z = 0.0f);

inline std::string error(const std::string& message) { return "~r~Error:~s~ " + message; }

std::ostream& operator<<(std::ostream& out, const Vector3& vector);
