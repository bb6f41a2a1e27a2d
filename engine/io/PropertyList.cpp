/*
 * Reads an XML property list into a tree of values that owns all its text. `parse` has pugixml
 * build a document, and `Parser` walks it from the first child of `plist`, with `read` and
 * `readItems` calling each other for each level of nesting. One bad item anywhere makes the whole
 * parse give nothing. Text becomes numbers only when an accessor asks.
 */
#include "engine/io/PropertyList.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace tovalune {
namespace {

// Deeper nesting than any real list has; it keeps a damaged file from exhausting the stack.
constexpr int kDeepestNesting = 32;

std::string_view skipping(std::string_view characters, std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

}  // namespace

struct PropertyList::Parser {
  static std::optional<PropertyList> read(pugi::xml_node element, int depth) {
    const std::string_view tag = element.name();
    if (tag == "dict") return readItems(Kind::dictionary, element, depth);
    if (tag == "array") return readItems(Kind::array, element, depth);
    if (tag == "true" || tag == "false") return ofText(tag);
    if (tag == "string" || tag == "integer" || tag == "real") return ofText(element.child_value());
    // An unknown tag ends here, and so does the empty node that follows a key without a value,
    // since its name is empty.
    return std::nullopt;
  }

  static PropertyList ofText(std::string_view text) {
    PropertyList value;
    value.kind_ = Kind::text;
    value.text_ = text;
    return value;
  }

  static std::optional<PropertyList> readItems(Kind kind, pugi::xml_node element, int depth) {
    // The root is at depth 0, so 33 containers may stand inside one another; a 34th fails the
    // parse.
    if (depth > kDeepestNesting) return std::nullopt;
    PropertyList container;
    container.kind_ = kind;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      std::string_view key;
      if (kind == Kind::dictionary) {
        if (std::string_view(child.name()) != "key") return std::nullopt;
        key = child.child_value();
        // From the key to its value, so that each round of the loop takes a pair.
        child = child.next_sibling();
      }
      std::optional<PropertyList> item = read(child, depth + 1);
      if (!item) return std::nullopt;
      item->key_ = key;
      container.items_.push_back(std::move(*item));
    }
    return container;
  }
};

std::optional<PropertyList> PropertyList::parse(ByteView file) {
  pugi::xml_document document;
  if (!document.load_buffer(file.data(), file.size())) return std::nullopt;
  return Parser::read(document.child("plist").first_child(), 0);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  // Outlives the call, so lookups can be chained through keys that aren't there.
  static const PropertyList kAbsent;
  if (kind_ != Kind::dictionary) return kAbsent;
  // Of duplicate keys, the first in the file wins.
  const auto found = std::ranges::find(items_, key, &PropertyList::key_);
  return found == items_.end() ? kAbsent : *found;
}

int PropertyList::integer() const {
  // `from_chars` accepts neither leading blanks nor a plus. "+12 px" gives 12; digits too large
  // for an int leave the 0.
  const std::string_view digits = skipping(" \t\r\n+", text_);
  int value = 0;
  std::from_chars(digits.begin(), digits.end(), value);
  return value;
}

std::vector<float> PropertyList::numbers() const {
  constexpr std::string_view kSeparators = "{}, \t\r\n";
  std::vector<float> found;
  for (std::string_view rest = skipping(kSeparators, text_); !rest.empty();) {
    float number = 0;
    const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
    // "{{1,2},{3,4}}" gives four numbers, but "1;2" gives none: the semicolon isn't skipped and
    // fails as a number.
    if (error != std::errc{} || !std::isfinite(number)) return {};
    found.push_back(number);
    rest = skipping(kSeparators, {end, rest.end()});
  }
  return found;
}

std::optional<Vec2> PropertyList::point() const {
  const std::vector<float> pair = numbers();
  if (pair.size() != 2) return std::nullopt;
  return Vec2{pair[0], pair[1]};
}

}  // namespace tovalune
