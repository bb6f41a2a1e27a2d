#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.hpp"
#include "engine/io/Bytes.hpp"

namespace tovalune {

/// A value of an XML property list: a dictionary, an array, or text (which is how numbers and
/// truths are held too). Asking a value for what it isn't is safe and gives nothing.
class PropertyList {
 public:
  /// The file's root value. Nothing if the file is cut off or malformed.
  [[nodiscard]] static std::optional<PropertyList> parse(ByteView file);

  /// False for the value of a key that isn't there.
  explicit operator bool() const { return kind_ != Kind::absent; }
  bool isArray() const { return kind_ == Kind::array; }

  const PropertyList& operator[](std::string_view key) const;

  /// An array's elements, or a dictionary's values in the file's order.
  std::span<const PropertyList> items() const { return items_; }

  /// The key under which this value stands in its dictionary.
  const std::string& key() const { return key_; }

  const std::string& text() const { return text_; }

  /// The decimal digits that the text starts with, or 0.
  int integer() const;

  /// Every number in the text, whatever braces and commas stand between them. None at all if
  /// anything else does.
  std::vector<float> numbers() const;

  /// The point that the text gives as "{x,y}".
  std::optional<Vec2> point() const;

 private:
  enum class Kind { absent, text, array, dictionary };
  struct Parser;

  Kind kind_ = Kind::absent;
  std::string key_;
  std::string text_;
  std::vector<PropertyList> items_;
};

}  // namespace tovalune
