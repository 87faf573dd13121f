/*
 * Carries a few settings between `settings` and the ini file. A table pairs each section and key
 * with a pointer to its field, and loading and saving both walk it, so an entry added there is
 * read and written alike.
 */
#include "persistence/ini_file.h"

#include <SimpleIni.h>

#include <string>
#include <variant>

#include "helpers/text.h"
#include "persistence/files.h"
#include "settings/settings.h"

namespace {

constexpr const char* iniPath = "throngfall/Throngfall.ini";

struct IniKey {
  const char* section;
  const char* key;
  // The pointer's type selects the parseValue() overload on loading.
  std::variant<int*, bool*> field;
};

constexpr IniKey iniKeys[] = {
    {"common", "menuKey", &settings.common.menuKey},
    {"common", "menuControllerKey1", &settings.common.menuControllerKey1},
    {"common", "menuControllerKey2", &settings.common.menuControllerKey2},
    {"common", "menuControllerKeyEnabled", &settings.common.menuControllerKeyEnabled},
    {"profile", "profile_use_startup", &settings.profile.profileUseStartup},
};

void parseValue(const char* text, int& value) { value = CharToInt(text); }
void parseValue(const char* text, bool& value) { value = CharToBool(text, true); }

}  // namespace

void initSettingsFiles() {
  // The folders come first, because loading may have to write the file into them.
  createDataFolders();
  loadIniFile();
}

void loadIniFile() {
  CSimpleIniA ini;
  ini.SetUnicode();
  const std::optional<std::string> content = readFile(iniPath);
  // SimpleIni reports failure as a negative code.
  if (!content || ini.LoadData(*content) < 0) {
    saveIniFile();
    return;
  }
  for (const IniKey& entry : iniKeys) {
    const char* text = ini.GetValue(entry.section, entry.key);
    // A key that the file lacks leaves its field as it is.
    if (text != nullptr) std::visit([text](auto* field) { parseValue(text, *field); }, entry.field);
  }
}

bool saveIniFile() {
  CSimpleIniA ini;
  ini.SetUnicode();
  for (const IniKey& entry : iniKeys) {
    // A bool becomes 0 or 1, so every value is stored as an integer.
    const int value = std::visit([](const auto* field) -> int { return *field; }, entry.field);
    ini.SetValue(entry.section, entry.key, intToNewCString(value).c_str());
  }
  std::string content;
  return ini.Save(content, /*a_bAddSignature=*/true) >= 0 && writeFile(iniPath, content);
}
