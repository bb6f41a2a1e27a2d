#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.hpp"

namespace tovalune::builder {

/// A line through two or more points. As everywhere in a picture, y runs downwards.
using Polyline = std::vector<Vec2>;

float lengthOf(const Polyline& line);

/// The point that far along the line from its start; the nearer end if the line is too short.
Vec2 pointAlong(const Polyline& line, float travelled);

/// Evenly spaced points, about `spacing` apart, on the stretch between two distances along the
/// line.
Polyline stretchOf(const Polyline& line, float from, float to, float spacing);

float distanceTo(const Polyline& line, Vec2 point);

Rect boundsOf(const std::vector<Polyline>& lines);

std::vector<Polyline> transformed(std::vector<Polyline> lines, const Transform& transform);

/// Reads SVG path data made of one `M` and then `L`, `l`, `C` and `c` commands.
Polyline parsePathData(std::string_view data);

/// Writes SVG path data.
std::string pathData(const std::vector<Polyline>& lines);

}  // namespace tovalune::builder
