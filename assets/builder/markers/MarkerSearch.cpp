#include "assets/builder/markers/MarkerSearch.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "assets/builder/markers/Margins.hpp"
#include "assets/builder/markers/Tolerance.hpp"

namespace tovalune::builder {

namespace {

/// The places first tried for a marker: along its stroke every so far, and off it across and up
/// and down by these shares of the box's half size.
constexpr float kAlongStep = 16;
constexpr std::array kAcross{-0.4f, 0.0f, 0.4f};
constexpr std::array kUpright{-0.75f, -0.5f, -0.25f, 0.0f, 0.25f, 0.5f, 0.75f};

/// Then the places around it, ever nearer, down to this far.
constexpr float kNearest = 0.5f;

/// Rounds over all the markers, until none has a better place.
constexpr int kMostRounds = 8;

/// Shares of a stroke's length over which its markers start.
struct Stretch {
  float from;
  float to;
};

/// The first start is the plainest. The others are tried only where it leaves a tolerance short
/// of its goal: a stroke that ends where it began, for one, wants its last marker well short of its
/// end.
constexpr std::array<Stretch, 4> kStarts{{{0, 1}, {0, 0.8f}, {0.2f, 1}, {0.1f, 0.9f}}};

/// What the search makes as large as it can.
enum class Aim { praise, everything };

/// Margins, the smallest first.
using Sorted = std::vector<float>;

struct Score {
  Sorted praise;     ///< up to the goal
  Sorted refusal;    ///< up to the goal
  Sorted runningOn;  ///< up to the goal
  Sorted all;

  /// As `findMarkers` says.
  friend bool operator>(const Score& a, const Score& b) {
    if (a.praise != b.praise) return isLarger(a.praise, b.praise);
    if (a.refusal != b.refusal) return isLarger(a.refusal, b.refusal);
    if (a.runningOn != b.runningOn) return isLarger(a.runningOn, b.runningOn);
    return isLarger(a.all, b.all);
  }

  bool reaches(float goal) const {
    return (praise.empty() || praise.front() >= goal) &&
           (refusal.empty() || refusal.front() >= goal);
  }

  static bool isLarger(const Sorted& a, const Sorted& b) {
    return std::ranges::lexicographical_compare(b, a);
  }
};

/// A margin below 0 is none: the constraint fails even on the guide itself.
Sorted sorted(std::vector<float> margins, float upTo = std::numeric_limits<float>::infinity()) {
  for (float& margin : margins) margin = std::clamp(margin, 0.0f, upTo);
  std::ranges::sort(margins);
  return margins;
}

/// One marker to be placed.
struct Slot {
  std::size_t stroke;
  std::size_t point;  ///< of its stroke, from which it was last moved along it
};

/// For each way, the refusal by each pair of markers; nothing for the right way.
using Pairs = std::vector<Letter::PairRefusals>;

class Search {
 public:
  Search(const Strokes& strokes, const std::vector<int>& counts, Size markerSize)
      : letter_(strokes, counts), size_(markerSize), goal_(toleranceGoal(markerSize)) {}

  std::vector<Vec2> run() {
    const std::vector<Sight> best = bestPlacing();
    std::vector<Vec2> centres;
    centres.reserve(best.size());
    for (const Sight& sight : best) centres.push_back(sight.box.centre());
    return centres;
  }

 private:
  /// The best of the placings found from each start, until one reaches the goal.
  std::vector<Sight> bestPlacing() {
    std::vector<Sight> bestSights;
    Score bestScore;
    for (const Stretch& stretch : kStarts) {
      startAlong(stretch);
      // The right tries first, as they alone would have it; then all of them.
      aim_ = Aim::praise;
      improve();
      aim_ = Aim::everything;
      settle();
      improve();
      if (bestSights.empty() || best_ > bestScore) {
        bestSights = sights_;
        bestScore = best_;
      }
      if (bestScore.reaches(goal_)) break;
    }
    return bestSights;
  }

  /// Each marker on its stroke, a stroke's markers spread evenly over the stretch.
  void startAlong(const Stretch& stretch) {
    slots_.clear();
    sights_.clear();
    for (std::size_t stroke = 0; stroke < letter_.counts().size(); ++stroke) {
      const int count = letter_.counts()[stroke];
      const SeenStroke& seen = letter_.strokes()[stroke];
      const auto last = static_cast<float>(seen.points.size() - 1);
      for (int i = 0; i < count; ++i) {
        const float share =
            count == 1 ? (stretch.from + stretch.to) / 2
                       : std::lerp(stretch.from, stretch.to, static_cast<float>(i) / (count - 1));
        const auto point = static_cast<std::size_t>(share * last);
        slots_.push_back({stroke, point});
        sights_.push_back(letter_.sightOf(Rect::around(seen.points[point], size_), stroke,
                                          Letter::Ways::rightOnly));
      }
    }
    best_ = scoreOf(Margins{letter_.praiseMargins(markers()), {}, {}});
  }

  /// Works out how the wrong ways meet the markers, the refusals of all the pairs of them, and the
  /// score.
  void settle() {
    runningOn_.clear();
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
      sights_[slot] = letter_.sightOf(sights_[slot].box, slots_[slot].stroke);
      runningOn_.push_back(runningOnSight(sights_[slot].box, slot));
    }
    const std::vector<const Sight*> markers = this->markers();
    Margins margins{letter_.praiseMargins(markers),
                    {},
                    letter_.praiseMargins(inOrder(runningOn_), Ends::runningOn)};
    pairs_.assign(1, {});
    for (std::size_t way = 1; way < letter_.ways().size(); ++way) {
      margins.refusal.push_back(
          Letter::refusalOf(pairs_.emplace_back(Letter::pairRefusals(markers, way))));
    }
    best_ = scoreOf(margins);
  }

  /// Moves one marker after another to a better place, until none has one.
  void improve() {
    for (int round = 0; round < kMostRounds; ++round) {
      bool moved = false;
      for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const bool along = tryAlongStroke(slot);
        const bool nearby = tryNearby(slot);
        moved = moved || along || nearby;
      }
      if (!moved) break;
    }
  }

  std::vector<const Sight*> markers() const { return inOrder(sights_); }

  Sight runningOnSight(const Rect& box, std::size_t slot) const {
    return letter_.sightOf(box, slots_[slot].stroke, Letter::Ways::rightOnly, Ends::runningOn);
  }

  Score scoreOf(const Margins& margins) const {
    if (aim_ == Aim::praise) return {sorted(margins.praise, goal_), {}, {}, sorted(margins.praise)};
    Sorted all = margins.praise;
    all.insert(all.end(), margins.refusal.begin(), margins.refusal.end());
    return {sorted(margins.praise, goal_), sorted(margins.refusal, goal_),
            sorted(margins.runningOn, goal_), sorted(all)};
  }

  /// Anywhere along its stroke between the stroke's markers before and after it, so that they
  /// keep their order.
  bool tryAlongStroke(std::size_t slot) {
    const std::size_t strokeIndex = slots_[slot].stroke;
    const SeenStroke& stroke = letter_.strokes()[strokeIndex];
    const bool firstOnStroke = slot == 0 || slots_[slot - 1].stroke != strokeIndex;
    const bool lastOnStroke = slot + 1 == slots_.size() || slots_[slot + 1].stroke != strokeIndex;
    const std::size_t from = firstOnStroke ? 0 : slots_[slot - 1].point;
    const std::size_t to = lastOnStroke ? stroke.points.size() - 1 : slots_[slot + 1].point;
    const auto every = static_cast<std::size_t>(kAlongStep / stroke.spacing);

    bool moved = false;
    for (std::size_t point = from; point <= to; point += every) {
      for (const float across : kAcross) {
        for (const float upright : kUpright) {
          const Vec2 off{across * size_.width / 2, upright * size_.height / 2};
          if (moveIfBetter(slot, stroke.points[point] + off)) {
            slots_[slot].point = point;
            moved = true;
          }
        }
      }
    }
    return moved;
  }

  bool tryNearby(std::size_t slot) {
    bool moved = false;
    for (float step = kAlongStep / 2; step >= kNearest; step /= 2) {
      const Vec2 centre = sights_[slot].box.centre();
      for (const float across : {-step, 0.0f, step}) {
        for (const float upright : {-step, 0.0f, step}) {
          if (across != 0 || upright != 0)
            moved |= moveIfBetter(slot, centre + Vec2{across, upright});
        }
      }
    }
    return moved;
  }

  bool moveIfBetter(std::size_t slot, Vec2 centre) {
    const Rect box = Rect::around(centre, size_);
    std::vector<const Sight*> markers = this->markers();
    // The right way alone costs little, and often rules the place out.
    Sight right = letter_.sightOf(box, slots_[slot].stroke, Letter::Ways::rightOnly);
    markers[slot] = &right;
    Margins margins{letter_.praiseMargins(markers), {}, {}};
    if (Score::isLarger(best_.praise, sorted(margins.praise, goal_))) return false;
    if (aim_ == Aim::praise) return takeIfBetter(slot, std::move(right), margins);

    // Of the pairs of markers that refuse a wrong way, only those with this one change.
    Sight sight = letter_.sightOf(box, slots_[slot].stroke);
    markers[slot] = &sight;
    Pairs pairs = pairs_;
    for (std::size_t way = 1; way < pairs.size(); ++way) {
      for (std::size_t other = 0; other < markers.size(); ++other) {
        if (other < slot)
          pairs[way][other][slot] = Letter::refusalBetween(*markers[other], sight, way);
        if (other > slot)
          pairs[way][slot][other] = Letter::refusalBetween(sight, *markers[other], way);
      }
      margins.refusal.push_back(Letter::refusalOf(pairs[way]));
    }
    // Running on only decides between places level on praise and refusal, so a place already
    // behind on refusal needs no sight of it.
    if (sorted(margins.praise, goal_) == best_.praise &&
        Score::isLarger(best_.refusal, sorted(margins.refusal, goal_)))
      return false;
    std::vector<const Sight*> runningOn = inOrder(runningOn_);
    Sight runningOnHere = runningOnSight(box, slot);
    runningOn[slot] = &runningOnHere;
    margins.runningOn = letter_.praiseMargins(runningOn, Ends::runningOn);
    if (!takeIfBetter(slot, std::move(sight), margins, std::move(pairs))) return false;
    runningOn_[slot] = std::move(runningOnHere);
    return true;
  }

  bool takeIfBetter(std::size_t slot, Sight sight, const Margins& margins,
                    std::optional<Pairs> pairs = std::nullopt) {
    Score score = scoreOf(margins);
    if (!(score > best_)) return false;
    sights_[slot] = std::move(sight);
    if (pairs) pairs_ = std::move(*pairs);
    best_ = std::move(score);
    return true;
  }

  Letter letter_;
  Size size_;
  float goal_;
  std::vector<Slot> slots_;
  std::vector<Sight> sights_;     ///< by slot
  std::vector<Sight> runningOn_;  ///< by slot, once the wrong ways are settled
  Pairs pairs_;
  Score best_;
  Aim aim_ = Aim::praise;
};

}  // namespace

std::vector<Vec2> findMarkers(const Strokes& strokes, const std::vector<int>& counts,
                              Size markerSize) {
  return Search(strokes, counts, markerSize).run();
}

}  // namespace tovalune::builder
