#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Layout.hpp"
#include "engine/io/PropertyList.hpp"

// A dot path file holds one array, with a dictionary of texts for each shape:
//
//     totalline        2            how many lines
//     line1            8            how many dots line 1 has
//     position1 - 3    {100,150}    where its third dot stands in the layout grid

namespace tovalune::writing {

inline constexpr ByPlatform<std::string_view> kDotPathFile{.pad = "trace2048.plist",
                                                           .phone = "trace.plist"};
inline constexpr std::string_view kShapesKey = "trace - 1";
inline constexpr std::string_view kLineCountKey = "totalline";

/// Lines and dots count from 1.
std::string dotCountKey(int line);
std::string dotKey(int line, int dot);

/// A shape's dots, line by line, in the order in which they are to be reached.
using DotPath = std::vector<std::vector<LayoutPoint>>;

/// Nothing unless the shape has one to four lines, all of the same number of dots and none empty.
[[nodiscard]] std::optional<DotPath> readDotPath(const PropertyList& file, int shapeNumber);

}  // namespace tovalune::writing
