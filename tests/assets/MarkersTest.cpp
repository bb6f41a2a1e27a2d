#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>

#include "app/shared/Smoothing.hpp"
#include "assets/builder/markers/ShownStrokes.hpp"
#include "assets/builder/markers/Tolerance.hpp"
#include "engine/Random.hpp"
#include "writing/rules/MarkerList.hpp"
#include "writing/rules/StrokeOrder.hpp"

namespace tovalune::builder {
namespace {

using writing::Item;
using writing::Script;
using writing::Verdict;

constexpr std::array kScripts{Script::hiragana, Script::katakana, Script::numbers};
constexpr float kPi = std::numbers::pi_v<float>;

// The phones share their lists, and their guides shift together, so one of them stands for all.
constexpr std::array kListTypes{Platform1024x768, Platform1136x640};

const StrokeSet strokeSet(TOVALUNE_ASSET_SOURCES "/node_modules/@madcat/kanjivg/dist/main");

// The sanitizers are there for the code, and the release build for the figures.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::string nameOf(Item item) {
  if (item.script == Script::numbers) return std::to_string(item.number);
  const Kana& letter = kana(item.number);
  return std::string(item.script == Script::hiragana ? letter.hiragana : letter.katakana);
}

std::string nameOf(PlatformType type) { return type == Platform1024x768 ? "Pad" : "Phones"; }

Item itemNamed(std::string_view name) {
  for (const Script script : kScripts) {
    for (const Item item : itemsOf(script)) {
      if (nameOf(item) == name) return item;
    }
  }
  throw std::invalid_argument(std::string(name));
}

std::vector<Rect> builtMarkers(Item item, PlatformType type) {
  static std::map<std::string_view, PropertyList> lists;
  const std::string_view file = writing::markerListFile(item.script, type);
  if (!lists.contains(file)) {
    const std::string text = readFile(Path(TOVALUNE_ASSETS) / file);
    lists[file] = PropertyList::parse(asBytes(text)).value();
  }
  return writing::readMarkers(lists[file], item, type).value();
}

Size markerSizeOf(Script script, PlatformType type) {
  return writing::markerBox({0, 0}, script, type).size();
}

/// An item as its scene shows it, with its markers and what they are meant to hold.
struct Letter {
  Strokes strokes;
  std::vector<Rect> markers;
  std::vector<int> counts;
  Tolerance tolerance;
};

Letter letterOf(Item item, PlatformType type) {
  Letter letter{shownStrokes(strokeSet, item, type).strokes, builtMarkers(item, type)};
  letter.counts = markerCountsOf(item, type, letter.strokes);
  letter.tolerance = toleranceOf(letter.strokes, letter.counts, letter.markers);
  return letter;
}

/// How many of the last touches of a stroke come too late for a drawing tick: the release's own,
/// and at times the one before it too, as the tick runs at most once a frame and misses one frame
/// in six. Only the release sees them, and only the last of them.
enum class Release { afterATick, late, twoLate };

/// One touch of the finger from down to up, judged as the scenes judge it: the moves are smoothed,
/// and the release is tested as it is.
Verdict judge(const Polyline& touches, writing::StrokeOrder& order, Release release) {
  StrokeSmoother smoother;
  smoother.start(touches.front());
  order.testStart(touches.front());
  const std::size_t late = std::min(static_cast<std::size_t>(release), touches.size() - 1);
  for (std::size_t i = 1; i < touches.size() - late; ++i) smoother.add(touches[i]);
  for (const Vec2 point : smoother.calcSmoothPoints()) order.testPoint(point);
  return order.testRelease(touches.back());
}

/// The touches of each stroke, in the order in which they are written.
bool isPraised(const std::vector<Polyline>& touches, const std::vector<Rect>& markers,
               Release release = Release::late) {
  writing::StrokeOrder order(markers);
  return std::ranges::any_of(touches, [&](const Polyline& stroke) {
    return judge(stroke, order, release) == Verdict::success;
  });
}

/// How a try follows the guide's strokes: which stroke each touch writes, and how much of it in
/// which direction.
struct Move {
  enum How { whole, reversed, halfWay };

  std::size_t stroke = 0;
  How how = whole;
};
using Way = std::vector<Move>;

Way rightWay(std::size_t strokes) {
  Way way;
  for (std::size_t i = 0; i < strokes; ++i) way.push_back({i});
  return way;
}

/// Every way that is one mistake away from the right one. Only a stroke that carries two markers or
/// more shows its direction, and how far it runs.
std::map<std::string, Way> mistakes(const std::vector<int>& counts) {
  const Way right = rightWay(counts.size());
  std::map<std::string, Way> ways;
  const auto add = [&](const std::string& name) -> Way& { return ways[name] = right; };
  for (std::size_t i = 0; i < right.size(); ++i) {
    if (counts[i] > 1) add(fmt::format("stroke {} reversed", i + 1))[i].how = Move::reversed;
    Way& leftOut = add(fmt::format("stroke {} left out", i + 1));
    leftOut.erase(leftOut.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t j = 0; j < i; ++j) {
      Way& swapped = add(fmt::format("strokes {} and {} swapped", j + 1, i + 1));
      std::swap(swapped[i], swapped[j]);
    }
  }
  if (counts.back() > 1) add("last stroke stopped half way").back().how = Move::halfWay;
  return ways;
}

/// The line that a move follows.
Polyline lineOf(const Strokes& strokes, Move move) {
  const Polyline& stroke = strokes[move.stroke];
  if (move.how == Move::reversed) return {stroke.rbegin(), stroke.rend()};
  if (move.how == Move::halfWay) return stretchOf(stroke, 0, lengthOf(stroke) / 2, 1);
  return stroke;
}

/// Points along a line by the distance travelled on it.
class Walk {
 public:
  explicit Walk(const Polyline& line) : line_(line), travelled_{0} {
    for (std::size_t i = 1; i < line.size(); ++i)
      travelled_.push_back(travelled_.back() + distance(line[i - 1], line[i]));
  }

  float length() const { return travelled_.back(); }

  Vec2 at(float travelled) const {
    const auto after = std::ranges::upper_bound(travelled_, travelled);
    if (after == travelled_.begin()) return line_.front();
    if (after == travelled_.end()) return line_.back();
    const auto i = static_cast<std::size_t>(after - travelled_.begin());
    const float step = travelled_[i] - travelled_[i - 1];
    return lerp(line_[i - 1], line_[i], step > 0 ? (travelled - travelled_[i - 1]) / step : 0);
  }

 private:
  const Polyline& line_;
  std::vector<float> travelled_;
};

/// Writes as anyone may who keeps within a distance of the guide: each touch lies within it of a
/// point of its stroke's middle line, and those points follow the stroke from its start to its end
/// without going back, at most `kFastestStep` apart. Within that the hand changes the letter's
/// proportions, moves, turns and resizes each stroke, and sways, all at random and together; and it
/// goes as far from the guide as it may, at one touch of every stroke or at all of them.
class Hand {
 public:
  struct Gesture {
    Polyline touches;
    std::vector<float> along;  ///< how far along its line each touch's point of the guide is
  };

  explicit Hand(std::uint64_t seed) : random_(seed) {}

  /// A new shape for the next try at the letter.
  void reshape(const Strokes& guide) {
    letterMiddle_ = boundsOf(guide).centre();
    letter_ = change(0.3f);
    const auto weight = [&] { return random_.below(3) == 0 ? 0 : between(0, 1); };
    weights_ = {weight(), weight(), weight()};
    if (weights_ == std::array{0.0f, 0.0f, 0.0f}) weights_[random_.below(3)] = 1;
    atTheBound_ = random_.below(2) == 0;
    strokes_.clear();
    for (const Polyline& stroke : guide) {
      Stroke& own = strokes_.emplace_back();
      own.middle = boundsOf({stroke}).centre();
      if (random_.below(3) > 0) own.change = change(0.3f);
      own.move = direction() * between(0, 40);
      for (Wave& wave : own.sway) {
        wave = {direction() * between(0, 20), direction() * between(0, 20),
                2 * kPi / between(30, 300), between(0, 2 * kPi)};
      }
    }
  }

  /// Stroke `index` of the letter, written along `line`: the stroke itself, or the stroke reversed
  /// or cut short, for a mistake.
  Gesture write(std::size_t index, const Polyline& line, float reach) {
    const Walk walk(line);
    Gesture gesture{{}, touchesAlong(walk.length())};

    const Stroke& own = strokes_[index];
    std::vector<Vec2> offsets;
    float swayed = 0;  // the sway goes on where the finger lingers
    for (std::size_t i = 0; i < gesture.along.size(); ++i) {
      const Vec2 point = walk.at(gesture.along[i]);
      const Vec2 ofLetter = letter_(point - letterMiddle_);
      const Vec2 ofStroke = own.change(point - own.middle) + own.move;
      if (i > 0) swayed += std::max(gesture.along[i] - gesture.along[i - 1], between(0, 10));
      Vec2 sway;
      for (const Wave& wave : own.sway)
        sway += wave.a * std::cos(wave.turn * swayed + wave.phase) +
                wave.b * std::sin(wave.turn * swayed + wave.phase);
      offsets.push_back(weights_[0] * ofLetter + weights_[1] * ofStroke + weights_[2] * sway);
    }
    const float largest = length(std::ranges::max(offsets, {}, length));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      const float size = atTheBound_ ? length(offsets[i]) : largest;
      const Vec2 offset = size > 0 ? offsets[i] * (reach / size) : Vec2{reach, 0};
      gesture.touches.push_back(walk.at(gesture.along[i]) + offset);
    }
    return gesture;
  }

  std::vector<Polyline> write(const Strokes& strokes, const Way& way, float reach) {
    std::vector<Polyline> touches;
    for (const Move move : way)
      touches.push_back(write(move.stroke, lineOf(strokes, move), reach).touches);
    return touches;
  }

 private:
  struct Wave {
    Vec2 a;
    Vec2 b;
    float turn = 0;  ///< radians per unit along the stroke
    float phase = 0;
  };
  struct Stroke {
    Vec2 middle;
    Transform change{{0, 0}, {0, 0}, {}};  ///< the stroke's turn and resizing, less the stroke
    Vec2 move;
    std::array<Wave, 3> sway;
  };

  float between(float low, float high) { return std::lerp(low, high, (random_.spread() + 1) / 2); }
  Vec2 direction() {
    const float angle = between(-kPi, kPi);
    return {std::cos(angle), std::sin(angle)};
  }
  /// A linear map less the identity, each entry up to `most` either way.
  Transform change(float most) {
    return {{most * random_.spread(), most * random_.spread()},
            {most * random_.spread(), most * random_.spread()},
            {}};
  }

  /// How far along its line each touch's point of the guide lies. Half the time the finger goes at
  /// its fastest, and then half the time it ends on a whole step, for the end of a stroke is seen
  /// least then. Otherwise it goes at a steady pace, or an uneven one that lingers now and then.
  std::vector<float> touchesAlong(float length) {
    const int pace = random_.below(4);
    const float steady = between(1, kFastestStep);
    const auto step = [&] {
      if (pace < 2) return kFastestStep;
      if (pace == 2) return steady;
      return random_.below(4) == 0 ? 0 : between(0, kFastestStep);
    };
    const float first = pace == 0 ? std::fmod(length, kFastestStep) : between(0, step());
    std::vector<float> along{0};
    for (float at = first; at < length - kFastestStep / 100; at += step()) {
      if (at > 0) along.push_back(at);
    }
    along.push_back(length);
    if (pace == 3) along.resize(along.size() + random_.below(4), length);
    return along;
  }

  SeededRandom random_;
  Vec2 letterMiddle_;
  Transform letter_;
  std::array<float, 3> weights_{};
  bool atTheBound_ = false;
  std::vector<Stroke> strokes_;
};

/// Writes as a child does in the guide's shape, with a sway of her own make.
class Child {
 public:
  explicit Child(float wobble) : wobble_(wobble) {}

  std::vector<Polyline> write(const Strokes& strokes, const Way& way) {
    std::vector<Polyline> touches;
    for (const Move move : way) touches.push_back(touchesAlong(fine(lineOf(strokes, move))));
    return touches;
  }

  /// The stroke with points one unit apart.
  static Polyline fine(const Polyline& stroke) { return stretchOf(stroke, 0, lengthOf(stroke), 1); }

 private:
  float between(float low, float high) { return std::lerp(low, high, (random_.spread() + 1) / 2); }

  /// Where the finger is in each frame. It goes at 180 to 1200 units a second, and drifts from one
  /// random offset to the next every 60 to 200 units. The largest offset is the full wobble.
  Polyline touchesAlong(const Polyline& stroke) {
    const float speed = between(3, kFastestStep);
    const float drift = between(60, 200);
    const float phase = between(0, 1);
    Polyline knots(static_cast<std::size_t>(stroke.size() / drift) + 3);
    for (Vec2& knot : knots) {
      const float angle = between(-kPi, kPi);
      knot = Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(between(0, 1));
    }

    Polyline touches;
    Polyline offsets;
    for (float travelled = 0; travelled < stroke.size() - 1 + speed; travelled += speed) {
      const auto at = std::min(static_cast<std::size_t>(travelled), stroke.size() - 1);
      const float place = phase + at / drift;
      const auto knot = static_cast<std::size_t>(place);
      const float eased = (1 - std::cos(kPi * (place - knot))) / 2;
      touches.push_back(stroke[at]);
      offsets.push_back(lerp(knots[knot], knots[knot + 1], eased));
    }
    if (wobble_ == 0) return touches;
    const float scale = wobble_ / length(std::ranges::max(offsets, {}, length));
    for (std::size_t i = 0; i < touches.size(); ++i) touches[i] += offsets[i] * scale;
    return touches;
  }

  float wobble_;
  SeededRandom random_{2024};
};

/// No wrong try has a chance once the hand strays this far; the tolerance of a letter that no wrong
/// try can pass at all is unbounded.
constexpr float kFarthestReach = 500;

/// Half the tries are released two touches late, as that sees least of their last strokes.
Release releaseOf(int tryNumber) {
  constexpr std::array kInTurn{Release::twoLate, Release::late, Release::twoLate,
                               Release::afterATick};
  return kInTurn[static_cast<std::size_t>(tryNumber) % kInTurn.size()];
}

std::string_view nameOf(Release release) {
  switch (release) {
    case Release::afterATick: return "after a drawing tick";
    case Release::late: return "late";
    case Release::twoLate: return "two touches late";
  }
  return "";
}

/// A try that the markers judge wrongly.
struct Misjudged {
  bool right = false;  ///< a right try refused, rather than a wrong one praised
  std::string what;
};

/// Tries the letter with right tries that keep within 0.95 of its praise tolerance, and with every
/// mistake kept within 0.95 of its refusal tolerance. Each mistake is made in the shape of a try of
/// its own.
std::optional<Misjudged> misjudgedTry(const Letter& letter, Hand& hand, int rightTries,
                                      int wrongTries) {
  constexpr float kShare = 0.95f;
  const float praisedWithin = kShare * std::min(letter.tolerance.praise, kFarthestReach);
  const Way right = rightWay(letter.strokes.size());
  // No try keeps within a distance below zero.
  if (praisedWithin < 0) rightTries = 0;
  for (int i = 0; i < rightTries; ++i) {
    hand.reshape(letter.strokes);
    if (!isPraised(hand.write(letter.strokes, right, praisedWithin), letter.markers, releaseOf(i)))
      return Misjudged{true, fmt::format("right try {} within {:.2f}, released {}, refused", i,
                                         praisedWithin, nameOf(releaseOf(i)))};
  }
  const float refusedWithin = kShare * std::min(letter.tolerance.refusal, kFarthestReach);
  const std::map<std::string, Way> ways = mistakes(letter.counts);
  if (refusedWithin < 0) wrongTries = 0;
  for (int i = 0; i < wrongTries; ++i) {
    hand.reshape(letter.strokes);
    for (const auto& [mistake, way] : ways) {
      if (isPraised(hand.write(letter.strokes, way, refusedWithin), letter.markers, releaseOf(i)))
        return Misjudged{false, fmt::format("{}, try {} within {:.2f}, released {}, praised",
                                            mistake, i, refusedWithin, nameOf(releaseOf(i)))};
    }
  }
  return std::nullopt;
}

TEST(SimulatedHands, KeepWithinTheirReachAndGoAsFarAsItAllows) {
  constexpr float kReach = 10;
  constexpr float kRounding = 1e-3f;  // of the distances along a stroke
  const Strokes strokes = shownStrokes(strokeSet, itemNamed("あ"), Platform1024x768).strokes;
  Hand hand(1);
  int gestures = 0;
  int allAtTheBound = 0;
  int fastest = 0;
  for (int i = 0; i < 100; ++i) {
    hand.reshape(strokes);
    for (std::size_t index = 0; index < strokes.size(); ++index) {
      const Polyline& line = strokes[index];
      const auto [touches, along] = hand.write(index, line, kReach);
      const Walk walk(line);
      ASSERT_EQ(touches.size(), along.size());
      ASSERT_EQ(along.front(), 0);
      ASSERT_EQ(along.back(), lengthOf(line));
      std::vector<float> reached;
      std::vector<float> steps;
      for (std::size_t k = 0; k < touches.size(); ++k) {
        reached.push_back(distance(touches[k], walk.at(along[k])));
        if (k > 0) steps.push_back(along[k] - along[k - 1]);
      }
      ASSERT_LE(std::ranges::max(reached), kReach * 1.0001f);
      ASSERT_GE(std::ranges::max(reached), kReach * 0.9999f);
      ASSERT_GE(std::ranges::min(steps), 0);
      ASSERT_LE(std::ranges::max(steps), kFastestStep + kRounding);
      ++gestures;
      allAtTheBound += std::ranges::min(reached) >= kReach * 0.9999f;
      fastest += std::all_of(steps.begin() + 1, steps.end() - 1,
                             [](float step) { return step >= kFastestStep - kRounding; });
    }
  }
  EXPECT_GT(allAtTheBound, gestures / 4);
  EXPECT_GT(fastest, gestures / 5);
}

/// Tries of a script on a list.
class Markers : public testing::TestWithParam<std::tuple<Script, PlatformType>> {
 protected:
  static std::vector<Item> items() { return itemsOf(std::get<Script>(GetParam())); }
  static PlatformType type() { return std::get<PlatformType>(GetParam()); }
};

TEST_P(Markers, JudgeEveryTryWithinTheirToleranceRightly) {
  const int rightTries = kSanitized ? 2 : 10000;
  const int wrongTries = kSanitized ? 1 : 1000;
  for (const Item item : items()) {
    Hand hand(static_cast<std::uint64_t>(item.number));
    const std::optional<Misjudged> wrong =
        misjudgedTry(letterOf(item, type()), hand, rightTries, wrongTries);
    EXPECT_FALSE(wrong) << nameOf(item) << ": " << (wrong ? wrong->what : "");
  }
}

TEST_P(Markers, LetUnsteadyWritingInTheGuidesShapeThrough) {
  if (kSanitized) GTEST_SKIP() << "the rates are measured in the release build";
  constexpr float kWobble = 20;
  constexpr int kTries = 1500;
  // What the lists reached before they were placed by measure; ロ on the pad is praised every time
  // again.
  constexpr double kLeastPercent = 99;
  struct Rate {
    std::string_view item;
    PlatformType list;
    double percent;
  };
  // む on the phones is sure to be praised only within 17.2 of the guide, less than this sway: see
  // `kBelowTheGoal`.
  constexpr std::array kRates{Rate{"ロ", Platform1024x768, 100}, Rate{"む", Platform1136x640, 90}};
  Child child(kWobble);
  std::multimap<double, std::string> rates;
  for (const Item item : items()) {
    const Letter letter{shownStrokes(strokeSet, item, type()).strokes, builtMarkers(item, type())};
    const Way right = rightWay(letter.strokes.size());
    int praised = 0;
    for (int i = 0; i < kTries; ++i)
      praised += isPraised(child.write(letter.strokes, right), letter.markers);
    const double percent = 100.0 * praised / kTries;
    const auto own = std::ranges::find_if(kRates, [&](const Rate& rate) {
      return rate.item == nameOf(item) &&
             (rate.list == Platform1024x768) == (type() == Platform1024x768);
    });
    EXPECT_GE(percent, own == kRates.end() ? kLeastPercent : own->percent) << nameOf(item);
    rates.emplace(percent, nameOf(item));
  }
  std::string worst;
  for (auto rate = rates.begin(); rate != rates.end() && rate != std::next(rates.begin(), 10);
       ++rate)
    worst += fmt::format(" {} {:.1f}%", rate->second, rate->first);
  fmt::print("wobble {} in the guide's shape, the worst:{}\n", kWobble, worst);
}

INSTANTIATE_TEST_SUITE_P(PadAndPhone, Markers,
                         testing::Combine(testing::ValuesIn(kScripts),
                                          testing::ValuesIn(kListTypes)),
                         [](const auto& param) {
                           const Script script = std::get<Script>(param.param);
                           return fmt::format("{}OnThe{}",
                                              script == Script::numbers    ? "numbers"
                                              : script == Script::katakana ? "katakana"
                                                                           : "hiragana",
                                              nameOf(std::get<PlatformType>(param.param)));
                         });

/// Boxes of the pad's kana.
constexpr Size kPadBox{56, 120};

/// Within a unit of the truth, and never above it, for the check sees the guide a unit at a time.
void expectNear(float measured, float truth) {
  EXPECT_LE(measured, truth + 0.01f);
  EXPECT_GE(measured, truth - 1);
}

// Along a stroke that runs across with its boxes raised, a try lowered by more than the boxes reach
// down misses them. Stopped half way, it touches the second box once it may run on to it.
TEST(MarkerTolerance, OfAStrokeAcross) {
  const Strokes strokes{{{0, 0}, {300, 0}}};
  const std::vector<int> counts = markerCounts(strokes, kPadBox);
  ASSERT_EQ(counts, std::vector{2});
  const Tolerance tolerance = toleranceOf(
      strokes, counts, {Rect::around({80, 40}, kPadBox), Rect::around({200, 40}, kPadBox)});
  expectNear(tolerance.praise, 60 - 40);
  expectNear(tolerance.refusal, 200 - 28 - 300 / 2);
}

// Two short upright strokes, each a little off its box's middle: a try moved the other way by
// more than that misses its box, and the second stroke reaches the first's box sooner than the
// first reaches the second's, left out or swapped.
TEST(MarkerTolerance, OfTwoUprightStrokes) {
  const Strokes strokes{{{0, 150}, {0, 0}}, {{60, 150}, {60, 0}}};
  const std::vector<int> counts = markerCounts(strokes, kPadBox);
  ASSERT_EQ(counts, (std::vector{1, 1}));
  const Tolerance tolerance = toleranceOf(
      strokes, counts, {Rect::around({8, 75}, kPadBox), Rect::around({68, 75}, kPadBox)});
  expectNear(tolerance.praise, 28 - 8);
  expectNear(tolerance.refusal, 60 - (8 + 28));
}

// A try may linger near the end of its stroke, so that a touch lies too near the one before to
// count for the smoothing; with the last two touches too late for a drawing tick, the smoothed
// curve then ends a touch sooner. Here it falls short of the last box once the try may lag by more
// than 9.3, and the release lies beyond that box.
TEST(MarkerTolerance, CountsTheTouchesThatTheSmoothingDrops) {
  const Strokes strokes{{{0, 0}, {300, 0}}};
  const std::vector<Rect> markers{Rect::around({80, 0}, kPadBox),
                                  Rect::around({230 + kPadBox.width / 2, 0}, kPadBox)};
  constexpr float kLag = 10;
  Polyline touches;
  for (int k = 0; k <= 15; ++k) touches.push_back({kFastestStep * k - kLag, 0});
  touches[12].x = touches[13].x - 1.4f;
  touches[15].x = 300;
  for (std::size_t k = 0; k < touches.size(); ++k)
    ASSERT_LE(std::abs(touches[k].x - kFastestStep * k), kLag);
  ASSERT_FALSE(isPraised({touches}, markers, Release::twoLate));
  ASSERT_TRUE(isPraised({touches}, markers, Release::late));

  EXPECT_LT(toleranceOf(strokes, markerCounts(strokes, kPadBox), markers).praise, kLag);
}

enum class ListOf { kana, numbers };

/// Each of the four lists.
class MarkerLists : public testing::TestWithParam<std::tuple<ListOf, PlatformType>> {
 protected:
  static std::vector<Item> items() {
    if (std::get<ListOf>(GetParam()) == ListOf::numbers) return itemsOf(Script::numbers);
    std::vector<Item> items = itemsOf(Script::hiragana);
    std::ranges::copy(itemsOf(Script::katakana), std::back_inserter(items));
    return items;
  }
  static PlatformType type() { return std::get<PlatformType>(GetParam()); }
  static Size markerSize() { return markerSizeOf(items().front().script, type()); }
  static std::string listName() {
    return fmt::format("{} on the {}",
                       std::get<ListOf>(GetParam()) == ListOf::kana ? "kana" : "numbers",
                       type() == Platform1024x768 ? "pad" : "phones");
  }
  /// The entry of the table for the item on this list, if any.
  template <class Named, class Also = bool (*)(const Named&)>
  static const Named* find(
      const std::vector<Named>& table, Item item, Also also = [](const Named&) { return true; }) {
    const auto found = std::ranges::find_if(table, [&](const Named& entry) {
      return entry.item == nameOf(item) &&
             (entry.list == Platform1024x768) == (type() == Platform1024x768) && also(entry);
    });
    return found == table.end() ? nullptr : &*found;
  }
};

/// An item whose own shape keeps it below its list's goal, held to the most it can have.
struct BelowTheGoal {
  std::string_view item;
  PlatformType list;  ///< any phone type stands for all three
  float praise = 0;
  float refusal = 0;
};

// ロ on the pad: its last stroke ends under the end of the second, so the last marker can't stand
// at its end; it must be passed before the stretch that may go unjudged there, and yet stand so
// far beyond the stroke's middle that a try stopped there can't reach it.
// む on the phones: the dot is 161 long and ends in a sharp hook, which the smoothing cuts into by
// up to 7. Its second marker stands between the middle and the unjudged end, and serving the right
// tries from the goal leaves it 16.5 clear of a try stopped half way.
const std::vector<BelowTheGoal> kBelowTheGoal{
    {"ロ", Platform1024x768, 22.4f, 16.5f},
    {"む", Platform1136x640, 17.1f, 16.4f},
};

TEST_P(MarkerLists, HoldEveryItemToItsGoal) {
  const float goal = toleranceGoal(markerSize());
  std::vector<std::pair<Tolerance, std::string>> figures;
  int reaching = 0;
  for (const Item item : items()) {
    const Letter letter = letterOf(item, type());
    EXPECT_EQ(letter.markers.size(), std::reduce(letter.counts.begin(), letter.counts.end()))
        << nameOf(item);
    const BelowTheGoal* below = find(kBelowTheGoal, item);
    EXPECT_GE(letter.tolerance.praise, below ? below->praise : goal) << nameOf(item);
    EXPECT_GE(letter.tolerance.refusal, below ? below->refusal : goal) << nameOf(item);
    reaching += std::min(letter.tolerance.praise, letter.tolerance.refusal) >= goal;
    figures.emplace_back(letter.tolerance, nameOf(item));
  }
  std::ranges::sort(figures, {}, [](const auto& figure) {
    return std::min(figure.first.praise, figure.first.refusal);
  });
  std::string worst;
  for (std::size_t i = 0; i < std::min<std::size_t>(10, figures.size()); ++i) {
    const auto& [tolerance, name] = figures[i];
    worst += fmt::format("{}{} {:.1f}/{:.1f}", i > 0 ? ", " : "", name, tolerance.praise,
                         tolerance.refusal);
  }
  fmt::print("{}: {} of {} reach the goal of {:.1f}; the ten worst, praise/refusal: {}\n",
             listName(), reaching, figures.size(), goal, worst);
}

/// A stroke that spans more than a box and twice the goal but carries one marker, with why.
struct LongWithOne {
  std::string_view item;
  PlatformType list;
  std::size_t stroke = 0;  ///< counted from 1
};

const std::vector<LongWithOne> kLongWithOne{{"タ", Platform1136x640, 3}};

TEST_P(MarkerLists, PutTwoMarkersOnEveryLongStroke) {
  const Size box = markerSize();
  const float goal = toleranceGoal(box);
  std::string single;
  for (const Item item : items()) {
    const Strokes strokes = shownStrokes(strokeSet, item, type()).strokes;
    const std::vector<int> counts = markerCountsOf(item, type(), strokes);
    ASSERT_EQ(counts.size(), strokes.size()) << nameOf(item);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      const Rect span = boundsOf({strokes[i]});
      const bool isLong = span.width > box.width + 2 * goal || span.height > box.height + 2 * goal;
      const bool named =
          find(kLongWithOne, item, [&](const LongWithOne& entry) { return entry.stroke == i + 1; });
      EXPECT_GE(counts[i], isLong && !named ? 2 : 1) << nameOf(item) << "/" << i + 1;
      if (counts[i] == 1) single += fmt::format(" {}/{}{}", nameOf(item), i + 1, isLong ? "!" : "");
    }
  }
  fmt::print("{}, strokes with one marker (! a long one):{}\n", listName(), single);
}

INSTANTIATE_TEST_SUITE_P(Each, MarkerLists,
                         testing::Combine(testing::Values(ListOf::kana, ListOf::numbers),
                                          testing::ValuesIn(kListTypes)),
                         [](const auto& param) {
                           return fmt::format(
                               "{}OnThe{}",
                               std::get<ListOf>(param.param) == ListOf::kana ? "kana" : "numbers",
                               nameOf(std::get<PlatformType>(param.param)));
                         });

// The simulation can fail: a box moved by its item's tolerance lets it find a try that the markers
// misjudge, for a move or more of each item. Whatever it finds, the tolerance of the moved markers
// owns to.
TEST(MarkerTolerance, ShowsABoxMovedThatFar) {
  if (kSanitized) GTEST_SKIP() << "the simulation wants the release build";
  constexpr float kShare = 0.95f;
  for (const auto& [name, type] : {std::pair{"か", Platform1024x768},
                                   {"ロ", Platform1024x768},
                                   {"14", Platform1024x768},
                                   {"い", Platform1136x640},
                                   {"ク", Platform1136x640}}) {
    const Letter letter = letterOf(itemNamed(name), type);
    const Tolerance& before = letter.tolerance;
    const float moveBy = std::min(before.praise, before.refusal);
    int caught = 0;
    for (std::size_t marker = 0; marker < letter.markers.size(); ++marker) {
      for (const Vec2 direction : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        Letter moved = letter;
        moved.markers[marker].x += direction.x * moveBy;
        moved.markers[marker].y += direction.y * moveBy;
        Hand hand(marker);
        const std::optional<Misjudged> wrong = misjudgedTry(moved, hand, 600, 60);
        if (!wrong) continue;
        const Tolerance after = toleranceOf(moved.strokes, moved.counts, moved.markers);
        const std::string what = fmt::format("box {} moved by ({:.1f}, {:.1f})", marker + 1,
                                             direction.x * moveBy, direction.y * moveBy);
        EXPECT_LT(wrong->right ? after.praise : after.refusal,
                  kShare * (wrong->right ? before.praise : before.refusal))
            << name << " on type " << static_cast<int>(type) << ", " << what << ": " << wrong->what;
        ++caught;
      }
    }
    EXPECT_GT(caught, 0) << name << " on type " << static_cast<int>(type);
    fmt::print("{} on type {}: {} of {} moves of a box by {:.1f} caught\n", name,
               static_cast<int>(type), caught, 4 * letter.markers.size(), moveBy);
  }
}

/// The lists' own boxes, on all four platform types.
TEST(MarkerPlaces, LieOnTheGuideOfEveryPlatformType) {
  for (const PlatformType type : kPlatformTypes) {
    for (const Script script : kScripts) {
      for (const Item item : itemsOf(script)) {
        SCOPED_TRACE(fmt::format("{} on type {}", nameOf(item), static_cast<int>(type)));
        const Strokes strokes = shownStrokes(strokeSet, item, type).strokes;
        for (const Rect& marker : builtMarkers(item, type)) {
          EXPECT_TRUE(std::ranges::any_of(strokes, [&](const Polyline& stroke) {
            return std::ranges::any_of(Child::fine(stroke),
                                       [&](Vec2 point) { return marker.contains(point); });
          }));
        }
      }
    }
  }
}

TEST(MarkerPlaces, PraiseTheGuidesOwnFormOnEveryPlatformType) {
  Child child(0);
  for (const PlatformType type : kPlatformTypes) {
    for (const Script script : kScripts) {
      for (const Item item : itemsOf(script)) {
        const Strokes strokes = shownStrokes(strokeSet, item, type).strokes;
        const std::vector<Rect> markers = builtMarkers(item, type);
        int praised = 0;
        for (int i = 0; i < 20; ++i)
          praised +=
              isPraised(child.write(strokes, rightWay(strokes.size())), markers, releaseOf(i));
        EXPECT_EQ(praised, 20) << nameOf(item) << " on type " << static_cast<int>(type);
      }
    }
  }
}

TEST(MarkerPlaces, PraiseNoMistakeInTheGuidesOwnFormOnEveryPlatformType) {
  Child child(0);
  for (const PlatformType type : kPlatformTypes) {
    for (const Script script : kScripts) {
      for (const Item item : itemsOf(script)) {
        const Strokes strokes = shownStrokes(strokeSet, item, type).strokes;
        const std::vector<Rect> markers = builtMarkers(item, type);
        for (const auto& [mistake, way] : mistakes(markerCountsOf(item, type, strokes))) {
          int praised = 0;
          for (int i = 0; i < 12; ++i)
            praised += isPraised(child.write(strokes, way), markers, releaseOf(i));
          EXPECT_EQ(praised, 0) << nameOf(item) << ", " << mistake << ", on type "
                                << static_cast<int>(type);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tovalune::builder
