/*
 * Builds the list as a pugixml tree and prints it. A PlistNode is only a handle into the writer's
 * document, so it must not be used after the writer is gone.
 */
#include "assets/builder/core/PlistWriter.hpp"

#include <fmt/core.h>

#include <sstream>

namespace tovalune::builder {

void PlistNode::addString(const std::string& key, const std::string& value) {
  append(key, "string").text() = value.c_str();
}

PlistNode PlistNode::addDictionary(const std::string& key) {
  return PlistNode(append(key, "dict"));
}

PlistNode PlistNode::addArray(const std::string& key) { return PlistNode(append(key, "array")); }

pugi::xml_node PlistNode::append(const std::string& key, const char* type) {
  // In a dictionary a key element goes before each value; in an array the key is dropped.
  if (node_.name() == std::string_view("dict")) node_.append_child("key").text() = key.c_str();
  return node_.append_child(type);
}

// Doubled braces print as one, so the point (1.5, 2) becomes {1.50,2.00}.
std::string pointText(Vec2 point) { return fmt::format("{{{:.2f},{:.2f}}}", point.x, point.y); }

PlistWriter::PlistWriter() {
  pugi::xml_node plist = document_.append_child("plist");
  plist.append_attribute("version") = "1.0";
  plist.append_child("dict");
}

PlistNode PlistWriter::root() const { return PlistNode(document_.child("plist").child("dict")); }

std::string PlistWriter::text() const {
  std::ostringstream text;
  document_.save(text, " ");
  return std::move(text).str();
}

}  // namespace tovalune::builder
