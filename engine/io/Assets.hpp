#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/io/FileSystem.hpp"
#include "engine/io/Image.hpp"
#include "engine/io/PropertyList.hpp"

namespace tovalune {

/// Loads files by their name in the asset folder, or by an absolute path. What can't be loaded is
/// logged, once for each name.
class Assets {
 public:
  using Observer = std::function<void(std::string_view name)>;

  /// `onUnusable`, if given, hears of every failure.
  Assets(FileSystem& files, std::string folder, Observer onUnusable = {});

  [[nodiscard]] std::optional<Bytes> bytes(std::string_view name);
  [[nodiscard]] std::optional<Image> image(std::string_view name);
  [[nodiscard]] std::optional<PropertyList> propertyList(std::string_view name);

  /// For callers that find fault with what they were given.
  void reportUnusable(std::string_view name);

 private:
  template <class Decode>
  auto load(std::string_view name, Decode decode);

  FileSystem& files_;
  std::string folder_;
  Observer onUnusable_;
  std::set<std::string, std::less<>> logged_;
};

/// The running engine's assets.
Assets& assets();

}  // namespace tovalune
