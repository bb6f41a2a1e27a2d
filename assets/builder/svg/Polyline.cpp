/*
 * Reads SVG path data into points, measures and reshapes the resulting lines, and writes them
 * back. Curves are flattened while they are read, so the other functions deal with straight
 * segments alone and `pathData` writes just `M` and `L`.
 */
#include "assets/builder/svg/Polyline.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <sstream>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

namespace {

constexpr int kStepsPerCurve = 16;

// Finds each point by repeated interpolation between the control points (de Casteljau). The line
// must already hold the start, which is not added again; it is copied because `push_back` may move
// the points.
void appendCurve(Polyline& line, Vec2 control1, Vec2 control2, Vec2 end) {
  const Vec2 start = line.back();
  for (int step = 1; step <= kStepsPerCurve; ++step) {
    const float t = static_cast<float>(step) / kStepsPerCurve;
    const Vec2 middle = lerp(control1, control2, t);
    line.push_back(lerp(lerp(lerp(start, control1, t), middle, t),
                        lerp(middle, lerp(control2, end, t), t), t));
  }
}

float distanceToSegment(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 along = to - from;
  const Vec2 offset = point - from;
  const float squared = along.x * along.x + along.y * along.y;
  // The projection onto the segment, held to its ends below: from (0,0) to (10,0), the point
  // (13,4) gives 1.3, then 1, and a distance of 5. Two equal ends would divide by zero, hence the
  // 0.
  const float t = squared > 0 ? (offset.x * along.x + offset.y * along.y) / squared : 0;
  return distance(lerp(from, to, std::clamp(t, 0.0f, 1.0f)), point);
}

}  // namespace

float lengthOf(const Polyline& line) {
  float total = 0;
  for (std::size_t i = 1; i < line.size(); ++i) total += distance(line[i - 1], line[i]);
  return total;
}

// Uses up whole segments until the rest falls inside one: 4 along segments of 3 and 5 leaves 1, a
// fifth of the second. A segment of no length is passed over, so it never divides. The line must
// not be empty.
Vec2 pointAlong(const Polyline& line, float travelled) {
  if (travelled <= 0) return line.front();
  for (std::size_t i = 1; i < line.size(); ++i) {
    const float step = distance(line[i - 1], line[i]);
    if (travelled < step) return lerp(line[i - 1], line[i], travelled / step);
    travelled -= step;
  }
  return line.back();
}

Polyline stretchOf(const Polyline& line, float from, float to, float spacing) {
  // Rounding to whole steps puts a point on both ends: 0 to 10 at a spacing of 4 makes 3 steps, so
  // 4 points about 3.33 apart.
  const int steps = std::max(1, static_cast<int>(std::round((to - from) / spacing)));
  Polyline stretch;
  for (int step = 0; step <= steps; ++step) {
    stretch.push_back(pointAlong(line, from + (to - from) * step / steps));
  }
  return stretch;
}

float distanceTo(const Polyline& line, Vec2 point) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < line.size(); ++i) {
    nearest = std::min(nearest, distanceToSegment(line[i - 1], line[i], point));
  }
  return nearest;
}

Rect boundsOf(const std::vector<Polyline>& lines) {
  // Starts from a real point, so that the origin isn't drawn into the box. Throws if there are no
  // lines or the first is empty.
  Vec2 low = lines.at(0).at(0);
  Vec2 high = low;
  for (const Polyline& line : lines) {
    for (const Vec2 point : line) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<Polyline> transformed(std::vector<Polyline> lines, const Transform& transform) {
  for (Polyline& line : lines) std::ranges::transform(line, line.begin(), transform);
  return lines;
}

Polyline parsePathData(std::string_view data) {
  std::string spaced(data);
  std::ranges::replace(spaced, ',', ' ');
  std::istringstream words(spaced);
  const auto readPoint = [&] {
    Vec2 point;
    if (!(words >> point.x >> point.y)) fail("a point is missing in the path {}", data);
    return point;
  };

  Polyline line;
  char command = 0;
  // Skipping spaces first keeps blanks at the end from being taken for another command.
  while (!(words >> std::ws).eof()) {
    // Numbers without a letter before them repeat the last command.
    if (std::isalpha(words.peek()) != 0) words >> command;
    // The path must open with `M`, and a second `M` is refused, so the result is one unbroken
    // line.
    const std::string_view allowed = line.empty() ? "M" : "LlCc";
    if (allowed.find(command) == std::string_view::npos) fail("can't follow the path {}", data);

    // A small letter counts all its points from where the command starts: after 10,10 an `l5,0`
    // leads to 15,10.
    const Vec2 origin = std::islower(command) != 0 ? line.back() : Vec2{};
    const Vec2 first = origin + readPoint();
    if (std::tolower(command) == 'c') {
      // Read in a statement of its own, since C++ doesn't fix the order in which a call's
      // arguments are evaluated.
      const Vec2 second = origin + readPoint();
      appendCurve(line, first, second, origin + readPoint());
    } else {
      line.push_back(first);
    }
  }
  if (line.size() < 2) fail("the path \"{}\" goes nowhere", data);
  return line;
}

std::string pathData(const std::vector<Polyline>& lines) {
  std::string data;
  for (const Polyline& line : lines) {
    char command = 'M';
    for (const Vec2 point : line) {
      // `exchange` yields `M` once and `L` from then on, as in "M1.00,2.00L3.00,4.00".
      data += fmt::format("{}{:.2f},{:.2f}", std::exchange(command, 'L'), point.x, point.y);
    }
  }
  return data;
}

}  // namespace tovalune::builder
