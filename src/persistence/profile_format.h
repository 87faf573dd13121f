#pragma once

#include <pugixml.hpp>

// Appends the version and every section of `settings` to the root element.
void writeProfileSettings(pugi::xml_node root);

// Whatever is missing or cannot be read keeps its current value. Nothing is tested for its range.
void readProfileSettings(const pugi::xml_document& document);
