// Long runs that only ask for no crash, freeze, undefined behaviour, leak or leftover entity. The seeds are fixed.
// THRONGFALL_SOAK=n makes each of them n times as long.

#include <cstdlib>
#include <random>
#include <regex>

#include "helpers/feed.h"
#include "menu/state.h"
#include "persistence/profiles.h"
#include "support/fixture.h"
#include "support/random_player.h"

namespace {

int soakFactor() {
  const char* factor = std::getenv("THRONGFALL_SOAK");
  return factor != nullptr ? std::atoi(factor) : 1;
}

// Shows how far a run got. It is passed by reference and adds up over several calls, so that a
// test can demand a minimum.
struct Tally {
  std::set<int> pages;
  std::set<int> powerups;
  int games = 0;
  int highestLevel = 0;
};

void playAtRandom(RandomPlayer& someone, int frameCount, Tally& tally) {
  for (int frame = 0; frame < frameCount; ++frame) {
    // Read before acting, since either the player's act or the frame may end the game. Only the
    // change from running to stopped counts as a finished game, and the world must be clean in
    // that same frame.
    const bool wasRunning = gameState.gameStarted;
    someone.act();
    frames();
    tally.pages.insert(menuState.currentMenu);
    tally.powerups.insert(gameState.lastMysteryBoxEffect);
    tally.highestLevel = std::max(tally.highestLevel, gameState.currentLevel);
    if (!wasRunning || gameState.gameStarted) continue;
    ++tally.games;
    if (!isWorldClean()) throw Fault("a game left something behind in frame " + std::to_string(world.frameNumber));
  }
}

// Steps every row both ways, switches on whatever shows more rows, and follows every link and each list's last entry.
void walkPage(Tally& tally) {
  tally.pages.insert(menuState.currentMenu);
  const std::string title = screen().title;
  const bool isList =
      title == "Ped Models" || title == "Bodyguard Models" || title == "Ped Weapons" || title == "All Models";
  // Begins at the highlighted row and ends when moving down wraps round to row 1, so a page should
  // be entered at its top. The screen is read again for each row, because a switch may have added
  // some.
  do {
    const Screen shown = screen();
    const Row* row = shown.highlightedRow();
    if (row == nullptr) return;
    if (row->value == "ON" || row->value == "OFF") {
      // The two comparisons differ when a switch is OFF, or when "Use Random Peds" is ON. So every
      // switch ends up ON except that one, which ends up OFF.
      if ((row->value == "OFF") != (row->label == "Use Random Peds")) press(key::enter);
    } else if (!row->value.empty() || row->label.starts_with("Select ")) {
      // One step up, back, and one below the start, which leaves the value one step lower where
      // its range allows.
      for (const std::uint32_t direction : {key::right, key::left, key::left}) sendKey(direction, true), frames();
    } else if (row->isLink || (isList && shown.cursor == shown.rowCount)) {
      const int level = menuState.menuLevel;
      press(key::enter);
      // Enter does not always lead to a deeper page. Going back without this check would leave the
      // page being walked.
      if (menuState.menuLevel > level) walkPage(tally), press(key::back);
    }
    press(key::down);
  } while (screen().cursor != 1);
}

using Files = std::map<std::string, std::string>;

// Takes the files that the plugin reads, intact, and has them damaged.
class DamagedFilesTest : public MenuTest, public testing::WithParamInterface<int> {
 protected:
  DamagedFilesTest() {
    // The lists are filled before saving, so the profile contains model and weapon entries for the
    // damage to hit.
    settings.ped.useRandomPeds = false;
    settings.ped.enemyPedModels = settings.bodyguard.bodyguardModels;
    settings.ped.enemyPedWeapons = settings.bodyguard.bodyguardWeapons;
    settings.location.locationStartPoint = {1, 2, 31};
    saveStartupProfile();
    intact = {
        {startupProfilePath, contentOf(startupProfilePath)},
        {iniPath, contentOf(iniPath)},
        {cataloguePath, R"(<PedList><Category name="A"><Ped name="a_c_cow" caption="Cow"/></Category></PedList>)"},
        {addonXmlPath, "<r><InitDatas><Item><Name>addon_one</Name></Item></InitDatas></r>"},
        {addonListPath, "One|addon_one\r\nTwo|addon_two\r\n"}};
  }

  int below(std::size_t n) { return static_cast<int>(random() % n); }

  // Switches are set at random, and every other number to what `pick` gives.
  void replaceNumbers(std::string& content, const std::function<std::string()>& pick) {
    static const std::regex number(R"((\w+( value)?( = |="))(-?[0-9.]+))");
    const auto isSwitch = [](const std::smatch& match) {
      // Group 1 runs up to the number, as in maxHealth value=" for an attribute. Cutting it at the
      // first space leaves the bare key; without a space, find() gives npos and the whole text is
      // looked up.
      const SettingKey* setting = findSetting(match.str(1).substr(0, match.str(1).find(' ')));
      return setting != nullptr && std::holds_alternative<bool*>(setting->field);
    };
    std::string result;
    // Each round moves the text up to and including one number into the result and keeps the rest.
    // Assigning the suffix invalidates the match, so everything needed from it is read before
    // that. What remains at the end has no more numbers and is appended.
    for (std::smatch match; std::regex_search(content, match, number); content = match.suffix()) {
      // Version numbers are kept, and so are two in three of the model numbers, so some models
      // stay usable.
      const bool kept = match.str(1).starts_with("version") || (match.str(1).starts_with("model") && below(3) != 0);
      result += match.prefix().str() + match.str(1) +
                (kept              ? match.str(4)
                 : isSwitch(match) ? std::to_string(below(2))
                                   : pick());
    }
    content = result + content;
  }

  void surviveWith(const std::function<void(std::string&)>& damage) {
    for (int round = 0; round < 5 * soakFactor(); ++round) {
      SCOPED_TRACE(round);
      surviveOnce(damage);
    }
  }

  void surviveOnce(const std::function<void(std::string&)>& damage) {
    // Path and content are copies, so each round damages the intact text afresh and damage does
    // not add up.
    for (auto [path, content] : intact) {
      damage(content);
      putFile(path, content);
    }
    // The files must be in place before this, as the plugin reads them anew after loading.
    process.restart();
    // The ini file has had its frames; the rest of the test needs to know the menu key, and wants the profile read.
    settings.common = {};
    settings.profile = {};
    openMenu();

    startGameFromMenu();
    RandomPlayer someone(random());
    someone.keepOutOfMenu();
    Tally tally;
    playAtRandom(someone, 1500, tally);
    // The last act() may have left the pause menu open, and nobody would close it any more.
    world.pauseMenuOpen = false;
    runFor(200);
    gameState.points = intMax;
    openMenu();
    // The game may have ended by itself by now. The pages are walked again below without a game,
    // and both walks count towards the 30.
    if (gameState.gameStarted) walkPage(tally);
    kill(playerPed);
    // Holds at once if no game was running.
    runUntil([] { return !gameState.gameStarted; }, 1000, "the game to end");
    EXPECT_TRUE(isWorldClean());

    closeMenu();
    openMenu();
    walkPage(tally);
    EXPECT_GE(tally.pages.size(), 30u);
  }

  // Each test has its own fixture and so starts again from its parameter's seed, which makes a
  // failing round repeatable.
  std::mt19937 random{static_cast<unsigned>(GetParam())};
  Files intact;
};

// The ends of int, values near the largest float, about the smallest positive float, nan, and a
// number too large even for 64 bits. Test parameters are indexes into this list, so a new entry
// adds a run of each parameterised test.
const char* const extremes[] = {"2147483647", "-2147483648",         "0", "-1", "3.4e38", "-3.4e38", "1e-45",
                                "nan",        "99999999999999999999"};

}  // namespace

using SurvivalTest = PluginTest;

TEST_F(SurvivalTest, AnHourOfRandomPlay) {
  installShippedCatalogue();
  putFile(addonListPath, "One|addon_one\nGone|unknown\n");
  world.frameMilliseconds = 16;
  developmentMode = true;
  RandomPlayer someone(1);
  Tally tally;
  // At 16 ms a frame, an hour is 3'600'000 / 16 = 225'000 frames.
  playAtRandom(someone, soakFactor() * 3'600'000 / world.frameMilliseconds, tally);

  // The run proves nothing unless it got about.
  tally.pages.insert(Page::Shopping);  // never a page of its own
  EXPECT_THAT(tally.pages, SizeIs(46));
  EXPECT_GE(tally.games, 50);
  EXPECT_GE(tally.powerups.size(), 10u);
  std::cout << world.frameNumber << " frames, " << world.callCount << " native calls, " << tally.games
            << " games, highest level " << tally.highestLevel << '\n';
}

TEST_F(SurvivalTest, SavesLoadedInTheMidstOfRandomPlay) {
  RandomPlayer someone(2);
  Tally tally;
  int gamesCutOff = 0;
  for (int loads = 0; loads < 100 * soakFactor(); ++loads) {
    playAtRandom(someone, 600, tally);
    // A running game adds 1. The sum shows that enough of the loads really struck in the middle of
    // a game.
    gamesCutOff += gameState.gameStarted;
    loadSave();
    frames();
  }
  EXPECT_GE(gamesCutOff, 5);
}

TEST_P(DamagedFilesTest, EveryNumberAtOneExtreme) {
  surviveWith([this](std::string& content) { replaceNumbers(content, [] { return extremes[GetParam()]; }); });
}

TEST_P(DamagedFilesTest, NumbersAtMixedExtremes) {
  const auto pick = [this] {
    // About half the numbers are extreme, and the others lie between 0 and 199. The parameter
    // serves only as the seed here, unlike in the test above.
    return below(2) == 0 ? extremes[below(std::size(extremes))] : std::to_string(below(200));
  };
  surviveWith([&](std::string& content) { replaceNumbers(content, pick); });
}

TEST_P(DamagedFilesTest, CutShortOrWithBytesChanged) {
  surviveWith([this](std::string& content) {
    // A third of the files are cut to a length from 0 to one byte less than before. The others get
    // one to four random bytes, which may hit the same place twice.
    if (below(3) == 0) return content.resize(below(content.size()));
    for (int changes = 1 + below(4); changes > 0; --changes)
      content[below(content.size())] = static_cast<char>(below(256));
  });
}

INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest, testing::Range(0, static_cast<int>(std::size(extremes))));
