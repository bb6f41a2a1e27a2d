/*
 * Reads the dots of one shape into layout points, line by line, and gives nothing at all if a
 * count or a position doesn't fit.
 */
#include "writing/trace/DotPath.hpp"

#include <fmt/core.h>

namespace tovalune::writing {
namespace {

constexpr int kMostLines = 4;

}  // namespace

std::string dotCountKey(int line) { return fmt::format("line{}", line); }

std::string dotKey(int line, int dot) { return fmt::format("position{} - {}", line, dot); }

std::optional<DotPath> readDotPath(const PropertyList& file, int shapeNumber) {
  const PropertyList& shapes = file[kShapesKey];
  if (!shapes.isArray() || shapeNumber > std::ssize(shapes.items())) return std::nullopt;
  const PropertyList& shape = shapes.items()[shapeNumber - 1];

  const int lineCount = shape[kLineCountKey].integer();
  const int pointsPerLine = shape[dotCountKey(1)].integer();
  if (lineCount < 1 || lineCount > kMostLines || pointsPerLine < 1) return std::nullopt;

  // The lines exist from the start, empty, and the file's numbers from 1 become indices from 0.
  DotPath path(lineCount);
  for (int line = 1; line <= lineCount; ++line) {
    if (shape[dotCountKey(line)].integer() != pointsPerLine) return std::nullopt;
    for (int dot = 1; dot <= pointsPerLine; ++dot) {
      const std::optional<Vec2> position = shape[dotKey(line, dot)].point();
      if (!position) return std::nullopt;
      path[line - 1].push_back({position->x, position->y});
    }
  }
  return path;
}

}  // namespace tovalune::writing
