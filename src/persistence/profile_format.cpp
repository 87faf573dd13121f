/*
 * Converts between `settings` and the XML document of a profile. Both directions walk
 * profileSections(), which supplies the section, the key and a typed pointer to the field, and
 * std::visit picks the conversion by the pointer's type. Reading hands the current value to each
 * conversion as the fallback, so a setting that the document lacks stays as it is. The weapon
 * lists are matched to the model lists only after everything has been read.
 */
#include "persistence/profile_format.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "helpers/arithmetic.h"
#include "helpers/feed.h"
#include "helpers/streaming.h"
#include "helpers/text.h"
#include "host/version.h"
#include "settings/keys.h"

using pugi::xml_node;

namespace {

// How the entries of a list are named in the document.
struct ItemFormat {
  const char* element;
  // The attribute that holds the model's hash in one list and the weapon's index in the other.
  const char* numberAttribute;
};

constexpr ItemFormat modelItem{"PedModel", "model"};
constexpr ItemFormat weaponItem{"PedWeapon", "weaponindex"};

// Writing

void writeValue(xml_node element, int value) { element.append_attribute("value") = value; }
// Stored as 1 or 0 by way of the int overload.
void writeValue(xml_node element, bool value) { writeValue(element, value ? 1 : 0); }
void writeValue(xml_node element, const std::string& value) { element.append_attribute("value") = value.c_str(); }
// Turned into text first and passed to the string overload, so single floats and the parts of a
// vector are formatted by the same function.
void writeValue(xml_node element, float value) { writeValue(element, floatToText(value)); }

// A vector has three attributes and no "value", which is the layout that getXmlVector3Value()
// expects.
void writeValue(xml_node element, const Vector3& value) {
  element.append_attribute("x") = floatToText(value.x).c_str();
  element.append_attribute("y") = floatToText(value.y).c_str();
  element.append_attribute("z") = floatToText(value.z).c_str();
}

template <typename List>
void writeItems(xml_node element, const List& list, const ItemFormat& format) {
  // Ids count up from 0. The reader requires them but relies on the order of the items instead.
  int id = 0;
  for (const auto& [number, name] : list) {
    xml_node item = element.append_child(format.element);
    item.append_attribute("id") = id++;
    // Hashes are written as signed numbers: 0xFFFFFFFF comes out as -1, and the cast to `Hash` in
    // getXmlPedModelList() turns -1 back into 0xFFFFFFFF.
    item.append_attribute(format.numberAttribute) = static_cast<std::int32_t>(number);
    // An item with an empty name is skipped when read, which would also shift its partner list: write a blank.
    item.append_attribute("name") = name[0] == '\0' ? " " : name.c_str();
  }
}

void writeValue(xml_node element, const PedModelList& list) { writeItems(element, list, modelItem); }
void writeValue(xml_node element, const PedWeaponList& list) { writeItems(element, list, weaponItem); }

// An unset start point gets no element at all, so reading such a profile does not overwrite the
// current one.
bool isLeftOut(const SettingKey& setting) {
  // The address is wrapped in the field's own variant type, so the comparison covers both the kind
  // of pointer and where it points.
  return setting.field == decltype(setting.field)(&settings.location.locationStartPoint) && !isStartPointSet();
}

// Reading

// Null when the element or the attribute is missing, or the text is empty.
const char* attributeText(xml_node element, const char* name) {
  // pugixml returns empty text, not a null pointer, for a missing attribute, so looking at the
  // first character is valid even when the element does not exist.
  const char* text = element.attribute(name).value();
  return *text != '\0' ? text : nullptr;
}

const char* valueText(xml_node section, const char* key) { return attributeText(section.child(key), "value"); }

std::optional<float> finiteFloat(const char* text) {
  if (text == nullptr) return std::nullopt;
  const float value = CharToFloat(text);
  // Infinity and NaN are treated like missing text, so neither can reach a setting.
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool getXmlBoolValue(xml_node section, const char* key, bool current) {
  const char* text = valueText(section, key);
  return text != nullptr ? CharToBool(text, current) : current;
}

// Any decimal number counts, truncated: 7.9 is 7 and 1e3 is 1000. A double holds every 32-bit integer exactly.
int getXmlIntValue(xml_node section, const char* key, int current) {
  const char* text = valueText(section, key);
  if (text == nullptr) return current;
  // Truncation comes before the range check, so 2147483647.9 still fits as 2147483647, while
  // 2147483648 keeps the current value. NaN fails both comparisons and keeps it too. The check
  // must precede the cast, which is undefined for a double outside the range of int.
  const double value = std::trunc(CharToDouble(text));
  return value >= intMin && value <= intMax ? static_cast<int>(value) : current;
}

float getXmlFloatValue(xml_node section, const char* key, float current) {
  return finiteFloat(valueText(section, key)).value_or(current);
}

std::string getXmlStringValue(xml_node section, const char* key, const std::string& current) {
  const char* text = valueText(section, key);
  return text != nullptr ? text : current;
}

// As a whole or not at all.
Vector3 getXmlVector3Value(xml_node section, const char* key, const Vector3& current) {
  const xml_node element = section.child(key);
  const std::optional<float> x = finiteFloat(attributeText(element, "x"));
  const std::optional<float> y = finiteFloat(attributeText(element, "y"));
  const std::optional<float> z = finiteFloat(attributeText(element, "z"));
  return x && y && z ? Vector3{*x, *y, *z} : current;
}

// A list element without items leaves the list as it is. Entries keep the document's order, whatever their ids.
template <typename List, typename ReadNumber>
void readItems(xml_node element, const ItemFormat& format, List& list, ReadNumber readNumber) {
  if (!element.child(format.element)) return;
  list.clear();
  for (const xml_node item : element.children(format.element)) {
    const char* number = attributeText(item, format.numberAttribute);
    const char* name = attributeText(item, "name");
    // The id must be present, but its value is not used. An item that lacks any of the three is
    // dropped, and those after it move up one place.
    if (attributeText(item, "id") != nullptr && number != nullptr && name != nullptr) {
      list.push_back({readNumber(number), name});
    }
  }
}

void getXmlPedModelList(xml_node section, const char* key, PedModelList& list) {
  readItems(section.child(key), modelItem, list, [](const char* text) {
    const auto model = static_cast<Hash>(CharToLong(text));
    // It stays in the list: the add-on that provides it may only be switched off for now.
    if (!isKnownModel(model)) PrintError("Invalid Model");
    return model;
  });
}

void getXmlPedWeaponList(xml_node section, const char* key, PedWeaponList& list) {
  readItems(section.child(key), weaponItem, list, CharToInt);
}

// Has one overload for each type that a setting's field can have. std::visit needs them all, so a
// new field type does not compile until it gets a reader here and a writeValue() overload above.
struct SettingReader {
  xml_node section;
  const char* key;

  void operator()(bool* field) const { *field = getXmlBoolValue(section, key, *field); }
  void operator()(int* field) const { *field = getXmlIntValue(section, key, *field); }
  void operator()(float* field) const { *field = getXmlFloatValue(section, key, *field); }
  void operator()(std::string* field) const { *field = getXmlStringValue(section, key, *field); }
  void operator()(Vector3* field) const { *field = getXmlVector3Value(section, key, *field); }
  void operator()(PedModelList* field) const { getXmlPedModelList(section, key, *field); }
  void operator()(PedWeaponList* field) const { getXmlPedWeaponList(section, key, *field); }
};

}  // namespace

void writeProfileSettings(xml_node root) {
  root.append_child("tfVersion").append_attribute("value") = versionString;
  for (const SettingSection& section : profileSections()) {
    xml_node parent = root.append_child(section.name);
    for (const SettingKey& setting : section.keys) {
      // Skipped before the element is created, since even an empty one would otherwise appear in
      // the document.
      if (isLeftOut(setting)) continue;
      const xml_node element = parent.append_child(setting.key);
      std::visit([element](const auto* field) { writeValue(element, *field); }, setting.field);
    }
  }
}

void readProfileSettings(const pugi::xml_document& document) {
  const xml_node root = document.document_element();
  for (const SettingSection& section : profileSections()) {
    // A missing section gives a null node, on which every lookup finds nothing, so its settings
    // keep their values.
    const xml_node parent = root.child(section.name);
    for (const SettingKey& setting : section.keys) std::visit(SettingReader{parent, setting.key}, setting.field);
  }
  // One weapon for each model; one that is missing is the pistol.
  settings.ped.enemyPedWeapons.resize(settings.ped.enemyPedModels.size());
  // This must follow the loop, because either list of a pair may have been replaced or kept. It
  // also cuts a surplus: with three models, five weapons become three, and two weapons gain a
  // third.
  settings.bodyguard.bodyguardWeapons.resize(settings.bodyguard.bodyguardModels.size());
}
