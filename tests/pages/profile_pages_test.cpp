/*
 * Walks the Profile Manager pages against files in the profile folder: saving, overwriting,
 * renaming, loading and deleting, and the refusal of unsuitable names. The fixture starts on the
 * Profile Manager page, saveAs types a name there and returns the feed, and listed returns the
 * rows below the fixed ones. Since saveAs empties the feed, a later takeFeed yields just the
 * messages posted after it.
 */
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path folder = "throngfall/Profiles";

class ProfilePagesTest : public MenuTest {
 protected:
  ProfilePagesTest() { select("Profile Manager"); }

  static Texts saveAs(const std::optional<std::string>& name) {
    select("Save Settings to New Profile");
    type(name);
    return takeFeed();
  }

  static Texts listed() {
    // Two frames let the page read the folder again before the five fixed rows are cut off.
    frames(2);
    const Texts labels = allLabels();
    return {labels.begin() + 5, labels.end()};
  }
};

}  // namespace

TEST_F(ProfilePagesTest, AProfileIsCreatedOverwrittenRenamedLoadedAndDeleted) {
  EXPECT_THAT(listed(), ElementsAre("No Profiles Found"));
  saveAs("Zoë");
  EXPECT_THAT(saveAs("Zoë"), ElementsAre("Profile Created"));
  settings.game.throngfallStartLevel = 7;
  // Overwriting puts level 7 into the file, so the load after the reset to 1 must bring 7 back.
  select("Zoë.xml"), select("Overwrite Profile"), select("Rename Profile");
  EXPECT_EQ(world.keyboard.defaultText, "Zoë");
  type("hard");
  EXPECT_EQ(screen().subtitle, "hard.xml");

  open({"Profile Manager", "Reset Settings to Factory Default"});
  EXPECT_EQ(settings.game.throngfallStartLevel, 1);
  select("hard.xml"), select("Load Profile");
  EXPECT_EQ(settings.game.throngfallStartLevel, 7);
  EXPECT_EQ(screen().highlightedRow()->label, "Start Game");

  open({"Profile Manager", "hard.xml", "Delete Profile"});
  EXPECT_EQ(screen().cursor, 1);
  EXPECT_THAT(listed(), ElementsAre("No Profiles Found"));
  EXPECT_THAT(takeFeed(), ElementsAre("Profile Overwritten", "Profile Renamed", "Settings Reset", "Profile Loaded",
                                      "Profile Deleted"));
}

TEST_F(ProfilePagesTest, OnlyProfilesAreListedAndAMissingFolderIsReported) {
  // Names ending in lower-case xml are listed, even a folder and one that is not valid UTF-8; a
  // leading dot, upper case or another ending keeps a name out. Writing folder.xml/inside is what
  // makes folder.xml a folder.
  for (const char* name :
       {"a.xml", "xml", "B.XML", ".hidden.xml", "c.xml.bak", "notes", "folder.xml/inside", "\xFF.xml"})
    putFile(folder / name, "");
  EXPECT_THAT(listed(), testing::UnorderedElementsAre("a.xml", "xml", "folder.xml", "\xFF.xml"));
  fs::remove_all(folder);
  frames(2);
  EXPECT_THAT(takeFeed(), ElementsAre(error("Profiles Folder not found"), error("Profiles Folder not found")));
  EXPECT_THAT(listed(), ElementsAre("No Profiles Found"));
}

TEST_F(ProfilePagesTest, ANameThatMakesNoOrdinaryListedFileIsRefused) {
  // Device names are refused in upper, lower or mixed case, with an extension or a space after
  // them, and with a superscript digit. The accepted names below show the limits: nullify and
  // com10 merely begin like device names.
  for (const char* name : {"", "a/b", "..\\up", "my_default", "_DEFAULT", ".dot", "a\tb", "a<", "a>", "c:", "a\"",
                           "a|b", "a?", "*", "NUL", "com1", "Con.old", "aux .x", "LPT²"}) {
    EXPECT_THAT(saveAs(name), ElementsAre(error("Invalid Input"))) << name;
  }
  EXPECT_THAT(saveAs(std::nullopt), IsEmpty());
  EXPECT_THAT(listed(), ElementsAre("No Profiles Found"));
  for (const char* name : {"my_DEFAULT", "nullify", "com10", "a.b "})
    EXPECT_THAT(saveAs(name), ElementsAre("Profile Created")) << name;
}

TEST_F(ProfilePagesTest, ARenameNeverReplacesAFileAndAFolderIsNotDeleted) {
  putFile(folder / "a.xml", "a");
  putFile(folder / "b.xml", "b");
  fs::create_directory(folder / "c.xml");
  open({"Profile Manager", "a.xml", "Rename Profile"});
  // The name b.xml is taken, so the page keeps its old title and both contents survive.
  type("b");
  EXPECT_EQ(screen().subtitle, "a.xml");
  open({"Profile Manager", "c.xml", "Delete Profile"});
  EXPECT_THAT(takeFeed(), IsEmpty());
  EXPECT_EQ(contentOf(folder / "a.xml") + contentOf(folder / "b.xml"), "ab");
  EXPECT_THAT(listed(), SizeIs(3));
}

TEST_F(ProfilePagesTest, ALoadStartsFromTheFactoryValuesWithEmptyListsUnlessItFails) {
  settings.game.throngfallStartPeds = 9;
  // The unclosed elements make the load fail, and then not even the 9 set above is touched.
  putFile(folder / "a.xml", "<Profile><Game>");
  EXPECT_THAT(keysChangedBy([] { open({"Profile Manager", "a.xml", "Load Profile"}); }), IsEmpty());
  EXPECT_THAT(takeFeed(), ElementsAre(error("Unable to load profile.")));

  putFile(folder / "a.xml", "<Profile/>");
  // An empty profile brings the factory values, so 9 becomes 3, but lists that are filled by
  // default end up empty.
  EXPECT_THAT(keysChangedBy([] { select("Load Profile"); }),
              ElementsAre("bodyguardModels", "bodyguardWeapons", "enemyPedWeaponSet", "throngfall_start_peds"));
  EXPECT_EQ(settings.game.throngfallStartPeds, 3);
}

TEST_F(ProfilePagesTest, ProfileSavedShowsOnlyWhenBothFilesWereWritten) {
  select("Load Current Settings at Startup"), select("Save Settings to Startup Profile");
  EXPECT_THAT(takeFeed(), ElementsAre("Profile Saved"));
  EXPECT_THAT(contentOf(iniPath), HasSubstr("profile_use_startup = 0"));

  for (const auto& [file, message] :
       {std::pair(iniPath, "Unable to save ini file."), {startupProfilePath, "Unable to save profile."}}) {
    // Without write permission one file fails at a time; giving it back keeps the next round to a
    // single error.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    select("Save Settings to Startup Profile");
    EXPECT_THAT(takeFeed(), ElementsAre(error(message)));
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  }
}
