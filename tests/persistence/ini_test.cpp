/*
 * Checks how the ini file is created, read and rewritten, by preparing its content, restarting the
 * process and looking at the settings or at the file afterwards.
 */
#include "support/fixture.h"

using IniTest = PluginTest;

namespace {

// Lists the settings in the order used by the expected values below, with switches as 0 or 1.
std::vector<int> iniValues() {
  const CommonSettings& common = settings.common;
  return {common.menuKey, common.menuControllerKey1, common.menuControllerKey2, common.menuControllerKeyEnabled,
          settings.profile.profileUseStartup};
}

}  // namespace

// The Windows build ends its lines with CR LF, which the run under Wine checks.
TEST_F(IniTest, TheFirstFrameCreatesTheFoldersAndTheFile) {
  EXPECT_TRUE(std::filesystem::is_directory("throngfall/Profiles"));
  EXPECT_EQ(contentOf(iniPath),
            "\xEF\xBB\xBF[common]\nmenuKey = 118\nmenuControllerKey1 = 205\nmenuControllerKey2 = 209\n"
            "menuControllerKeyEnabled = 1\n\n\n[profile]\nprofile_use_startup = 1\n");
}

TEST_F(IniTest, AnExistingFileIsReadLenientlyAndNotRewritten) {
  // Keys outside their own section are ignored. Section and key names match in any case, and a
  // number ends at the first character that does not fit, so 7x gives 7. An empty menuKey becomes
  // 0, but an empty menuControllerKeyEnabled stays 1.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"", {118, 205, 209, 1, 1}},
      {"menuKey = 5\n[other]\nmenuKey = 6\n", {118, 205, 209, 1, 1}},
      {"\xEF\xBB\xBF; note\r\n[COMMON]\r\nMENUKEY=65\r\nmenuControllerKey2 = 7x\r\nmenuControllerKey1 = -3",
       {65, -3, 7, 1, 1}},
      {"[common]\nmenuKey =\nmenuControllerKeyEnabled =\n[profile]\nprofile_use_startup = 0", {0, 205, 209, 1, 0}},
      {"[common]\nmenuControllerKeyEnabled = yes\n[profile]\nprofile_use_startup = -1", {118, 205, 209, 0, 1}},
  };
  for (const auto& [content, values] : cases) {
    putFile(iniPath, content);
    process.restart();
    EXPECT_EQ(iniValues(), values) << content;
    EXPECT_EQ(contentOf(iniPath), content);
  }
}

TEST_F(IniTest, TheMenuKeyComesFromTheFileAndSurvivesAStartedGame) {
  putFile(iniPath, "[common]\nmenuKey = 77\n");
  process.restart();
  // F7 is key 118, the default, and must stop working once the file names 77, which is M.
  hold(key::f7, 3);
  EXPECT_FALSE(screen().menuOpen);
  hold('M', 3);
  select("Start Game");
  // Starting a game writes the file again, adding entries it lacked while keeping the key.
  EXPECT_THAT(contentOf(iniPath), AllOf(HasSubstr("menuKey = 77\n"), HasSubstr("profile_use_startup = 1")));
}

TEST_F(IniTest, WithoutADataFolderTheGameStillPlays) {
  std::filesystem::remove_all("throngfall");
  // A plain file of that name prevents the folder from being created, so saving must fail without
  // stopping the game.
  putFile("./throngfall", "a file in the folder's place");
  process.restart();
  startGameFromMenu();
  EXPECT_THAT(takeFeed(), Contains(error("Unable to save profile.")));
}
