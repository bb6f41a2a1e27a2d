#pragma once

#include <optional>
#include <vector>

#include "assets/builder/markers/SeenStroke.hpp"
#include "assets/builder/svg/StrokeSet.hpp"

namespace tovalune::builder {

/// One touch from down to up: a stroke, or the first `share` of it, either way.
struct Gesture {
  std::size_t stroke = 0;
  bool reversed = false;
  float share = 1;
};

/// A way of writing a letter, one gesture after another.
using Way = std::vector<Gesture>;

/// The right way of writing a letter whose strokes carry so many markers, and then every way that
/// is one mistake away: two strokes swapped, one left out, one that carries two markers or more
/// reversed, and the last stopped half way where it carries two.
std::vector<Way> waysOf(const std::vector<int>& counts);

/// How the ways of writing a letter meet one box, point by point, for tries within d of them.
struct Sight {
  Rect box;
  /// For each way, the right one first, and each of its points in turn: below which d every try
  /// has had a judged touch in the box by there.
  std::vector<std::vector<float>> entered;
  /// Likewise: from which d a try may have a judged touch in the box there.
  std::vector<std::vector<float>> touched;
  /// Likewise, for the wrong ways only: below which d every try has had a judged touch in the box
  /// before there, or can have none after.
  std::vector<std::vector<float>> settled;
  /// For the right way, which writes each stroke from its latest start in `entered`, and each of
  /// its points: below which d a try that comes down or lifts there does so in the box. Nothing
  /// where it can't.
  std::vector<float> downOrUp;
};

/// The sights in their order, to hand to `Letter`.
std::vector<const Sight*> inOrder(const std::vector<Sight>& sights);

/// For each constraint, the largest d at which it holds for every try within d. Each marker is
/// entered by every right try, and before it the next marker is touched by none. Each wrong way is
/// refused by every try: two markers are not first touched in their order.
struct Margins {
  std::vector<float> praise;   ///< by marker
  std::vector<float> refusal;  ///< by wrong way
  /// By marker, the praise of right tries that may run on. It comes of sights taken with
  /// `Ends::runningOn`, so `marginsOf` leaves it empty.
  std::vector<float> runningOn;

  float praiseTolerance() const;
  float refusalTolerance() const;
  float runningOnTolerance() const;
};

/// A letter as the stroke-order check sees tries at it.
class Letter {
 public:
  Letter(const Strokes& strokes, std::vector<int> counts);

  const std::vector<SeenStroke>& strokes(Ends ends = Ends::withinRoom) const;
  const std::vector<int>& counts() const { return counts_; }
  /// The right way first.
  const std::vector<Way>& ways() const { return ways_; }

  /// Which of the ways a sight follows.
  enum class Ways { all, rightOnly };

  /// How the ways meet the box. The right way alone is enough for `praiseMargins`. With
  /// `ownStroke`, the right way enters the box only on that stroke. With `Ends::runningOn`, the
  /// sight is of the right way alone, running on.
  Sight sightOf(const Rect& box, std::optional<std::size_t> ownStroke = std::nullopt,
                Ways ways = Ways::all, Ends ends = Ends::withinRoom) const;

  /// `markers` in writing order, their sights taken with the same `ends`.
  std::vector<float> praiseMargins(const std::vector<const Sight*>& markers,
                                   Ends ends = Ends::withinRoom) const;
  Margins marginsOf(const std::vector<const Sight*>& markers) const;
  /// Below which d no try of the wrong way touches the earlier marker first, and the later one
  /// after it.
  static float refusalBetween(const Sight& earlier, const Sight& later, std::size_t way);

  /// `refusalBetween` each pair of the markers, by the earlier and then the later.
  using PairRefusals = std::vector<std::vector<float>>;
  static PairRefusals pairRefusals(const std::vector<const Sight*>& markers, std::size_t way);
  /// A wrong way is refused by any of the pairs.
  static float refusalOf(const PairRefusals& pairs);

 private:
  std::vector<SeenStroke> strokes_;
  std::vector<SeenStroke> runningOn_;
  std::vector<int> counts_;
  std::vector<Way> ways_;
};

}  // namespace tovalune::builder
