#include "persistence/xml.h"

#include <sstream>

#include "persistence/files.h"

bool loadXml(pugi::xml_document& document, const std::string& path) {
  const std::optional<std::string> content = readFile(path);
  // Trimming applies to an element's text only; attribute values stay as they stand.
  constexpr unsigned options = pugi::parse_default | pugi::parse_trim_pcdata;
  if (!content || !document.load_buffer(content->data(), content->size(), options)) return false;
  // pugixml lets a root element that is closed too early pass, and whatever follows it would be lost.
  return !document.document_element().next_sibling();
}

bool saveXml(pugi::xml_document& document, const std::string& path) {
  pugi::xml_node declaration = document.prepend_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  std::ostringstream content;
  document.save(content, "  ", pugi::format_default, pugi::encoding_utf8);
  return writeFile(path, content.view());
}
