/*
 * Fills the parallel lists of add-on ped names and models from the XML file or, failing that, from
 * the ini list. Each loader clears both lists before it looks for its file, so nothing from a
 * failed attempt mixes with the next. Once `addonPedsLoaded` is set, loadAddonPeds() returns
 * before calling either loader.
 */
#include "persistence/addon_peds.h"

#include <sstream>
#include <string_view>

#include "helpers/feed.h"
#include "host/platform.h"
#include "persistence/files.h"
#include "persistence/xml.h"

namespace {

void clearAddonPeds() {
  pedAddonNames.clear();
  pedAddonModels.clear();
}

// Both lists grow together here, which keeps their indices matched.
void addAddonPed(std::string_view name, std::string_view model) {
  pedAddonNames.emplace_back(name);
  pedAddonModels.emplace_back(model);
}

bool loadAddonPedsXml() {
  clearAddonPeds();
  const std::optional<std::string> documents = documentsFolder();
  pugi::xml_document document;
  if (!documents || !loadXml(document, *documents + "/Rockstar Games/GTA V/UserMods/ap_m.xml")) return false;

  for (const pugi::xml_node item : document.document_element().child("InitDatas").children("Item")) {
    const std::string_view name = item.child_value("Name");
    // The single name serves as caption and model alike. An item without one yields empty text and
    // is skipped.
    if (!name.empty()) addAddonPed(name, name);
  }
  addonPedsLoaded = !pedAddonModels.empty();
  return addonPedsLoaded;
}

std::string_view firstField(std::string_view text) { return text.substr(0, text.find('|')); }

// One ped to a line, as name|model or as one text for both, up to the first line that is too short to be one.
bool loadAddonPedsIni() {
  clearAddonPeds();
  const std::optional<std::string> documents = documentsFolder();
  if (!documents) return false;
  const std::optional<std::string> content = readFile(*documents + "/Rockstar Games/GTA V/UserMods/ap_l.ini");
  if (!content) return false;

  std::istringstream lines(*content);
  for (std::string text; std::getline(lines, text);) {
    std::string_view line = text;
    // readFile() keeps the bytes as they are, so a Windows line end would otherwise leave its '\r'
    // in the model name.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() < 2) break;
    const std::string_view name = firstField(line);
    // "Bob|bob_m|x" gives the name "Bob" and the model "bob_m"; anything after a second bar is
    // ignored.
    addAddonPed(name, name == line ? line : firstField(line.substr(name.size() + 1)));
  }
  addonPedsLoaded = true;
  return !pedAddonModels.empty();
}

}  // namespace

bool loadAddonPeds() {
  if (addonPedsLoaded || loadAddonPedsXml() || loadAddonPedsIni()) return true;
  PrintError("AddonPeds Not Found");
  return false;
}
