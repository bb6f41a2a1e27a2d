#pragma once

#include <pugixml.hpp>

#include <string>

#include "engine/Geometry.hpp"

namespace tovalune::builder {

/// A dictionary or an array of a property list that is being written. Each `add` appends one
/// value: to a dictionary under its key, to an array without one.
class PlistNode {
 public:
  explicit PlistNode(pugi::xml_node node) : node_(node) {}

  void addString(const std::string& key, const std::string& value);
  PlistNode addDictionary(const std::string& key);
  PlistNode addArray(const std::string& key);

  void addString(const std::string& value) { addString({}, value); }
  PlistNode addDictionary() { return addDictionary({}); }
  PlistNode addArray() { return addArray({}); }

 private:
  pugi::xml_node append(const std::string& key, const char* type);

  pugi::xml_node node_;
};

/// A point as property lists spell it: "{x,y}".
std::string pointText(Vec2 point);

/// Writes an XML property list whose root is a dictionary.
class PlistWriter {
 public:
  PlistWriter();

  PlistNode root() const;
  std::string text() const;

 private:
  pugi::xml_document document_;
};

}  // namespace tovalune::builder
