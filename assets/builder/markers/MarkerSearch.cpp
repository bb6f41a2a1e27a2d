#include "assets/builder/markers/MarkerSearch.hpp"

#include <algorithm>
#include <array>
#include <cmath>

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
/// of its goal: a stroke that ends where it began, for one, wants its last marker off its end.
constexpr std::array<Stretch, 4> kStarts{{{0, 1}, {0, 0.8f}, {0.2f, 1}, {0.1f, 0.9f}}};

struct Score {
  float praise = 0;
  float refusal = 0;
  std::vector<float> margins;  ///< the smallest first

  /// As `findMarkers` says.
  friend bool operator>(const Score& a, const Score& b) {
    if (a.praise != b.praise) return a.praise > b.praise;
    if (a.refusal != b.refusal) return a.refusal > b.refusal;
    return std::ranges::lexicographical_compare(b.margins, a.margins);
  }
};

/// One marker to be placed.
struct Slot {
  std::size_t stroke;
  std::size_t point;  ///< of its stroke, from which it was last moved along it
};

class Search {
 public:
  Search(const Strokes& strokes, Size markerSize)
      : letter_(strokes, markerCounts(strokes, markerSize)),
        size_(markerSize),
        goal_(toleranceGoal(markerSize)) {}

  std::vector<Vec2> run() {
    std::vector<Sight> bestSights;
    Score bestScore;
    for (const Stretch& stretch : kStarts) {
      startAlong(stretch);
      improve();
      if (bestSights.empty() || best_ > bestScore) {
        bestSights = sights_;
        bestScore = best_;
      }
      if (bestScore.praise >= goal_ && bestScore.refusal >= goal_) break;
    }

    std::vector<Vec2> centres;
    centres.reserve(bestSights.size());
    for (const Sight& sight : bestSights) centres.push_back(sight.box.centre());
    return centres;
  }

 private:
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
        sights_.push_back(letter_.sightOf(Rect::around(seen.points[point], size_), stroke));
      }
    }
    best_ = scoreOf(Letter::marginsOf(markers()));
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

  std::vector<const Sight*> markers() const {
    std::vector<const Sight*> markers;
    for (const Sight& sight : sights_) markers.push_back(&sight);
    return markers;
  }

  Score scoreOf(const Margins& margins) const {
    Score score{std::min(margins.praiseTolerance(), goal_),
                std::min(margins.refusalTolerance(), goal_), margins.praise};
    score.margins.insert(score.margins.end(), margins.refusal.begin(), margins.refusal.end());
    std::ranges::sort(score.margins);
    return score;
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
    const Sight right = letter_.sightOf(box, slots_[slot].stroke, true);
    markers[slot] = &right;
    const std::vector<float> praise = Letter::praiseMargins(markers);
    if (std::min(std::ranges::min(praise), goal_) < best_.praise) return false;

    Sight sight = letter_.sightOf(box, slots_[slot].stroke);
    markers[slot] = &sight;
    Score score = scoreOf(Letter::marginsOf(markers));
    if (!(score > best_)) return false;
    sights_[slot] = std::move(sight);
    best_ = std::move(score);
    return true;
  }

  Letter letter_;
  Size size_;
  float goal_;
  std::vector<Slot> slots_;
  std::vector<Sight> sights_;  ///< by slot
  Score best_;
};

}  // namespace

std::vector<Vec2> findMarkers(const Strokes& strokes, Size markerSize) {
  return Search(strokes, markerSize).run();
}

}  // namespace tovalune::builder
