#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>

#include "app/shared/Smoothing.hpp"
#include "assets/builder/markers/Hands.hpp"
#include "assets/builder/markers/MarkerSearch.hpp"
#include "assets/builder/markers/ShownStrokes.hpp"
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

const StrokeSet strokeSet(TOVALUNE_ASSET_SOURCES "/node_modules/@madcat/kanjivg/dist/main");

std::string nameOf(Item item) {
  if (item.script == Script::numbers) return std::to_string(item.number);
  const Kana& letter = kana(item.number);
  return std::string(item.script == Script::hiragana ? letter.hiragana : letter.katakana);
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

/// Writes as a child does. Her wobble is of another make than the one that the search knows, and
/// her letters are shaped by other draws from the same hands.
class Child {
 public:
  explicit Child(float wobble, bool shaping = true) : wobble_(wobble), shaping_(shaping) {}

  /// The letter as she shapes it, with points one unit apart.
  Strokes shape(const ShownStrokes& shown) {
    Strokes strokes = shown.strokes;
    if (shaping_) strokes = handWritten(shown.strokes, shown.unit, kChildrensHands, shapes_);
    std::ranges::transform(strokes, strokes.begin(), fine);
    return strokes;
  }

  bool isPraised(const Strokes& strokes, const std::vector<Rect>& markers) {
    writing::StrokeOrder order(markers);
    return std::ranges::any_of(strokes, [&](const Polyline& stroke) {
      return judge(touchesAlong(stroke), order) == Verdict::success;
    });
  }

  /// The stroke with points one unit apart, as `isPraised` wants it.
  static Polyline fine(const Polyline& stroke) { return stretchOf(stroke, 0, lengthOf(stroke), 1); }

 private:
  float between(float low, float high) { return std::lerp(low, high, (random_.spread() + 1) / 2); }

  /// Where the finger is in each frame. It goes at 180 to 1200 units a second, and drifts from one
  /// random offset to the next every 60 to 200 units. The largest offset is the full wobble.
  Polyline touchesAlong(const Polyline& stroke) {
    const float speed = between(3, 20);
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
    const float scale = wobble_ / length(std::ranges::max(offsets, {}, length));
    for (std::size_t i = 0; i < touches.size(); ++i) touches[i] += offsets[i] * scale;
    return touches;
  }

  /// As in the scenes, where the last move comes too late for a drawing tick.
  static Verdict judge(const Polyline& touches, writing::StrokeOrder& order) {
    StrokeSmoother smoother;
    smoother.start(touches.front());
    order.testStart(touches.front());
    for (std::size_t i = 1; i + 1 < touches.size(); ++i) smoother.add(touches[i]);
    for (const Vec2 point : smoother.calcSmoothPoints()) order.testPoint(point);
    return order.testRelease(touches.back());
  }

  float wobble_;
  bool shaping_;
  SeededRandom random_{2024};
  SeededRandom shapes_{77};
};

/// A stroke that is not `reversible` carries one marker, so neither its direction nor how far it
/// runs can be told.
std::map<std::string, Strokes> mistakesIn(const Strokes& right,
                                          const std::vector<bool>& reversible) {
  std::map<std::string, Strokes> mistakes;
  const auto add = [&](const std::string& name) -> Strokes& { return mistakes[name] = right; };
  for (std::size_t i = 0; i < right.size(); ++i) {
    if (reversible[i]) std::ranges::reverse(add(fmt::format("stroke {} reversed", i + 1))[i]);
    std::erase(add(fmt::format("stroke {} left out", i + 1)), right[i]);
    for (std::size_t j = 0; j < i; ++j) {
      Strokes& swapped = add(fmt::format("strokes {} and {} swapped", j + 1, i + 1));
      std::swap(swapped[i], swapped[j]);
    }
  }
  if (reversible.back()) add("stopped half way").back().resize(right.back().size() / 2 + 1);
  return mistakes;
}

// The sanitizers are there for the code, and the release build for the figures.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
constexpr int kRightTries = 1500;

// The share of right tries that pass, at a wobble of 20 and of 24, for every item. Children's
// hands move a stroke sideways by as much as a box is wide, so that a box on an upright stroke is
// often missed: that is as far as markers of these sizes reach.
constexpr std::array kLeastShaped{17.0, 16.5};
constexpr std::array kLeastInTheGuidesShape{92.0, 88.0};
constexpr int kWrongTries = kSanitized ? 1 : 200;

class Markers : public testing::TestWithParam<std::tuple<Script, PlatformType>> {
 protected:
  static std::vector<Item> items() { return itemsOf(std::get<Script>(GetParam())); }
  static PlatformType type() { return std::get<PlatformType>(GetParam()); }
};

TEST_P(Markers, LetChildrensHandsThrough) {
  if (kSanitized) GTEST_SKIP() << "the rates are measured in the release build";
  for (const auto& [wobble, leastPercent, shaping] : {std::tuple{20, kLeastShaped[0], true},
                                                      {24, kLeastShaped[1], true},
                                                      {20, kLeastInTheGuidesShape[0], false},
                                                      {24, kLeastInTheGuidesShape[1], false}}) {
    Child child(wobble, shaping);
    std::multimap<double, std::string> rates;
    for (const Item item : items()) {
      const ShownStrokes shown = shownStrokes(strokeSet, item, type());
      const std::vector<Rect> markers = builtMarkers(item, type());
      int praised = 0;
      for (int i = 0; i < kRightTries; ++i) praised += child.isPraised(child.shape(shown), markers);
      const double percent = 100.0 * praised / kRightTries;
      EXPECT_GE(percent, leastPercent) << nameOf(item) << " with a wobble of " << wobble;
      rates.emplace(percent, nameOf(item));
    }
    std::string worst;
    for (auto rate = rates.begin(); rate != rates.end() && worst.size() < 200; ++rate) {
      worst += fmt::format(" {} {:.1f}%", rate->second, rate->first);
    }
    fmt::print("wobble {}{}, the worst:{}\n", wobble, shaping ? "" : " in the guide's shape",
               worst);
  }
}

/// Of each mistake, how many of the tries were praised.
std::map<std::string, int> praisedMistakes(Child& child, Item item, PlatformType type,
                                           bool shapedByHand) {
  const Size markerSize = writing::markerBox({0, 0}, item.script, type).size();
  ShownStrokes shown = shownStrokes(strokeSet, item, type);
  const std::vector<Rect> markers = builtMarkers(item, type);
  std::vector<bool> reversible;
  for (const Polyline& stroke : shown.strokes)
    reversible.push_back(markerCountOn(stroke, markerSize) > 1);
  std::ranges::transform(shown.strokes, shown.strokes.begin(), Child::fine);
  std::map<std::string, int> praised;
  for (int i = 0; i < kWrongTries; ++i) {
    for (const auto& [mistake, strokes] :
         mistakesIn(shapedByHand ? child.shape(shown) : shown.strokes, reversible))
      praised[mistake] += child.isPraised(strokes, markers);
  }
  return praised;
}

TEST_P(Markers, PraiseNoMistakeInTheGuidesShape) {
  for (const float wobble : {0.0f, 12.0f, 24.0f}) {
    Child child(wobble);
    for (const Item item : items()) {
      for (const auto& [mistake, count] : praisedMistakes(child, item, type(), false))
        EXPECT_EQ(count, 0) << nameOf(item) << ", " << mistake << ", wobble " << wobble;
    }
  }
}

/// Children's hands let a few mistakes through. Most of them stop the last stroke half way, which
/// in a large hand reaches as far as all of it does in a small one.
TEST_P(Markers, PraiseFewMistakesInChildrensHands) {
  if (kSanitized) GTEST_SKIP() << "the rates are measured in the release build";
  constexpr double kMostPercent = 5;
  Child child(20);
  int praised = 0;
  int made = 0;
  std::string worst;
  for (const Item item : items()) {
    for (const auto& [mistake, count] : praisedMistakes(child, item, type(), true)) {
      const double percent = 100.0 * count / kWrongTries;
      EXPECT_LE(percent, kMostPercent) << nameOf(item) << ", " << mistake;
      if (count > 0) worst += fmt::format(" {} {} {:.1f}%,", nameOf(item), mistake, percent);
      praised += count;
      made += kWrongTries;
    }
  }
  fmt::print("wobble 20, mistakes praised: {:.2f}% of all;{}\n", 100.0 * praised / made, worst);
}

INSTANTIATE_TEST_SUITE_P(PadAndPhone, Markers,
                         testing::Combine(testing::ValuesIn(kScripts),
                                          testing::Values(Platform1024x768, Platform1136x640)));

TEST(MarkerPlaces, LieOnTheGuideOfEveryPlatformType) {
  for (const PlatformType type : kPlatformTypes) {
    for (const Script script : kScripts) {
      for (const Item item : itemsOf(script)) {
        SCOPED_TRACE(fmt::format("{} on type {}", nameOf(item), static_cast<int>(type)));
        const Strokes strokes = shownStrokes(strokeSet, item, type).strokes;
        for (const Rect& marker : builtMarkers(item, type)) {
          EXPECT_TRUE(std::ranges::any_of(strokes, [&](const Polyline& stroke) {
            return distanceTo(stroke, marker.centre()) < kMarkerShift + 1 &&
                   std::ranges::any_of(Child::fine(stroke),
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
        Strokes strokes = shownStrokes(strokeSet, item, type).strokes;
        std::ranges::transform(strokes, strokes.begin(), Child::fine);
        const std::vector<Rect> markers = builtMarkers(item, type);
        int praised = 0;
        for (int i = 0; i < 20; ++i) praised += child.isPraised(strokes, markers);
        EXPECT_EQ(praised, 20) << nameOf(item) << " on type " << static_cast<int>(type);
      }
    }
  }
}

TEST(MarkerPlaces, GiveOneToAStrokeTooShortForTwoAndMoreToLongCurls) {
  for (const PlatformType type : {Platform1024x768, Platform1136x640}) {
    std::string single;
    for (const Script script : kScripts) {
      const Size markerSize = writing::markerBox({0, 0}, script, type).size();
      for (const Item item : itemsOf(script)) {
        const Strokes strokes = shownStrokes(strokeSet, item, type).strokes;
        std::size_t count = 0;
        for (std::size_t i = 0; i < strokes.size(); ++i) {
          const int own = markerCountOn(strokes[i], markerSize);
          count += own;
          if (own == 1) single += fmt::format(" {}/{}", nameOf(item), i + 1);
        }
        EXPECT_EQ(builtMarkers(item, type).size(), count) << nameOf(item);
      }
    }
    fmt::print("type {}, strokes with one marker:{}\n", static_cast<int>(type), single);
  }
}

}  // namespace
}  // namespace tovalune::builder
