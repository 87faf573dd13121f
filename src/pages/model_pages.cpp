// The six pages that choose models and their weapons, once for the enemies and once for the bodyguards.

#include "helpers/feed.h"
#include "helpers/nearby_peds.h"
#include "helpers/text_input.h"
#include "host/natives.h"
#include "pages/common.h"
#include "pages/pages.h"
#include "persistence/addon_peds.h"
#include "persistence/ped_list.h"

namespace {

// Each page that reads a selection is entered only through the row that makes it.
int selectedEnemyModel = 0;
int selectedBodyguardModel = 0;
// The enemies' counterpart is declared in pages.h, because the pages for their random weapon set
// use it too.
int selectedBodyguardWeapon = 0;
int selectedPedCategory = 0;  // an index, since two categories may share a name

// What differs between enemies and bodyguards, so that one set of page functions serves both. It
// owns nothing: the references lead to the settings and to the selections above. The weapon at an
// index belongs to the model at the same index, so whatever adds or removes in one list must do
// the same in the other.
struct ModelFamily {
  PedModelList& models;
  PedWeaponList& weapons;
  bool& randomComponents;
  bool* useRandomPeds;  // null for a family that always uses its list
  int maxModels;
  int& selectedModel;
  int& selectedWeapon;

  Page::Id addPage;
  Page::Id categoriesPage;
  Page::Id categoryPage;
  Page::Id addonPedsPage;
  Page::Id editPage;

  const char* listTitle;
  const char* addTitle;
  const char* editTitle;
  const char* modelPrompt;
  const char* namePrompt;
  const char* cloneLabel;
  const char* clonedMessage;
  const char* renameLabel;
  const char* deleteLabel;
};

// The references are bound to the settings object and not to its present values, so a profile
// loaded into it shows up here without further work. The page ids must be those whose functions
// pass this same family.
constexpr ModelFamily enemies{
    .models = settings.ped.enemyPedModels,
    .weapons = settings.ped.enemyPedWeapons,
    .randomComponents = settings.ped.enemyPedRandomComponents,
    .useRandomPeds = &settings.ped.useRandomPeds,
    .maxModels = intMax,
    .selectedModel = selectedEnemyModel,
    .selectedWeapon = selectedEnemyWeapon,
    .addPage = Page::PedModelsAdd,
    .categoriesPage = Page::PedModelsAddGameModels,
    .categoryPage = Page::PedModelsAddCategory,
    .addonPedsPage = Page::PedModelsAddonPeds,
    .editPage = Page::PedModelsEdit,
    .listTitle = "Ped Models",
    .addTitle = "Add Ped Model",
    .editTitle = "Edit Ped Model",
    .modelPrompt = "Input Ped Model: ",
    .namePrompt = "Input Ped Name: ",
    .cloneLabel = "Clone Ped",
    .clonedMessage = "Enemy Ped Cloned",
    .renameLabel = "Rename Ped",
    .deleteLabel = "Delete Ped",
};

// The null useRandomPeds does more than drop a switch: listPage also places the component row
// differently because of it.
constexpr ModelFamily bodyguards{
    .models = settings.bodyguard.bodyguardModels,
    .weapons = settings.bodyguard.bodyguardWeapons,
    .randomComponents = settings.bodyguard.bodyguardRandomComponents,
    .useRandomPeds = nullptr,
    .maxModels = 7,  // a ped group has room for no more followers
    .selectedModel = selectedBodyguardModel,
    .selectedWeapon = selectedBodyguardWeapon,
    .addPage = Page::BodyguardModelsAdd,
    .categoriesPage = Page::BodyguardModelsAddGameModels,
    .categoryPage = Page::BodyguardModelsAddCategory,
    .addonPedsPage = Page::BodyguardModelsAddonPeds,
    .editPage = Page::BodyguardModelsEdit,
    .listTitle = "Bodyguard Models",
    .addTitle = "Add Bodyguard Model",
    .editTitle = "Edit Bodyguard Model",
    .modelPrompt = "Input Bodyguard Model: ",
    .namePrompt = "Input Bodyguard Name: ",
    .cloneLabel = "Clone Model",
    .clonedMessage = "Bodyguard Cloned",
    .renameLabel = "Rename Bodyguard",
    .deleteLabel = "Delete Bodyguard",
};

// The signed size matches the int limit. With six bodyguards there is room for one more, with
// seven there is none.
bool hasRoom(const ModelFamily& family) { return std::ssize(family.models) < family.maxModels; }

// Adds a model and returns to the list page, which lies that many levels up.
void addModel(const ModelFamily& family, const pedModelPair& model, int levelsUp, const pedWeaponPair& weapon = {}) {
  // The room is not checked here, so callers must be pages that are reachable just while there is
  // some. When editPage clones, both arguments refer to elements of these same lists, and may no
  // longer be valid once push_back has grown the list.
  family.models.push_back(model);
  family.weapons.push_back(weapon);
  SetMenuPrevious(levelsUp);
}

void listPage(const ModelFamily& family) {
  // The other pages are reached through this one, and rely on a weapon for each model.
  family.weapons.resize(family.models.size());
  // Added at one of two places: for the enemies before the early return, so that it stays
  // available with random peds, and for the bodyguards below the removal row.
  const auto componentsRow = [&family] { toggleRow("Use Random Ped Components", family.randomComponents); };

  pageTitle(family.listTitle);
  if (family.useRandomPeds != nullptr) {
    toggleRow("Use Random Peds", *family.useRandomPeds);
    componentsRow();
    // Hides the list while random peds are in use; its models are kept.
    if (*family.useRandomPeds) return;
  }
  // This check guards the pages behind the link as well. Each of them returns here after adding
  // one model, so the room is looked at again before the next.
  if (hasRoom(family)) linkRow("Add Model", family.addPage);
  const bool remove_all = optionRow("Remove All Models");
  if (family.useRandomPeds == nullptr) componentsRow();
  AddBreak("--- Current Models ---");
  const std::optional<int> chosen = currentEntryRows(family.models, &pedModelPair::caption);

  if (chosen) {
    // Both selections get the same index, since the two lists run in parallel. They must be set
    // before the edit page opens, which does not check them.
    family.selectedModel = *chosen;
    family.selectedWeapon = *chosen;
    SetMenuPage(family.editPage);
  } else if (remove_all) {
    family.models.clear();
    family.weapons.clear();
  }
}

void addPage(const ModelFamily& family) {
  pageTitle(family.addTitle);
  linkRow("All Game Models", family.categoriesPage);
  bool addon_peds = false;
  // A plain option and not a link, so that the caution can be printed before the page changes. The
  // caution does not keep the page from opening.
  AddOption("AddonPeds", &addon_peds, noAction, Page::NoLink, true);
  const bool input_model = optionRow("Input Model");
  const bool clone_nearest_ped = optionRow("Clone Nearest Ped");

  if (addon_peds) {
    if (family.randomComponents) PrintCaution("'Random Ped Components' setting can cause invisible AddonPeds");
    SetMenuPage(family.addonPedsPage);
  } else if (clone_nearest_ped) {
    // Zero stands for no ped found, and in that case nothing is added and the page stays open.
    Ped nearestPed = 0;
    getNearestPed(&nearestPed);
    if (nearestPed != 0) addModel(family, {GET_ENTITY_MODEL(nearestPed), "Cloned Ped"}, 1);
  } else if (input_model) {
    // No model comes back when the prompt yields none, and then the list is left as it was.
    if (const auto typed = promptForModel(family.modelPrompt)) addModel(family, *typed, 1);
  }
}

void categoriesPage(const ModelFamily& family) {
  pageTitle("All Models");
  // Without the list the page shows its title and no rows.
  if (!loadPedList()) return;
  if (const auto chosen = listRows(pedListCategories, &PedListCategory::name)) {
    selectedPedCategory = *chosen;
    SetMenuPage(family.categoryPage);
  }
}

void categoryPage(const ModelFamily& family) {
  // The index comes from a row of this same list, chosen in categoriesPage.
  const PedListCategory& category = pedListCategories[selectedPedCategory];
  pageTitle(category.name.c_str());
  if (const auto chosen = listRows(category.entries, &PedListEntry::caption)) {
    const PedListEntry& entry = category.entries[*chosen];
    // Three levels up: from the category to the categories, to the add page, to the list.
    addModel(family, {GET_HASH_KEY(entry.modelName.c_str()), entry.caption}, 3);
  }
}

void addonPedsPage(const ModelFamily& family) {
  pageTitle("AddonPeds");
  if (!loadAddonPeds()) return;
  // The rows show the names, and the index of the chosen one then picks the model, so the two
  // lists must stay in the same order.
  if (const auto chosen = listRows(pedAddonNames, std::identity())) {
    addModel(family, {GET_HASH_KEY(pedAddonModels[*chosen].c_str()), pedAddonNames[*chosen]}, 2);
  }
}

void editPage(const ModelFamily& family) {
  // Both references hold as long as nothing is added to or erased from the lists, so those two
  // actions come last in their branches.
  pedModelPair& model = family.models[family.selectedModel];
  pedWeaponPair& weapon = family.weapons[family.selectedWeapon];
  AddTitle(family.editTitle, model.caption.c_str());
  const int direction =
      steppedRow("Select Weapon", isIndexOf(weaponNames, weapon.weaponIndex) ? weapon.name.c_str() : "");
  // With the list full, the row is not even added, because the second operand is then skipped.
  const bool clone_model = hasRoom(family) && optionRow(family.cloneLabel);
  const bool rename_ped = optionRow(family.renameLabel);
  const bool delete_model = optionRow(family.deleteLabel);

  if (rename_ped) {
    // A cancelled input gives null and leaves the caption unchanged.
    if (const char* name = keyboardInput(family.namePrompt, model.caption.c_str(), maxNameLength)) model.caption = name;
  } else if (clone_model) {
    PrintText(family.clonedMessage);
    addModel(family, model, 1, weapon);
  } else if (stepIndex(weapon.weaponIndex, direction, weaponNames)) {
    weapon.name = weaponDisplayName(weapon.weaponIndex);
  } else if (delete_model) {
    family.models.erase(family.models.begin() + family.selectedModel);
    family.weapons.erase(family.weapons.begin() + family.selectedWeapon);
    // Leaves before another frame could use the two indexes, which may now lie one past the end.
    backToFirstRow(1);
  }
}

}  // namespace

// These wrappers give each page the form that the dispatcher's table takes, a function without
// arguments.
void PAGE_PedModels() { listPage(enemies); }
void PAGE_PedModelsAdd() { addPage(enemies); }
void PAGE_PedModelsAddGameModels() { categoriesPage(enemies); }
void PAGE_PedModelsAddCategory() { categoryPage(enemies); }
void PAGE_PedModelsAddonPeds() { addonPedsPage(enemies); }
void PAGE_PedModelsEdit() { editPage(enemies); }

void PAGE_BodyguardModels() { listPage(bodyguards); }
void PAGE_BodyguardModelsAdd() { addPage(bodyguards); }
void PAGE_BodyguardModelsAddGameModels() { categoriesPage(bodyguards); }
void PAGE_BodyguardModelsAddCategory() { categoryPage(bodyguards); }
void PAGE_BodyguardModelsAddonPeds() { addonPedsPage(bodyguards); }
void PAGE_BodyguardModelsEdit() { editPage(bodyguards); }
