/*
 * Saves settings to XML profiles and loads them back, then checks the startup profile's life
 * through menu, game start and restart. Most tests change the global settings or write a file by
 * hand, call the load or save, and compare snapshot, keysChangedBy or the file's text. ProfileTest
 * cases work directly on the settings and the files, while StartupProfileTest cases decide what is
 * on disk before the menu first opens, since opening it is what loads the startup profile.
 */
#include <sys/resource.h>

#include <csignal>

#include "persistence/ini_file.h"
#include "persistence/profiles.h"
#include "settings/keys.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

using StartupProfileTest = PluginTest;
using ProfileTest = MenuTest;

namespace {

const std::string path = "throngfall/Profiles/test.xml";

// The root element's name does not matter to the loader. A failed assertion here leaves only this
// function, and the calling test goes on.
void loadSection(const std::string& section, const std::string& content) {
  putFile(path, "<AnyRoot><" + section + '>' + content + "</" + section + "></AnyRoot>");
  ASSERT_TRUE(loadProfile(path, false));
}

// Gives every setting a value that no other has.
struct Scrambler {
  // This is 2^24 + 1, the first whole number a float cannot represent, so an int that passed
  // through a float on its way would come back changed.
  int next = 16'777'217;  // more than a float can hold

  void operator()(bool* field) { *field = !*field; }
  // Negative numbers get covered as well: the first step gives 16,777,219, and the next,
  // 16,777,221, is divisible by 3 and is stored negated.
  void operator()(int* field) { *field = (next += 2) % 3 == 0 ? -next : next; }
  // Gives fractions near 0.0056 that need many digits, so a save that shortened them would not
  // load back equal.
  void operator()(float* field) { *field = static_cast<float>(next += 2) / 3e9f; }
  // The leading space, the markup characters, the tab and the non-ASCII character each break if
  // the writer fails to escape or encode them. An unescaped tab in an attribute, for one, is read
  // back as a space.
  void operator()(std::string* field) { *field = " <&\"'>\t夜" + std::to_string(++next); }
  void operator()(Vector3* field) { (*this)(&field->x), (*this)(&field->y), (*this)(&field->z); }
  void operator()(PedModelList* field) {
    *field = {{hashOf("s_m_y_swat_01"), "Zoë"}, {hashOf("a_c_cow"), std::to_string(++next)}};
  }
  void operator()(PedWeaponList* field) { *field = {{++next, "first"}, {-1, "second"}}; }
};

// Every write stops short at this many bytes, as on a full disk.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    // Passing the limit raises SIGXFSZ, which by default ends the process. Once it is ignored, the
    // write fails with an error that the save can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit. An ordinary process cannot raise its hard limit again, so the
    // destructor could not undo that.
    const rlimit limit{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }

  rlimit before{};
};

}  // namespace

TEST_F(ProfileTest, EverySettingSurvivesASaveAndALoadExactly) {
  Scrambler scrambler;
  const Texts changed = keysChangedBy([&] {
    for (const SettingSection& section : profileSections()) {
      for (const SettingKey& setting : section.keys) std::visit(scrambler, setting.field);
    }
  });
  // A setting that the scrambler left unchanged would pass the comparison without proving
  // anything, so the number of changed keys is checked first.
  ASSERT_THAT(changed, SizeIs(150));
  const auto saved = snapshot();
  ASSERT_TRUE(saveProfile(path));
  // Back to the initial values, so that what the snapshot finds afterwards must have come from the
  // file.
  settings = {};
  ASSERT_TRUE(loadProfile(path, false));
  EXPECT_EQ(snapshot(), saved);
}

TEST_F(ProfileTest, TheDocumentHasItsLayout) {
  const Texts document = lines(contentOf(startupProfilePath));
  // The first five lines are fixed in place and order; the lines below need only occur somewhere.
  // Model hashes are written as signed numbers and can be negative.
  EXPECT_THAT(Texts(document.begin(), document.begin() + 5),
              ElementsAre(R"(<?xml version="1.0" encoding="UTF-8"?>)", "<Profile>",
                          "<tfVersion value=\"" THRONGFALL_VERSION "\" />", "<Player>",
                          R"(<player_health_regen value="1" />)"));
  EXPECT_THAT(document, IsSupersetOf(lines(R"(
    <enemy_ped_combat_distance x="20" y="20" z="50" />
    <enemyPedModels />
    <PedModel id="2" model="-1920001264" name="SWAT" />
    <PedWeapon id="1" weaponindex="19" name="AP Pistol" />
    <hud_position_x value="0.845" />)")));
}

TEST_F(ProfileTest, AZeroAxisKeepsTheCombatDistanceButUnsetsTheStartPoint) {
  // Both settings get the same vector. A zero axis is an ordinary distance, but in a start point
  // it means that none is set, and the element is left out of the file.
  settings.ped.enemyPedCombatDistance = {5, 0, 7};
  settings.location.locationStartPoint = {5, 0, 7};
  saveProfile(path);
  EXPECT_THAT(contentOf(path), AllOf(HasSubstr(R"(<enemy_ped_combat_distance x="5" y="0" z="7")"),
                                     Not(HasSubstr("<location_start_point "))));
}

TEST_F(ProfileTest, AValueThatCannotBeReadKeepsTheCurrentSetting) {
  struct Case {
    const char* key;
    const char* attributes;
    const char* expected;
  };
  const char* const health = "enemy_ped_health_default";
  const char* const distance = "enemy_ped_combat_distance";
  // Whole numbers may be written as decimals and are cut towards zero, so 7.9 gives 7 and -2.5
  // gives -2. Text after the number is ignored, and text without one gives 0. Results outside the
  // int range, nan and empty values keep the current 150. A vector is taken whole or not at all,
  // and of two equal elements the first counts.
  const Case cases[] = {
      {health, "value='7.9'", "7"},
      {health, "value='-2.5'", "-2"},
      {health, "value='1e3'", "1000"},
      {health, "value='12abc'", "12"},
      {health, "value='abc'", "0"},
      {health, "value='2147483647'", "2147483647"},
      {health, "value='-2147483648'", "-2147483648"},
      {health, "value='2147483648'", "150"},
      {health, "value='-2147483649'", "150"},
      {health, "value='nan'", "150"},
      {health, "value='-1e999'", "150"},
      {health, "value='1e-999'", "0"},
      {health, "value=' +8'", "8"},
      {health, "value=''", "150"},
      {health, "other='1'", "150"},
      {"enemy_ped_speed", "value='inf'", "3"},
      {"enemy_ped_speed", "value='1e39'", "3"},
      {"enemy_ped_speed", "value='-0.5'", "-0.5"},
      {"use_random_peds", "value='true'", "0"},
      {"use_random_peds", "value='2'", "1"},
      {"enemy_ped_are_cops", "value='2'", "0"},
      {"ped_spawn_effect_name", "value=''", "scr_alien_teleport"},
      {distance, "x='1' y='2' z=''", "20 20 50"},
      {distance, "x='1' y='nan' z='3'", "20 20 50"},
      {distance, "z='3' y='2' x='1'", "1 2 3"},
      {"ped_spawn_method", "value='9'/><ped_spawn_method value='1'", "9"},
  };
  for (const auto& [key, attributes, expected] : cases) {
    // Each case must start from the defaults, or a value kept from the case before could pass for
    // one that was refused.
    resetToFactoryDefault();
    // Each also accepts an empty list, so a refused value passes here, while a change to another
    // key fails.
    EXPECT_THAT(keysChangedBy([&] { loadSection("Ped", std::string("<") + key + ' ' + attributes + "/>"); }),
                Each(std::string(key)));
    EXPECT_EQ(snapshot()[key], expected) << key << ' ' << attributes;
  }
}

TEST_F(ProfileTest, ListsKeepTheirOrderSkipBrokenItemsAndEndUpParallel) {
  const std::string cow = std::to_string(hashOf("a_c_cow"));
  // The items without an id or with an empty name are dropped. A repeated id is fine, and file
  // order decides. Two models remain but only one weapon, so a Pistol entry is added to make the
  // lists equally long.
  loadSection("Ped",
              "<enemyPedModels><PedModel id='7' model='" + cow + R"(' name='a'/><PedModel model='1' name='no id'/>
    <PedModel id='1' model='1' name=''/><PedModel id='7' model='5' name='b'/></enemyPedModels>
    <enemyPedWeapons><PedWeapon id='0' weaponindex='99' name='c'/></enemyPedWeapons><enemyPedWeaponSet/>)");
  EXPECT_EQ(snapshot()["enemyPedModels"], cow + ":a;5:b;");
  EXPECT_EQ(snapshot()["enemyPedWeapons"], "99:c;17:Pistol;");
  EXPECT_THAT(settings.ped.enemyPedWeaponSet, SizeIs(7));
  EXPECT_THAT(takeFeed(), ElementsAre(error("Invalid Model")));

  // A list whose items are all broken ends up empty instead of keeping its former models, and the
  // weapons shrink with it.
  loadSection("Bodyguard", "<bodyguardModels><PedModel/></bodyguardModels>");
  EXPECT_THAT(settings.bodyguard.bodyguardModels, IsEmpty());
  EXPECT_THAT(settings.bodyguard.bodyguardWeapons, IsEmpty());
}

TEST_F(ProfileTest, AModelWithoutACaptionIsNotLost) {
  // Loading drops models with an empty name, so the save has to write something in its place, or
  // only two of the three would come back.
  settings.bodyguard.bodyguardModels[0].caption = "";
  saveProfile(path);
  loadProfile(path, false);
  EXPECT_THAT(settings.bodyguard.bodyguardModels, SizeIs(3));
}

TEST_F(ProfileTest, AFailedSaveLeavesTheEarlierFileWhole) {
  const std::string profile = contentOf(startupProfilePath);
  const std::string ini = contentOf(iniPath);
  settings.game.throngfallStartLevel = 9;
  settings.common.menuKey = 65;
  // The single bar makes both saves run whatever the first returns, and the result is true if
  // either succeeded.
  const auto eitherSaves = [] { return saveStartupProfile() | saveIniFile(); };
  const auto expectFailure = [&](bool saved, const char* cause) {
    EXPECT_FALSE(saved) << cause;
    EXPECT_EQ(contentOf(startupProfilePath), profile) << cause;
    EXPECT_EQ(contentOf(iniPath), ini) << cause;
    EXPECT_FALSE(fs::exists(startupProfilePath + ".tmp") || fs::exists(iniPath + ".tmp")) << cause;
    EXPECT_THAT(takeFeed(), ElementsAre(error("Unable to save profile."))) << cause;
  };

  // The temporary limit lasts until the end of this full expression, so it covers both saves and
  // is lifted before the checks.
  const bool savedOnFullDisk = (FileSizeLimit(50), eitherSaves());
  expectFailure(savedOnFullDisk, "cut short");

  // Here the data is written in full but cannot be flushed, and even then it must not replace the
  // earlier file.
  world.diskFlushes = false;
  expectFailure(eitherSaves(), "not on the disk");
  world.diskFlushes = true;

  // Replacing a file by renaming needs rights on the folder, not on the file, so a read-only
  // target is not protected by the rename itself.
  for (const std::string& file : {startupProfilePath, iniPath}) fs::permissions(file, fs::perms::owner_read);
  expectFailure(eitherSaves(), "read-only");
}

TEST_F(ProfileTest, ASaveWaitsUntilItsFreshFileCanBeFlushed) {
  world.diskFlushes = false;
  open({"Profile Manager", "Save Settings to Startup Profile"});
  // The save is still waiting when flushing works again, so it completes within the 200 ms and the
  // earlier failure is not reported.
  world.diskFlushes = true;
  runFor(200);
  EXPECT_THAT(takeFeed(), ElementsAre("Profile Saved"));
}

TEST_F(StartupProfileTest, SettingsChangedBeforeAGameAreBackAfterARestart) {
  open({"Game Settings"});
  step("Starting Level", 4);
  // Starting the game is what saves the changed level, four steps up from 1.
  startGameFromMenu();
  process.restart();
  // A restart brings back the initial value; the saved 5 arrives only when the menu opens.
  EXPECT_EQ(settings.game.throngfallStartLevel, 1);
  open({"Game Settings"});
  EXPECT_EQ(valueOf("Starting Level"), "5");
}

TEST_F(StartupProfileTest, AMissingKeyKeepsItsInitialValue) {
  putFile(startupProfilePath, "<Profile/>");
  EXPECT_THAT(keysChangedBy(openMenu), IsEmpty());
}

TEST_F(StartupProfileTest, SwitchedOffItIsNeitherReadNorWrittenUntilAGameStarts) {
  putFile(startupProfilePath, "<broken");
  settings.profile.profileUseStartup = false;
  openMenu();
  EXPECT_EQ(settings.game.throngfallStartPeds, 3);
  EXPECT_EQ(contentOf(startupProfilePath), "<broken");
}

TEST_F(StartupProfileTest, AnUnreadableOneIsKeptBeforeTheFactoryOneIsWritten) {
  // The document is cut off, empty, or followed by a second top-level element, which XML does not
  // allow.
  for (const char* content : {"<Profile><Game>", "", "<Profile></Profile><Game/>"}) {
    putFile(startupProfilePath, content);
    // A new process reads the profile afresh. From the second round on, a copy from the round
    // before exists and has to be replaced.
    process.restart();
    openMenu();
    ASSERT_TRUE(fs::exists(startupProfilePath + ".bak"));
    EXPECT_EQ(contentOf(startupProfilePath + ".bak"), content);
    EXPECT_THAT(contentOf(startupProfilePath), HasSubstr(R"(<throngfall_start_peds value="3")"));
    EXPECT_THAT(takeFeed(), ElementsAre("Throngfall v" THRONGFALL_VERSION));
  }
}

TEST_F(StartupProfileTest, AnUnreadableOneThatCannotBeKeptIsNotOverwritten) {
  putFile(startupProfilePath, "<Profile><Game>");
  // Turns the backup's path into a folder with something in it, which a file cannot replace. The
  // broken profile then has no place to be kept.
  putFile(startupProfilePath + ".bak/in the way", "");
  openMenu();
  runFor(500);
  EXPECT_EQ(contentOf(startupProfilePath), "<Profile><Game>");
  EXPECT_EQ(settings.game.throngfallStartPeds, 3);

  takeFeed();
  startGameFromMenu();
  // The failed save is reported, but the game starts all the same.
  EXPECT_THAT(takeFeed(), ElementsAre(error("Unable to save profile."), "Throngfall Started"));
  EXPECT_EQ(contentOf(startupProfilePath), "<Profile><Game>");

  // The obstacle goes while the next save waits: that keeps it after all, and later saves leave the copy alone.
  open({"End Game"});
  open({"Start Game"});
  fs::remove_all(startupProfilePath + ".bak");
  runFor(500);
  EXPECT_THAT(contentOf(startupProfilePath), HasSubstr("<throngfall_start_peds"));
  EXPECT_TRUE(saveStartupProfile());
  EXPECT_EQ(contentOf(startupProfilePath + ".bak"), "<Profile><Game>");
}

// As when another program had it locked for a moment.
TEST_F(StartupProfileTest, OneThatBecomesReadableDuringTheWaitIsLoadedAndNotPutAside) {
  putFile(startupProfilePath, "<Profile><Game>");
  putFile(startupProfilePath + ".bak/in the way", "");
  // Opening the menu meets the broken file and begins the wait, so the repaired one must be put in
  // place after this.
  openMenu();
  fs::remove_all(startupProfilePath + ".bak");
  putFile(startupProfilePath, "<Profile><Game><throngfall_start_level value='7'/></Game></Profile>");
  runFor(500);
  startGameFromMenu();
  frames();
  // The level on screen shows that the repaired file was loaded, not just left on the disk.
  EXPECT_THAT(screen().hud, Contains("Level: 7"));
  EXPECT_FALSE(fs::exists(startupProfilePath + ".bak"));
}

TEST_F(ProfileTest, AHugeFileOrAFolderIsUnreadable) {
  putFile(path, "<Profile/>");
  // Extends the valid profile to 1 GiB, with zero bytes after the original text.
  fs::resize_file(path, 1ULL << 30);
  EXPECT_FALSE(loadProfile(path, false));
  // A folder's path must give false like any unreadable file, not an exception.
  EXPECT_FALSE(loadProfile("throngfall/Profiles", false));
}
