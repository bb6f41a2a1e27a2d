#include "assets/builder/markers/MarkerSearch.hpp"

#include <algorithm>

#include "assets/builder/markers/Hands.hpp"
#include "assets/builder/markers/Tries.hpp"

namespace tovalune::builder {

namespace {

/// Into how many steps a stroke is cut for its candidates.
constexpr int kSteps = 16;

constexpr std::array kShifts{-1.0f, -0.66f, -0.33f, 0.0f, 0.33f, 0.66f, 1.0f};

/// A bent stroke has a marker more than the usual two for each such length.
constexpr float kLengthPerExtraMarker = 550;

// Costs, of which a right try that is refused has 1.
constexpr float kWrongTryPraised = 1000;
constexpr float kSteadyHandRefused = 30000;
constexpr float kInTheGuidesShapeRefused = 3;
constexpr float kWholeStrokeAstray = 6;  // times the square of the share of the stroke
constexpr float kEndingEarly = 8;        // times the share of the last stroke left to write
constexpr float kFullyShifted = 0.3f;

/// How often the best choice so far is upset and improved again, to get out of dead ends. The worse
/// it is, the longer that goes on.
constexpr int shakesFor(float cost) { return static_cast<int>(std::min(10 + 2 * cost, 300.0f)); }

/// A place where a marker could stand.
struct Candidate {
  Vec2 centre;
  float along;  ///< 0 at the stroke's start, 1 at its end
  float shift;  ///< -1..1
  std::vector<Moments> entries;
};

/// A marker that is to be placed.
struct Slot {
  std::size_t stroke;
  float along;  ///< where it would stand if nothing spoke against it
};

/// A candidate for each slot.
using Choice = std::vector<const Candidate*>;

struct Markers {
  std::vector<Vec2> centres;
  float cost = 0;
};

/// For each hand, the moments between which a marker is to be entered.
struct Window {
  Moments after;
  Moments before;
};

std::vector<Candidate> candidatesOn(const Polyline& stroke, int steps, Size size,
                                    const Tries& tries) {
  std::vector<Candidate> candidates;
  for (int step = 0; step <= steps; ++step) {
    const float along = static_cast<float>(step) / steps;
    const Vec2 point = pointAlong(stroke, along * lengthOf(stroke));
    for (const float shift : kShifts) {
      const Vec2 centre = point + Vec2{0, shift * kMarkerShift};
      candidates.push_back({centre, along, shift, tries.entriesInto(Rect::around(centre, size))});
    }
  }
  return candidates;
}

/// How much a refused right try of each hand weighs.
std::array<float, kHands> refusalWeights() {
  std::array<float, kHands> weights{};
  for (std::size_t hand = 0; hand < kHands; ++hand)
    weights[hand] = hand < kFirstShapingHand ? kInTheGuidesShapeRefused : 1;
  weights[kSteadyHand] += kSteadyHandRefused;
  return weights;
}

const std::array<float, kHands> kRefusalWeights = refusalWeights();

/// For each hand, the moments strictly between which a marker is to be entered for the right try
/// to pass, and what its refusal weighs: nothing where the other markers refuse it anyway.
struct RightWindow {
  Moments after;
  Moments before;
  std::array<float, kHands> weights;
};

/// The right tries that are refused, weighed. A tie is refused: a point in two markers is a later
/// marker touched too soon.
float refusedIn(const RightWindow& window, const Moments& entries) {
  float refused = 0;
  for (std::size_t hand = 0; hand < kHands; ++hand) {
    // Without a branch, here and below, the compiler takes many hands at once.
    const bool late = window.after[hand] < entries[hand];
    const bool early = entries[hand] < window.before[hand];
    refused += (late & early) ? 0.0f : window.weights[hand];
  }
  return refused;
}

/// The right tries refused by all the markers together, weighed.
float refusedBy(const Choice& choice) {
  std::array<bool, kHands> refused{};
  Moments previous;
  previous.fill(-1);
  for (const Candidate* candidate : choice) {
    const Moments& entries = candidate->entries[Tries::kRightWay];
    for (std::size_t hand = 0; hand < kHands; ++hand) {
      const bool tooSoon = entries[hand] <= previous[hand];
      const bool missed = entries[hand] == kNever;
      refused[hand] |= tooSoon | missed;
    }
    previous = entries;
  }
  float cost = 0;
  for (std::size_t hand = 0; hand < kHands; ++hand)
    cost += refused[hand] ? kRefusalWeights[hand] : 0.0f;
  return cost;
}

/// The window in which the marker in that slot lets a right try pass.
RightWindow rightWindowFor(const Choice& choice, std::size_t slot) {
  RightWindow window{};
  window.after.fill(-1);
  window.before.fill(kNever);
  window.weights = kRefusalWeights;
  if (slot > 0) window.after = choice[slot - 1]->entries[Tries::kRightWay];
  if (slot + 1 < choice.size()) window.before = choice[slot + 1]->entries[Tries::kRightWay];

  Moments previous;
  previous.fill(-1);
  for (std::size_t other = 0; other < choice.size(); ++other) {
    if (other == slot) continue;
    const Moments& entries = choice[other]->entries[Tries::kRightWay];
    for (std::size_t hand = 0; hand < kHands; ++hand) {
      const bool tooSoon = entries[hand] <= previous[hand];
      const bool missed = entries[hand] == kNever;
      window.weights[hand] = (tooSoon | missed) ? 0.0f : window.weights[hand];
    }
    previous = entries;
  }
  return window;
}

/// A tie counts as inside: a stroke that starts on two markers passes both.
int countInside(const Window& window, const Moments& entries) {
  int count = 0;
  for (std::size_t hand = 0; hand < kHands; ++hand) {
    const bool lateEnough = window.after[hand] <= entries[hand];
    const bool earlyEnough = entries[hand] <= window.before[hand];
    count += lateEnough & earlyEnough;
  }
  return count;
}

/// The window in which the marker in that slot would complete a try. It is shut for the hands that
/// the other markers stop anyway.
Window windowFor(const Choice& choice, std::size_t slot, std::size_t way) {
  Window window{};
  window.before.fill(kNever - 1);
  if (slot > 0) window.after = choice[slot - 1]->entries[way];
  if (slot + 1 < choice.size()) window.before = choice[slot + 1]->entries[way];

  Moments previous{};
  for (std::size_t other = 0; other < choice.size(); ++other) {
    if (other == slot) continue;
    const Moments entries = choice[other]->entries[way];
    for (std::size_t hand = 0; hand < kHands; ++hand) {
      const bool early = entries[hand] < previous[hand];
      const bool missed = entries[hand] == kNever;
      window.before[hand] = (early | missed) ? -1 : window.before[hand];
    }
    previous = entries;
  }
  return window;
}

class Search {
 public:
  Search(const ShownStrokes& shown, Size markerSize, int steps) {
    std::vector<bool> reversible;
    for (const Polyline& stroke : shown.strokes)
      reversible.push_back(markerCountOn(stroke, markerSize) > 1);
    const Tries tries(shown.strokes, shown.unit, reversible, random_);
    for (std::size_t index = 0; index < shown.strokes.size(); ++index) {
      const Polyline& stroke = shown.strokes[index];
      candidates_.push_back(candidatesOn(stroke, steps, markerSize, tries));
      const int count = markerCountOn(stroke, markerSize);
      if (count == 1) slots_.push_back({index, 0.5f});
      for (int i = 0; count > 1 && i < count; ++i) {
        slots_.push_back({index, static_cast<float>(i) / (count - 1)});
      }
    }
    ways_ = candidates_[0][0].entries.size();
  }

  Markers run() {
    Choice best;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
      best.push_back(&*std::ranges::min_element(
          candidatesFor(slot), {}, [&](const Candidate& each) { return placeCost(slot, each); }));
    }
    improve(best);
    for (int shake = 0; shake < shakesFor(costOf(best)); ++shake) {
      Choice choice = shaken(best);
      improve(choice);
      if (costOf(choice) < costOf(best)) best = choice;
    }
    Markers markers{.cost = costOf(best)};
    for (const Candidate* candidate : best) markers.centres.push_back(candidate->centre);
    return markers;
  }

 private:
  const std::vector<Candidate>& candidatesFor(std::size_t slot) const {
    return candidates_[slots_[slot].stroke];
  }

  /// With the markers of a run of strokes thrown anywhere on their strokes, though still in order.
  Choice shaken(Choice choice) {
    const std::size_t first = random_.below(std::ssize(candidates_));
    const std::size_t last = first + random_.below(3);
    for (std::size_t slot = 0; slot < choice.size(); ++slot) {
      const std::size_t stroke = slots_[slot].stroke;
      if (stroke < first || stroke > last) continue;
      choice[slot] = &candidatesFor(slot)[random_.below(std::ssize(candidatesFor(slot)))];
      for (std::size_t i = slot; i > 0 && slots_[i - 1].stroke == stroke; --i) {
        if (choice[i]->along < choice[i - 1]->along) std::swap(choice[i], choice[i - 1]);
      }
    }
    return choice;
  }

  /// Until no marker has a better place.
  void improve(Choice& choice) {
    std::size_t slot = random_.below(std::ssize(choice));
    for (std::size_t settled = 0; settled < choice.size(); slot = (slot + 1) % choice.size()) {
      const Candidate* best = bestFor(choice, slot);
      settled = best == choice[slot] ? settled + 1 : 1;
      choice[slot] = best;
    }
  }

  const Candidate* bestFor(const Choice& choice, std::size_t slot) const {
    const std::vector<Window> windows = wrongWindows(choice, slot);
    const RightWindow right = rightWindowFor(choice, slot);
    const auto ownCost = [&](const Candidate& candidate) {
      return placeCost(slot, candidate) + refusedIn(right, candidate.entries[Tries::kRightWay]);
    };
    const Candidate* best = choice[slot];
    float lowest = ownCost(*best) + praiseCost(windows, *best);
    for (const Candidate& candidate : candidatesFor(slot)) {
      float cost = ownCost(candidate);
      if (cost < lowest) cost += praiseCost(windows, candidate);
      if (cost < lowest) {
        best = &candidate;
        lowest = cost;
      }
    }
    return best;
  }

  float costOf(const Choice& choice) const {
    float cost = praiseCost(wrongWindows(choice, 0), *choice[0]) + refusedBy(choice);
    for (std::size_t slot = 0; slot < choice.size(); ++slot) cost += placeCost(slot, *choice[slot]);
    return cost;
  }

  float placeCost(std::size_t slot, const Candidate& candidate) const {
    const float astray = candidate.along - slots_[slot].along;
    const float unwritten = slot + 1 == slots_.size() ? 1 - candidate.along : 0;
    return kWholeStrokeAstray * astray * astray + kEndingEarly * unwritten +
           kFullyShifted * std::abs(candidate.shift);
  }

  static float praiseCost(const std::vector<Window>& windows, const Candidate& candidate) {
    int praised = 0;
    for (std::size_t i = 0; i < windows.size(); ++i) {
      praised += countInside(windows[i], candidate.entries[i + 1]);
    }
    return kWrongTryPraised * static_cast<float>(praised);
  }

  std::vector<Window> wrongWindows(const Choice& choice, std::size_t slot) const {
    std::vector<Window> windows;
    for (std::size_t way = 1; way < ways_; ++way) windows.push_back(windowFor(choice, slot, way));
    return windows;
  }

  SeededRandom random_{1};
  std::vector<std::vector<Candidate>> candidates_;  // for each stroke
  std::vector<Slot> slots_;
  std::size_t ways_ = 0;
};

}  // namespace

std::vector<Vec2> findMarkers(const ShownStrokes& shown, Size markerSize) {
  return Search(shown, markerSize, kSteps).run().centres;
}

int markerCountOn(const Polyline& stroke, Size markerSize) {
  // As small as children write it, and less the sway of the finger.
  const float smallest = (1 - kChildrensHands.strokeSize) * (1 - kChildrensHands.strokeLength);
  const Rect bounds = boundsOf({stroke});
  const auto apart = [&](float side, float box) { return side * smallest - kWobble > box; };
  if (!apart(bounds.width, markerSize.width) && !apart(bounds.height, markerSize.height)) return 1;
  if (!isBent(stroke)) return 2;
  return 2 + static_cast<int>(std::ceil(lengthOf(stroke) / kLengthPerExtraMarker));
}

}  // namespace tovalune::builder
