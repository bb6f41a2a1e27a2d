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
/// in six. They are smoothed only when the finger lifts, with the rest of the curve, which is the
/// same however the ticks fall; judging the tries in each of these ways in turn shows a finish that
/// loses or repeats a touch.
enum class Release { afterATick, late, twoLate };

/// One touch of the finger from down to up, judged as the scenes judge it: the moves are smoothed
/// at the drawing tick, and at the lift the curve is finished up to the release, which is then
/// tested itself.
Verdict judge(const Polyline& touches, writing::StrokeOrder& order, Release release) {
  StrokeSmoother smoother;
  smoother.start(touches.front());
  order.testStart(touches.front());
  const std::size_t late = std::min(static_cast<std::size_t>(release), touches.size() - 1);
  const std::size_t afterTheTick = touches.size() - late;
  for (std::size_t i = 1; i < afterTheTick; ++i) smoother.add(touches[i]);
  for (const Vec2 point : smoother.calcSmoothPoints()) order.testPoint(point);
  for (std::size_t i = afterTheTick; i + 1 < touches.size(); ++i) smoother.add(touches[i]);
  for (const Vec2 point : smoother.finish(touches.back())) order.testPoint(point);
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

/// How far a right try may leave the ends of its strokes unwritten, or run on past them.
enum class Extent {
  whole,      ///< not at all
  room,       ///< each stroke begun up to its `endRoom` late and ended up to as much early
  runningOn,  ///< each also begun up to as much before its start and ended as far past its end
};

std::string_view nameOf(Extent ends) {
  switch (ends) {
    case Extent::whole: return "whole";
    case Extent::room: return "with room at the ends";
    case Extent::runningOn: return "running on";
  }
  return "";
}

/// The line along which a try with such ends is written, and how far along it the line's own
/// start lies.
std::pair<Polyline, float> pathOf(const Polyline& line, Extent ends) {
  if (ends != Extent::runningOn) return {line, 0};
  const float room = endRoom(lengthOf(line));
  return {runOn(line, room), room};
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
/// point of its stroke's middle line, and those points follow the stroke from where the try begins
/// it to where it ends it without going back, at most `kFastestStep` apart. Within that the hand
/// changes the letter's proportions, moves, turns and resizes each stroke, and sways, all at random
/// and together; and it goes as far from the guide as it may, at one touch of every stroke or at
/// all of them. It begins and ends each stroke anywhere that `Extent` allows, and often at the
/// farthest, or at the stroke's own ends.
class Hand {
 public:
  struct Gesture {
    Polyline touches;
    /// How far along its line each touch's point of the guide is; below 0 or past the line's
    /// length where the try runs on.
    std::vector<float> along;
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
  /// or cut short, for a mistake. It begins and ends where `ends` allows.
  Gesture write(std::size_t index, const Polyline& line, float reach, Extent ends = Extent::whole) {
    const auto [path, start] = pathOf(line, ends);
    const Walk walk(path);
    // How far in from the ends of the path the try may begin and end. Running on, the path is
    // longer by the room at each end, so the stroke's own ends lie half way.
    const float room = ends == Extent::whole ? 0 : endRoom(lengthOf(line));
    const std::vector<float> marks =
        ends == Extent::runningOn ? std::vector{0.0f, room, 2 * room} : std::vector{0.0f, room};
    const auto [late, early] = inFromTheEnds(marks);
    Gesture gesture{{}, touchesAlong(late, walk.length() - early)};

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
    for (float& along : gesture.along) along -= start;
    return gesture;
  }

  std::vector<Polyline> write(const Strokes& strokes, const Way& way, float reach,
                              Extent ends = Extent::whole) {
    std::vector<Polyline> touches;
    for (const Move move : way)
      touches.push_back(write(move.stroke, lineOf(strokes, move), reach, ends).touches);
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

  /// How far in from the ends of its path a try begins and ends: at one of `marks`, or anywhere up
  /// to the farthest of them. Half the time both ends go alike, so that a try often writes least at
  /// both, or the whole stroke.
  std::pair<float, float> inFromTheEnds(const std::vector<float>& marks) {
    const auto kinds = static_cast<int>(marks.size()) + 1;
    const auto at = [&](int kind) {
      const auto mark = static_cast<std::size_t>(kind);
      return mark < marks.size() ? marks[mark] : between(0, std::ranges::max(marks));
    };
    if (random_.below(2) == 0) {
      const float both = at(random_.below(kinds));
      return {both, both};
    }
    const float late = at(random_.below(kinds));
    return {late, at(random_.below(kinds))};
  }

  /// How far along its path each touch's point of the guide lies, from `from` to `to`. Half the
  /// time the finger goes at its fastest, and then half the time it ends on a whole step, so that
  /// its last touches too are as far apart as they may be. Otherwise it goes at a steady pace, or
  /// an uneven one that lingers now and then.
  std::vector<float> touchesAlong(float from, float to) {
    const int pace = random_.below(4);
    const float steady = between(1, kFastestStep);
    const auto step = [&] {
      if (pace < 2) return kFastestStep;
      if (pace == 2) return steady;
      return random_.below(4) == 0 ? 0 : between(0, kFastestStep);
    };
    const float length = to - from;
    const float first = pace == 0 ? std::fmod(length, kFastestStep) : between(0, step());
    // On whole steps the last touch before the end may come a rounding error short of it.
    const float slack = pace == 0 ? kFastestStep / 100 : 0;
    std::vector<float> along{from};
    for (float at = first; at < length - slack; at += step()) {
      if (at > 0) along.push_back(from + at);
    }
    along.push_back(to);
    if (pace == 3) along.resize(along.size() + random_.below(4), to);
    return along;
  }

  SeededRandom random_;
  Vec2 letterMiddle_;
  Transform letter_;
  std::array<float, 3> weights_{};
  bool atTheBound_ = false;
  std::vector<Stroke> strokes_;
};

/// Writes as a child does in the guide's shape, with a sway of her own make. With room at the ends
/// she begins each stroke all of its room late and ends it as much early; running on, she begins
/// it that far before its start and ends it as far past its end.
class Child {
 public:
  explicit Child(float wobble) : wobble_(wobble) {}

  std::vector<Polyline> write(const Strokes& strokes, const Way& way, Extent ends = Extent::whole) {
    std::vector<Polyline> touches;
    for (const Move move : way) touches.push_back(touchesAlong(fine(lineOf(strokes, move), ends)));
    return touches;
  }

  /// The stroke with points one unit apart, as far as she writes it.
  static Polyline fine(const Polyline& stroke, Extent ends = Extent::whole) {
    const Polyline path = pathOf(stroke, ends).first;
    const float length = lengthOf(path);
    const float room = ends == Extent::room ? endRoom(length) : 0;
    return stretchOf(path, room, length - room, 1);
  }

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

/// The tries are released right after a drawing tick, or one or two touches later, in turn.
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

/// Which of an item's figures a try is held to.
enum class Figure { praise, praiseRunningOn, refusal };

float figureOf(const Tolerance& tolerance, Figure figure) {
  switch (figure) {
    case Figure::praise: return tolerance.praise;
    case Figure::praiseRunningOn: return tolerance.praiseRunningOn;
    case Figure::refusal: return tolerance.refusal;
  }
  return 0;
}

/// A try that the markers judge wrongly.
struct Misjudged {
  Figure figure = Figure::praise;  ///< that which the try was held to
  std::string what;
};

/// How many tries of each kind to make.
struct Tries {
  int right = 0;      ///< with room at the ends
  int runningOn = 0;  ///< right tries that run on
  int wrong = 0;      ///< of each mistake
};

/// Tries the letter with right tries that keep within 0.95 of its praise tolerance, and that run
/// on within 0.95 of that for running on, and with every mistake kept within 0.95 of its refusal
/// tolerance. Each mistake is made in the shape of a try of its own.
std::optional<Misjudged> misjudgedTry(const Letter& letter, Hand& hand, Tries tries) {
  constexpr float kShare = 0.95f;
  const auto within = [&](Figure figure) {
    return kShare * std::min(figureOf(letter.tolerance, figure), kFarthestReach);
  };
  const Way right = rightWay(letter.strokes.size());
  for (const auto& [figure, ends, count] :
       {std::tuple{Figure::praise, Extent::room, tries.right},
        {Figure::praiseRunningOn, Extent::runningOn, tries.runningOn}}) {
    const float reach = within(figure);
    // A figure of 0 or less promises nothing.
    for (int i = 0; reach > 0 && i < count; ++i) {
      hand.reshape(letter.strokes);
      if (!isPraised(hand.write(letter.strokes, right, reach, ends), letter.markers, releaseOf(i)))
        return Misjudged{figure, fmt::format("right try {} {} within {:.2f}, released {}, refused",
                                             i, nameOf(ends), reach, nameOf(releaseOf(i)))};
    }
  }
  const float refusedWithin = within(Figure::refusal);
  const std::map<std::string, Way> ways = mistakes(letter.counts);
  for (int i = 0; refusedWithin > 0 && i < tries.wrong; ++i) {
    hand.reshape(letter.strokes);
    for (const auto& [mistake, way] : ways) {
      if (isPraised(hand.write(letter.strokes, way, refusedWithin), letter.markers, releaseOf(i)))
        return Misjudged{Figure::refusal,
                         fmt::format("{}, try {} within {:.2f}, released {}, praised", mistake, i,
                                     refusedWithin, nameOf(releaseOf(i)))};
    }
  }
  return std::nullopt;
}

// Each try keeps within its reach of the path it follows, reaches it exactly, and begins and ends
// that path where its ends allow: whole, or up to the room late and early, or run on as far, with
// both the farthest and the whole stroke among them.
TEST(SimulatedHands, KeepWithinTheirReachAndGoAsFarAsItAllows) {
  constexpr float kReach = 10;
  constexpr float kRounding = 1e-3f;  // of the distances along a stroke
  const auto near = [](float a, float b) { return std::abs(a - b) <= kRounding; };
  const Strokes strokes = shownStrokes(strokeSet, itemNamed("あ"), Platform1024x768).strokes;
  for (const Extent ends : {Extent::whole, Extent::room, Extent::runningOn}) {
    SCOPED_TRACE(nameOf(ends));
    Hand hand(1);
    int gestures = 0;
    int allAtTheBound = 0;
    int fastest = 0;
    int least = 0;  // begun all the room late and ended as much early
    int whole = 0;
    int most = 0;  // run on by all the room at both ends
    for (int i = 0; i < 100; ++i) {
      hand.reshape(strokes);
      for (std::size_t index = 0; index < strokes.size(); ++index) {
        const Polyline& line = strokes[index];
        const float length = lengthOf(line);
        const float room = ends == Extent::whole ? 0 : endRoom(length);
        const float before = ends == Extent::runningOn ? room : 0;
        const auto [touches, along] = hand.write(index, line, kReach, ends);
        const Polyline path = pathOf(line, ends).first;
        const Walk walk(path);
        ASSERT_EQ(touches.size(), along.size());
        ASSERT_GE(along.front(), -before - kRounding);
        ASSERT_LE(along.front(), room + kRounding);
        ASSERT_GE(along.back(), length - room - kRounding);
        ASSERT_LE(along.back(), length + before + kRounding);
        std::vector<float> reached;
        std::vector<float> steps;
        for (std::size_t k = 0; k < touches.size(); ++k) {
          reached.push_back(distance(touches[k], walk.at(along[k] + before)));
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
        least += near(along.front(), room) && near(along.back(), length - room);
        whole += near(along.front(), 0) && near(along.back(), length);
        most += near(along.front(), -before) && near(along.back(), length + before);
      }
    }
    EXPECT_GT(allAtTheBound, gestures / 4);
    EXPECT_GT(fastest, gestures / 5);
    EXPECT_GT(least, gestures / 10);
    EXPECT_GT(whole, gestures / 10);
    EXPECT_GT(most, gestures / 10);
    if (ends == Extent::whole) {
      EXPECT_EQ(whole, gestures);
    }
  }
}

/// Tries of a script on a list.
class Markers : public testing::TestWithParam<std::tuple<Script, PlatformType>> {
 protected:
  static std::vector<Item> items() { return itemsOf(std::get<Script>(GetParam())); }
  static PlatformType type() { return std::get<PlatformType>(GetParam()); }
};

TEST_P(Markers, JudgeEveryTryWithinTheirToleranceRightly) {
  const Tries tries = kSanitized ? Tries{2, 1, 1} : Tries{10000, 2000, 1000};
  for (const Item item : items()) {
    Hand hand(static_cast<std::uint64_t>(item.number));
    const std::optional<Misjudged> wrong = misjudgedTry(letterOf(item, type()), hand, tries);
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
  constexpr std::array kRates{Rate{"ロ", Platform1024x768, 100}};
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
// down misses them. Stopped half way, it touches the second box once it may run on to it. Begun 30
// late and ended 30 early, it still begins 78 short of the first box's far edge and ends 98 past
// the second's near edge, so the room at the ends changes nothing.
TEST(MarkerTolerance, OfAStrokeAcross) {
  const Strokes strokes{{{0, 0}, {300, 0}}};
  const std::vector<int> counts = markerCounts(strokes, kPadBox);
  ASSERT_EQ(counts, std::vector{2});
  const Tolerance tolerance = toleranceOf(
      strokes, counts, {Rect::around({80, 40}, kPadBox), Rect::around({200, 40}, kPadBox)});
  expectNear(tolerance.praise, 60 - 40);
  expectNear(tolerance.praiseRunningOn, 60 - 40);
  expectNear(tolerance.refusal, 200 - 28 - 300.0f / 2);
}

// Two short upright strokes, each a little off its box's middle: a try moved the other way by
// more than that misses its box, and the second stroke reaches the first's box sooner than the
// first reaches the second's, left out or swapped. Begun 30 late and ended 30 early, a try still
// runs from 105 above the foot of its box to 105 below its top, so the room changes nothing.
TEST(MarkerTolerance, OfTwoUprightStrokes) {
  const Strokes strokes{{{0, 150}, {0, 0}}, {{60, 150}, {60, 0}}};
  const std::vector<int> counts = markerCounts(strokes, kPadBox);
  ASSERT_EQ(counts, (std::vector{1, 1}));
  const Tolerance tolerance = toleranceOf(
      strokes, counts, {Rect::around({8, 75}, kPadBox), Rect::around({68, 75}, kPadBox)});
  expectNear(tolerance.praise, 28 - 8);
  expectNear(tolerance.praiseRunningOn, 28 - 8);
  expectNear(tolerance.refusal, 60 - (8 + 28));
}

// A stroke across, 300 long, which a right try may begin up to 30 late and end up to 30 early, at
// 30 and at 270. Every right try passes a box only within as much of the guide as a try begun at
// 30 begins short of the box's far edge, and one lifted at 270 ends past its near edge: a box that
// hangs off an end has no praise at all. Running on changes nothing, as the try that writes least
// is still the one that comes nearest to missing.
TEST(MarkerTolerance, LeavesRoomAtTheEndsOfAStroke) {
  const Strokes strokes{{{0, 0}, {300, 0}}};
  const std::vector<int> counts = markerCounts(strokes, kPadBox);
  ASSERT_EQ(counts, std::vector{2});
  constexpr float kHalf = kPadBox.width / 2;
  struct Case {
    std::string_view what;
    float first;  ///< the boxes' middles along the stroke
    float second;
    float praise;
  };
  constexpr std::array kCases{
      Case{"the last box off the end", 80, 310, 270 - (310 - kHalf)},
      Case{"the last box on the body", 80, 260, 270 - (260 - kHalf)},
      Case{"the first box off the start", -5, 200, (-5 + kHalf) - 30},
      Case{"the first box on the body", 45, 200, (45 + kHalf) - 30},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Tolerance tolerance =
        toleranceOf(strokes, counts,
                    {Rect::around({c.first, 0}, kPadBox), Rect::around({c.second, 0}, kPadBox)});
    expectNear(tolerance.praise, c.praise);
    expectNear(tolerance.praiseRunningOn, c.praise);
  }
}

// Three strokes across, 100 long, so with 25 of room at each end: the third 50 on from the first in
// line with it, and the second far above. Each box stands on its stroke's middle, so a try begun 25
// late begins 53 short of its far edge, and one ended 25 early ends 53 past its near edge. Run on,
// the first stroke ends 47 short of the third's box, which it then touches before the second's.
TEST(MarkerTolerance, OfAStrokeThatMayRunOnToALaterBox) {
  const Strokes strokes{{{0, 0}, {100, 0}}, {{0, 200}, {100, 200}}, {{150, 0}, {250, 0}}};
  const std::vector<int> counts = markerCounts(strokes, kPadBox);
  ASSERT_EQ(counts, (std::vector{1, 1, 1}));
  const Tolerance tolerance =
      toleranceOf(strokes, counts,
                  {Rect::around({50, 0}, kPadBox), Rect::around({50, 200}, kPadBox),
                   Rect::around({200, 0}, kPadBox)});
  expectNear(tolerance.praise, (50 + 28) - 25);
  expectNear(tolerance.praiseRunningOn, (200 - 28) - (100 + 25));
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

// マ on the pad: its second stroke is 192 long and runs down at a slant, so its two boxes stand
// close. A right try may begin it 30 late and lift 30 early, and yet one that writes it backwards
// must touch the second box first. No placing of the two within 40 of theirs, 4 apart, refuses it
// farther from the guide.
// む on the phones: the dot is 161 long and ends in a sharp hook. A right try may lift at 131, and
// one stopped half way lifts at 80; the dot's second box must be entered by the first and never
// touched by the second. Serving the right tries first leaves it 13.4 clear of the one stopped half
// way; the best even share of the two, with both boxes anywhere within 30 of theirs, 3 apart, is
// 15.3 and 16.4.
const std::vector<BelowTheGoal> kBelowTheGoal{
    {"マ", Platform1024x768, 22.6f, 21.6f},
    {"む", Platform1136x640, 17.0f, 13.4f},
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
    // Every try with room at the ends may be made running on too.
    EXPECT_LE(letter.tolerance.praiseRunningOn, letter.tolerance.praise + 0.01f) << nameOf(item);
    reaching += std::min(letter.tolerance.praise, letter.tolerance.refusal) >= goal;
    figures.emplace_back(letter.tolerance, nameOf(item));
  }
  std::ranges::sort(figures, {}, [](const auto& figure) {
    return std::min(figure.first.praise, figure.first.refusal);
  });
  std::string worst;
  for (std::size_t i = 0; i < std::min<std::size_t>(10, figures.size()); ++i) {
    const auto& [tolerance, name] = figures[i];
    worst += fmt::format("{}{} {:.1f}/{:.1f}/{:.1f}", i > 0 ? ", " : "", name, tolerance.praise,
                         tolerance.praiseRunningOn, tolerance.refusal);
  }
  fmt::print(
      "{}: {} of {} reach the goal of {:.1f}; the ten worst, praise/running on/refusal: {}\n",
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
        const std::optional<Misjudged> wrong = misjudgedTry(moved, hand, {600, 120, 60});
        if (!wrong) continue;
        const Tolerance after = toleranceOf(moved.strokes, moved.counts, moved.markers);
        const std::string what = fmt::format("box {} moved by ({:.1f}, {:.1f})", marker + 1,
                                             direction.x * moveBy, direction.y * moveBy);
        EXPECT_LT(figureOf(after, wrong->figure), kShare * figureOf(before, wrong->figure))
            << name << " on type " << static_cast<int>(type) << ", " << what << ": " << wrong->what;
        ++caught;
      }
    }
    EXPECT_GT(caught, 0) << name << " on type " << static_cast<int>(type);
    fmt::print("{} on type {}: {} of {} moves of a box by {:.1f} caught\n", name,
               static_cast<int>(type), caught, 4 * letter.markers.size(), moveBy);
  }
}

/// The lists' own boxes, on all four platform types: each on its own stroke, where a try that
/// begins it all its room late and ends it as much early still passes, not off one of its ends.
TEST(MarkerPlaces, LieOnTheBodiesOfTheirStrokesOnEveryPlatformType) {
  for (const PlatformType type : kPlatformTypes) {
    for (const Script script : kScripts) {
      for (const Item item : itemsOf(script)) {
        const Strokes strokes = shownStrokes(strokeSet, item, type).strokes;
        const std::vector<Rect> markers = builtMarkers(item, type);
        std::size_t marker = 0;
        for (std::size_t stroke = 0; stroke < strokes.size(); ++stroke) {
          const Polyline body = Child::fine(strokes[stroke], Extent::room);
          for (int i = 0; i < markerCountsOf(item, type, strokes)[stroke]; ++i, ++marker) {
            EXPECT_TRUE(std::ranges::any_of(
                body, [&](Vec2 point) { return markers.at(marker).contains(point); }))
                << nameOf(item) << " on type " << static_cast<int>(type) << ", box " << marker + 1
                << " on stroke " << stroke + 1;
          }
        }
      }
    }
  }
}

/// Whether right tries that run on are sure to be praised near enough the guide at all. The
/// phones' figures are those of one of them.
bool mayRunOn(Item item, PlatformType type) {
  static std::map<std::pair<bool, std::string>, bool> known;
  const bool onPhones = type != Platform1024x768;
  const auto key = std::pair{onPhones, nameOf(item)};
  if (!known.contains(key)) {
    const PlatformType list = onPhones ? Platform1136x640 : Platform1024x768;
    known[key] = letterOf(item, list).tolerance.praiseRunningOn > 0;
  }
  return known[key];
}

/// The guide's own form, with each stroke written whole, begun all its room late and ended as much
/// early, or run on by all of it at both ends.
class GuidesOwnForm : public testing::TestWithParam<Extent> {};

// Every item on every platform type, at every release timing. Running on is left out where the
// item's figure for it is not above 0, for then even the guide may be refused; but the markers are
// meant to stand where running on passes, so that is rare.
TEST_P(GuidesOwnForm, IsPraisedOnEveryPlatformType) {
  if (kSanitized && GetParam() == Extent::runningOn)
    GTEST_SKIP() << "which items may run on is worked out in the release build";
  constexpr std::array kReleases{Release::afterATick, Release::late, Release::twoLate};
  constexpr int kTries = 21;
  Child child(0);
  int items = 0;
  int leftOut = 0;
  std::string firstLeftOut;
  for (const PlatformType type : kPlatformTypes) {
    for (const Script script : kScripts) {
      for (const Item item : itemsOf(script)) {
        const Strokes strokes = shownStrokes(strokeSet, item, type).strokes;
        const std::vector<Rect> markers = builtMarkers(item, type);
        ++items;
        if (GetParam() == Extent::runningOn && !mayRunOn(item, type)) {
          if (++leftOut <= 10)
            firstLeftOut += fmt::format(" {} on type {}", nameOf(item), static_cast<int>(type));
          continue;
        }
        int praised = 0;
        for (int i = 0; i < kTries; ++i) {
          praised += isPraised(child.write(strokes, rightWay(strokes.size()), GetParam()), markers,
                               kReleases[static_cast<std::size_t>(i) % kReleases.size()]);
        }
        EXPECT_EQ(praised, kTries) << nameOf(item) << " on type " << static_cast<int>(type);
      }
    }
  }
  if (GetParam() == Extent::runningOn) {
    EXPECT_LE(leftOut, items / 10);
    fmt::print("running on, {} of {} left out, the first:{}\n", leftOut, items, firstLeftOut);
  }
}

INSTANTIATE_TEST_SUITE_P(MarkerPlaces, GuidesOwnForm,
                         testing::Values(Extent::whole, Extent::room, Extent::runningOn),
                         [](const auto& param) -> std::string {
                           switch (param.param) {
                             case Extent::whole: return "Whole";
                             case Extent::room: return "BegunLateAndEndedEarly";
                             case Extent::runningOn: return "RunOnAtBothEnds";
                           }
                           return "";
                         });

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
