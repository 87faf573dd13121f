#pragma once

#include <pugixml.hpp>
#include <string>

// False when the file is missing or unreadable, or is not one properly nested element.
bool loadXml(pugi::xml_document& document, const std::string& path);

// In UTF-8, with a declaration.
bool saveXml(pugi::xml_document& document, const std::string& path);
