/*
 * Reads files through `FileSystem` and decodes them. `bytes` reports a file that can't be read,
 * and `load` reports one that can't be decoded, so a failed call is reported once, whichever step
 * failed.
 */
#include "engine/io/Assets.hpp"

#include <fmt/core.h>

#include "engine/platform/Log.hpp"

namespace tovalune {

Assets::Assets(FileSystem& files, std::string folder, Observer onUnusable)
    : files_(files), folder_(std::move(folder)), onUnusable_(std::move(onUnusable)) {}

std::optional<Bytes> Assets::bytes(std::string_view name) {
  std::optional<Bytes> file =
      files_.read(name.starts_with('/') ? std::string(name) : fmt::format("{}/{}", folder_, name));
  if (!file) reportUnusable(name);
  return file;
}

template <class Decode>
auto Assets::load(std::string_view name, Decode decode) {
  decltype(decode(ByteView{})) decoded;
  if (const std::optional<Bytes> file = bytes(name)) {
    decoded = decode(*file);
    if (!decoded) reportUnusable(name);
  }
  return decoded;
}

std::optional<Image> Assets::image(std::string_view name) { return load(name, Image::decodePng); }

std::optional<PropertyList> Assets::propertyList(std::string_view name) {
  return load(name, PropertyList::parse);
}

void Assets::reportUnusable(std::string_view name) {
  // `second` is true only for a new name: ten failures of one file make one log line, but ten
  // calls of the observer.
  if (logged_.emplace(name).second) logError(fmt::format("{} is missing or damaged", name));
  if (onUnusable_) onUnusable_(name);
}

}  // namespace tovalune
