/*
 * Varies a letter by drawing one transform for the whole and, for each stroke, a new length and a
 * transform of its own. The letter's transform is applied last, so a stroke's move is widened and
 * slanted along with it. All draws come from one `Random` in a set order, so adding or moving one
 * changes what the later ones get.
 */
#include "assets/builder/markers/Hands.hpp"

#include <cmath>
#include <numbers>

namespace tovalune::builder {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Over which the direction in which a stroke runs on is taken.
constexpr float kEndingLength = 4;

float within(float most, Random& random) { return most * random.spread(); }

/// The first `travelled` of the line, or the line running on straight beyond its end.
Polyline lengthened(Polyline line, float travelled) {
  const float whole = lengthOf(line);
  if (travelled >= whole) {
    const Vec2 end = line.back();
    // A line shorter than the ending length gives its direction from its start. Without any run,
    // as in a single point, there is no direction and the line stays as it is.
    const Vec2 before = pointAlong(line, whole - std::min(whole, kEndingLength));
    const float run = distance(before, end);
    if (run > 0) line.push_back(end + (end - before) * ((travelled - whole) / run));
    return line;
  }
  Polyline cut{line.front()};
  // What is still to go: 14 along two steps of 10 leaves 4 for the second, which is cut at 0.4.
  float left = travelled;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const float step = distance(line[i - 1], line[i]);
    if (step >= left) {
      cut.push_back(step > 0 ? lerp(line[i - 1], line[i], left / step) : line[i]);
      break;
    }
    cut.push_back(line[i]);
    left -= step;
  }
  return cut;
}

/// Turns by `radians` and scales by `size` about `middle`.
Transform turnedAbout(Vec2 middle, float radians, float size) {
  const Vec2 xAxis = Vec2{std::cos(radians), std::sin(radians)} * size;
  const Vec2 yAxis = Vec2{-xAxis.y, xAxis.x};
  // This origin makes `middle` map to itself.
  return {xAxis, yAxis, middle - xAxis * middle.x - yAxis * middle.y};
}

}  // namespace

Strokes handWritten(const Strokes& strokes, float unit, const HandRanges& ranges, Random& random) {
  const Vec2 letterMiddle = boundsOf(strokes).centre();
  const float width = 1 + within(ranges.letterWidth, random);
  const float height = 1 + within(ranges.letterHeight, random);
  // At 8 degrees, a point 100 above or below the middle shifts about 14 sideways.
  const float slant = std::tan(within(ranges.letterSlantDegrees * kRadiansPerDegree, random));
  const Transform letter{
      {width, 0},
      {slant * height, height},
      letterMiddle -
          Vec2{width * letterMiddle.x + slant * height * letterMiddle.y, height * letterMiddle.y}};

  Strokes written;
  for (const Polyline& stroke : strokes) {
    const Polyline longer =
        lengthened(stroke, lengthOf(stroke) * (1 + within(ranges.strokeLength, random)));
    const float size = 1 + within(ranges.strokeSize, random);
    const float turn = within(ranges.strokeTurnDegrees * kRadiansPerDegree, random);
    const float direction = within(std::numbers::pi_v<float>, random);
    // Brings the spread from -1..1 to 0..1, as the direction already covers both ways.
    const float moved = ranges.strokeMove * unit * (random.spread() + 1) / 2;
    // The middle is that of the stroke before lengthening, so a longer end doesn't shift it.
    Transform own = turnedAbout(boundsOf({stroke}).centre(), turn, size);
    own.origin += Vec2{std::cos(direction), std::sin(direction)} * moved;
    written.push_back(transformed({longer}, letter * own).front());
  }
  return written;
}

}  // namespace tovalune::builder
