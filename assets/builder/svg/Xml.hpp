#pragma once

#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace tovalune::builder {

/// Whether or not the element has the attribute yet.
template <typename Value>
void setAttribute(pugi::xml_node element, const char* name, Value value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value;
}

/// Without a declaration or indentation.
inline std::string textOf(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(text).str();
}

}  // namespace tovalune::builder
