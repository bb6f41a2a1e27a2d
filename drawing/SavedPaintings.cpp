/*
 * Keeps each picture's painting and thumbnail as PNG files, and one settings flag per picture that
 * both loaders obey. Loading needs the flag as well as the file. Only saving a painting sets the
 * flag, so a thumbnail saved by itself stays unread until its painting is saved or
 * restoreSavedFlags finds the painting's file.
 */
#include "drawing/SavedPaintings.hpp"

#include <fmt/core.h>

#include "app/Platform.hpp"
#include "app/content/Kana.hpp"
#include "engine/io/FileSystem.hpp"
#include "engine/io/Settings.hpp"
#include "engine/render/Pictures.hpp"

namespace tovalune::drawing {
namespace {

struct Prefixes {
  std::string_view painting;
  std::string_view thumbnail;
  std::string_view flag;
};

constexpr ByPlatform<Prefixes> kPrefixes{.pad = {"hbigl_", "hsavel_", "__hzqsavedimagepadf"},
                                         .phone = {"hbigs_", "hsaves_", "__hzqsavedimagef"}};
constexpr int kSaved = 1;

// The number has at least two digits: picture 7 on the pad gives "__hzqsavedimagepadf07".
std::string flagKey(int picture) { return fmt::format("{}{:02}", kPrefixes.get().flag, picture); }

bool isFlagged(int picture) { return settings().integer(flagKey(picture), 0) == kSaved; }

Picture loadIfFlagged(int picture, const std::string& name) {
  const std::string path = writablePath(name);
  return isFlagged(picture) && FileSystem::exists(path) ? pictures().reload(path) : Picture{};
}

}  // namespace

void restoreSavedFlags() {
  bool restored = false;
  for (int picture = 1; picture <= kKanaCount; ++picture) {
    // Only the painting's file counts here; a thumbnail alone restores nothing.
    if (isFlagged(picture) || !FileSystem::exists(writablePath(savedPaintingName(picture))))
      continue;
    settings().setInteger(flagKey(picture), kSaved);
    restored = true;
  }
  if (restored) settings().flush();
}

std::string savedPaintingName(int picture) {
  return fmt::format("{}{:02}.png", kPrefixes.get().painting, picture);
}

std::string savedThumbnailName(int picture) {
  return fmt::format("{}{:02}.png", kPrefixes.get().thumbnail, picture);
}

Picture loadSavedPainting(int picture) {
  return loadIfFlagged(picture, savedPaintingName(picture));
}

Picture loadSavedThumbnail(int picture) {
  return loadIfFlagged(picture, savedThumbnailName(picture));
}

bool savePainting(int picture, const RenderTarget& painting) {
  if (!painting.savePng(writablePath(savedPaintingName(picture)))) return false;
  settings().setInteger(flagKey(picture), kSaved);
  // Flushed at once, to keep short the time in which the file exists but its flag isn't stored.
  settings().flush();
  return true;
}

bool saveThumbnail(int picture, const RenderTarget& thumbnail) {
  return thumbnail.savePng(writablePath(savedThumbnailName(picture)));
}

}  // namespace tovalune::drawing
