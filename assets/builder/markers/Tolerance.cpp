/*
 * Decides how many markers each stroke of an item carries, and measures how far a try may stray
 * before markers placed in that way misjudge it. The counts come from a stroke's extent, curl and
 * length, with exceptions from a short table. The same counts must then go into the measuring,
 * along with the boxes in writing order.
 */
#include "assets/builder/markers/Tolerance.hpp"

#include <algorithm>
#include <cmath>

#include "assets/builder/markers/Margins.hpp"
#include "writing/rules/MarkerList.hpp"

namespace tovalune::builder {

namespace {

/// How far a stroke must stray from its chord to count as a curl.
constexpr float kBend = 130;

/// A curl has a marker more than the usual two for each such length.
constexpr float kLengthPerExtraMarker = 550;

bool isCurl(const Polyline& stroke) {
  const Polyline chord{stroke.front(), stroke.back()};
  return std::ranges::any_of(stroke, [&](Vec2 point) { return distanceTo(chord, point) > kBend; });
}

}  // namespace

float endRoom(float strokeLength) { return std::min(strokeLength / 4, kMostEndRoom); }

Polyline runOn(const Polyline& stroke, float room) {
  const float whole = lengthOf(stroke);
  // A stroke shorter than `kEndDirection` takes its direction from its whole length.
  const float over = std::min(kEndDirection, whole);
  // The lower bound keeps a way of no length from dividing by zero; the added point then falls on
  // the stroke's end.
  const auto onBy = [room](Vec2 way) { return way * (room / std::max(length(way), 1e-6f)); };
  Polyline longer{stroke.front() - onBy(pointAlong(stroke, over) - stroke.front())};
  longer.insert(longer.end(), stroke.begin(), stroke.end());
  longer.push_back(stroke.back() + onBy(stroke.back() - pointAlong(stroke, whole - over)));
  return longer;
}

float toleranceGoal(Size markerSize) { return 0.8f * markerSize.width / 2; }

std::vector<int> markerCounts(const Strokes& strokes, Size markerSize) {
  // A box 42 wide has a goal of 16.8, so a stroke must span more than 42 + 33.6 = 75.6 across to
  // carry a second marker.
  const float room = 2 * toleranceGoal(markerSize);
  std::vector<int> counts;
  for (const Polyline& stroke : strokes) {
    const Rect bounds = boundsOf({stroke});
    const bool spansFar =
        bounds.width > markerSize.width + room || bounds.height > markerSize.height + room;
    if (!spansFar) {
      counts.push_back(1);
    } else if (!isCurl(stroke)) {
      counts.push_back(2);
    } else {
      // Rounded up, so a curl carries at least three: one 600 long gets 2 + 2 = 4.
      counts.push_back(2 + static_cast<int>(std::ceil(lengthOf(stroke) / kLengthPerExtraMarker)));
    }
  }
  return counts;
}

std::vector<int> markerCountsOf(writing::Item item, PlatformType type, const Strokes& strokes) {
  std::vector<int> counts =
      markerCounts(strokes, writing::markerBox({0, 0}, item.script, type).size());
  for (const LoneMarker& lone : kLoneMarkers) {
    // Every platform type but `Platform1024x768` counts as a phone here.
    if (lone.item == item && lone.onPhones == (type != Platform1024x768))
      counts.at(lone.stroke - 1) = 1;
  }
  return counts;
}

Tolerance toleranceOf(const Strokes& strokes, const std::vector<int>& counts,
                      const std::vector<Rect>& markers) {
  const Letter letter(strokes, counts);
  std::vector<Sight> sights;
  std::vector<Sight> runningOn;
  sights.reserve(markers.size());
  runningOn.reserve(markers.size());
  for (const Rect& box : markers) {
    sights.push_back(letter.sightOf(box));
    // These sights serve praise alone, so only the right ways are looked at.
    runningOn.push_back(
        letter.sightOf(box, std::nullopt, Letter::Ways::rightOnly, Ends::runningOn));
  }
  Margins margins = letter.marginsOf(inOrder(sights));
  margins.runningOn = letter.praiseMargins(inOrder(runningOn), Ends::runningOn);
  // The tries that may run on include those that don't.
  return {.praise = margins.praiseTolerance(),
          .praiseRunningOn = std::min(margins.praiseTolerance(), margins.runningOnTolerance()),
          .refusal = margins.refusalTolerance()};
}

}  // namespace tovalune::builder
