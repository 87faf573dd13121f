/*
 * Runs the same add, edit and delete tests on two model lists, the enemies' and the bodyguards',
 * which differ in labels, prompts and snapshot keys but behave alike. A Family entry supplies
 * those texts, and ModelPagesTest opens the matching list page and empties it. Results are read
 * from the models and weapons snapshots, two texts whose entries pair up by position. The last
 * tests cover the bodyguards alone: their highest count, and weapons that are missing or out of
 * range.
 */
#include "support/fixture.h"

namespace {

struct Family {
  const char* name;
  const char* settingsPage;
  const char* listPage;
  const char* modelsKey;
  const char* weaponsKey;
  const char* modelPrompt;
  const char* clone;
  const char* cloned;
  const char* rename;
  const char* remove;
  std::vector<Ped> (*spawned)();
};

const Family families[] = {
    {"Enemies", "Ped Settings", "Ped Models", "enemyPedModels", "enemyPedWeapons", "Input Ped Model: ", "Clone Ped",
     "Enemy Ped Cloned", "Rename Ped", "Delete Ped", heldEnemies},
    {"Bodyguards", "Bodyguard Settings", "Bodyguard Models", "bodyguardModels", "bodyguardWeapons",
     "Input Bodyguard Model: ", "Clone Model", "Bodyguard Cloned", "Rename Bodyguard", "Delete Bodyguard",
     heldBodyguards},
};

std::string entry(const char* model, const std::string& caption) {
  return std::to_string(hashOf(model)) + ':' + caption + ';';
}

// Starts on the family's list page, with the list empty.
class ModelPagesTest : public MenuTest, public testing::WithParamInterface<Family> {
 protected:
  ModelPagesTest() {
    // With random peds or weapons on, what the game spawns could not be compared with the list.
    settings.ped.useRandomPeds = settings.ped.throngfallRandomWeapons = false;
    open({family.settingsPage, family.listPage, "Remove All Models"});
  }

  void addTyped(const char* name) {
    select("Add Model"), select("Input Model");
    type(name);
  }

  std::string models() { return snapshot()[family.modelsKey]; }
  std::string weapons() { return snapshot()[family.weaponsKey]; }

  // Though declared last, this is initialised before the constructor body runs, which reads it.
  const Family& family = GetParam();
};

}  // namespace

TEST_P(ModelPagesTest, AllFourSourcesAddAModelWithAPistolAndReturnToTheList) {
  putFile(cataloguePath,
          R"(<r><Category name="Same"/><Category name="Same"><Ped name="a_c_hen" caption="Hen"/></Category></r>)");
  putFile(addonListPath, "Hero|addon_hero\n");
  spawn(Kind::Ped, hashOf("a_c_pig"), besidePlayer(3, 0));
  EXPECT_EQ(allLabels().back(), "No Models Selected");

  const Texts changed = keysChangedBy([&] {
    // Both categories are called Same, so a label cannot tell them apart; down and enter open the
    // second, which holds the hen.
    select("Add Model"), select("All Game Models"), press(key::down), press(key::enter);
    EXPECT_EQ(screen().title, "Same");
    select("Hen");
    select("Add Model"), select("AddonPeds"), select("Hero");
    addTyped("A_C_Cow");
    EXPECT_EQ(world.keyboard.title, family.modelPrompt);
    select("Add Model"), select("Clone Nearest Ped");
  });
  EXPECT_EQ(screen().title, family.listPage);
  EXPECT_THAT(changed, ElementsAre(family.modelsKey, family.weaponsKey));
  // The typed name keeps its case as the caption, while its hash equals that of the lower-case
  // name.
  EXPECT_EQ(models(), entry("a_c_hen", "Hen") + entry("addon_hero", "Hero") + entry("a_c_cow", "A_C_Cow") +
                          entry("a_c_pig", "Cloned Ped"));
  EXPECT_EQ(weapons(), "17:Pistol;17:Pistol;17:Pistol;17:Pistol;");
}

TEST_P(ModelPagesTest, SourcesThatHaveNothingAddNothing) {
  addTyped("unknown");
  // An empty text, no text and a missing nearby ped pass in silence; the one error comes from the
  // unknown name.
  select("Input Model"), type(""), select("Input Model"), type(std::nullopt), select("Clone Nearest Ped");
  EXPECT_THAT(takeFeed(), ElementsAre(error("Invalid Model")));

  select("All Game Models");
  EXPECT_THAT(screen().rows, IsEmpty());
  EXPECT_THAT(takeFeed(),
              ElementsAre(error("Unable to load ped list XML file."), error("Unable to load ped list XML file.")));
  press(key::back);
  // Empties the feed so that the next check sees the AddonPeds messages alone.
  takeFeed();
  settings.bodyguard.bodyguardRandomComponents = true;
  select("AddonPeds");
  EXPECT_THAT(takeFeed(), ElementsAre(HasSubstr("can cause invisible AddonPeds"), error("AddonPeds Not Found"),
                                      error("AddonPeds Not Found")));
  EXPECT_EQ(models(), "");
}

TEST_P(ModelPagesTest, AModelIsEditedWithItsWeaponAndIsWhatTheNextGameSpawns) {
  addTyped("a_c_hen"), addTyped("a_c_cow"), select("a_c_cow");
  EXPECT_EQ(valueOf("Select Weapon"), "Pistol");
  // From 17, fifty steps right stop at 58, the last weapon; four steps left then give 54, RPG.
  EXPECT_EQ(step("Select Weapon", 50), "COMPACTLAUNCHER");
  step("Select Weapon", -4), select(family.rename);
  EXPECT_EQ(world.keyboard.defaultText, "a_c_cow");
  type("Daisy");
  EXPECT_EQ(screen().subtitle, "Daisy");
  select(family.clone);
  EXPECT_THAT(takeFeed(), ElementsAre(family.cloned));
  select("a_c_hen"), select(family.remove);
  EXPECT_EQ(screen().cursor, 1);
  // The clone carries over both caption and weapon, and deleting the hen removes its weapon entry
  // too, so the two lists stay paired.
  EXPECT_EQ(models(), entry("a_c_cow", "Daisy") + entry("a_c_cow", "Daisy"));
  EXPECT_EQ(weapons(), "54:RPG;54:RPG;");

  startGameFromMenu();
  runFor(4000);
  ASSERT_THAT(family.spawned(), SizeIs(2));
  for (const Ped ped : family.spawned())
    EXPECT_EQ(nameOf(thing(ped).model) + ' ' + nameOf(thing(ped).currentWeapon), "a_c_cow WEAPON_RPG");
}

INSTANTIATE_TEST_SUITE_P(, ModelPagesTest, testing::ValuesIn(families),
                         [](const auto& each) { return each.param.name; });

using BodyguardModelsTest = MenuTest;

TEST_F(BodyguardModelsTest, TheSeventhModelIsTheLast) {
  open({"Bodyguard Settings", "Bodyguard Models"});
  // Three default models and four clones make seven, at which both Add Model and Clone Model
  // disappear.
  for (int clones = 0; clones < 4; ++clones) select("SWAT"), select("Clone Model");
  EXPECT_THAT(allLabels(), Not(Contains("Add Model")));
  select("SWAT");
  EXPECT_THAT(allLabels(), ElementsAre("Select Weapon", "Rename Bodyguard", "Delete Bodyguard"));
  select("Delete Bodyguard");
  EXPECT_THAT(allLabels(), Contains("Add Model"));
}

TEST_F(BodyguardModelsTest, AMissingWeaponIsThePistolAndOneOutsideTheTableIsBlank) {
  // One weapon for three models: the first has index 60, beyond the table, and the third has none.
  settings.bodyguard.bodyguardWeapons = {{60, "Ray Gun"}};
  settings.bodyguard.bodyguardModels[2].caption = "Last";
  open({"Bodyguard Settings", "Bodyguard Models", "Last"});
  EXPECT_EQ(valueOf("Select Weapon"), "Pistol");
  open({"Bodyguard Settings", "Bodyguard Models", "SWAT"});
  // Right does not step from 60, so two steps left reach 58, the last named weapon.
  EXPECT_EQ(step("Select Weapon", 1), "");
  EXPECT_EQ(step("Select Weapon", -2), "COMPACTLAUNCHER");
}
