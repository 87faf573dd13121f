/*
 * Reads the ped catalogue from XML into `pedListCategories`. The first missing attribute stops the
 * reading and leaves `pedListLoaded` unset, so the next call starts over from an empty list.
 */
#include "persistence/ped_list.h"

#include "helpers/feed.h"
#include "persistence/xml.h"

namespace {

// Only a missing attribute is a failure; an empty one is accepted.
bool readRequired(pugi::xml_node element, const char* name, std::string& value) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) {
    PrintError((std::string("A ") + element.name() + " in PedList.xml has no '" + name + "' attribute.").c_str());
    return false;
  }
  value = attribute.value();
  return true;
}

bool readCategory(pugi::xml_node element, PedListCategory& category) {
  if (!readRequired(element, "name", category.name)) return false;
  for (const pugi::xml_node ped : element.children("Ped")) {
    PedListEntry& entry = category.entries.emplace_back();
    if (!readRequired(ped, "name", entry.modelName) || !readRequired(ped, "caption", entry.caption)) return false;
  }
  return true;
}

}  // namespace

bool loadPedList() {
  if (pedListLoaded) return true;
  // Drops what a failed earlier call had already added, which would otherwise be listed twice.
  pedListCategories.clear();

  pugi::xml_document document;
  if (!loadXml(document, "throngfall/PedList.xml")) {
    PrintError("Unable to load ped list XML file.");
    return false;
  }
  for (const pugi::xml_node element : document.document_element().children("Category")) {
    // The category is filled in place, and nothing else is appended while the reference is in use.
    if (!readCategory(element, pedListCategories.emplace_back())) return false;
  }
  pedListLoaded = true;
  return true;
}
