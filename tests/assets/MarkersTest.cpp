#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>

#include "app/shared/Smoothing.hpp"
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

/// Writes as a child does. Her wobble is of another make than the one that the search knows.
class Child {
 public:
  explicit Child(float wobble) : wobble_(wobble) {}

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
  SeededRandom random_{2024};
};

std::map<std::string, Strokes> mistakesIn(const Strokes& right) {
  std::map<std::string, Strokes> mistakes;
  const auto add = [&](const std::string& name) -> Strokes& { return mistakes[name] = right; };
  for (std::size_t i = 0; i < right.size(); ++i) {
    std::ranges::reverse(add(fmt::format("stroke {} reversed", i + 1))[i]);
    std::erase(add(fmt::format("stroke {} left out", i + 1)), right[i]);
    for (std::size_t j = 0; j < i; ++j) {
      Strokes& swapped = add(fmt::format("strokes {} and {} swapped", j + 1, i + 1));
      std::swap(swapped[i], swapped[j]);
    }
  }
  add("stopped half way").back().resize(right.back().size() / 2 + 1);
  return mistakes;
}

// The sanitizers are there for the code, and the release build for the figures.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
constexpr int kRightTries = 1500;
constexpr int kWrongTries = kSanitized ? 1 : 200;

class Markers : public testing::TestWithParam<std::tuple<Script, PlatformType>> {
 protected:
  static Strokes strokesOf(Item item) {
    Strokes strokes = shownStrokes(strokeSet, item, type());
    std::ranges::transform(strokes, strokes.begin(), Child::fine);
    return strokes;
  }
  static std::vector<Item> items() { return itemsOf(std::get<Script>(GetParam())); }
  static PlatformType type() { return std::get<PlatformType>(GetParam()); }
};

TEST_P(Markers, LetUnsteadyWritingThrough) {
  if (kSanitized) GTEST_SKIP() << "the rates are measured in the release build";
  for (const auto& [wobble, leastPercent] : {std::pair{0, 100}, {20, 99}, {24, 95}}) {
    Child child(wobble);
    const int tries = wobble == 0 ? kRightTries / 20 : kRightTries;
    std::map<double, std::string> rates;
    for (const Item item : items()) {
      const Strokes strokes = strokesOf(item);
      const std::vector<Rect> markers = builtMarkers(item, type());
      int praised = 0;
      for (int i = 0; i < tries; ++i) praised += child.isPraised(strokes, markers);
      const double percent = 100.0 * praised / tries;
      EXPECT_GE(percent, leastPercent) << nameOf(item) << " with a wobble of " << wobble;
      rates[percent] = nameOf(item);
    }
    const auto& [percent, name] = *rates.begin();
    fmt::print("wobble {}: the worst is {} with {:.1f}%\n", wobble, name, percent);
  }
}

TEST_P(Markers, PraiseNoMistake) {
  for (const float wobble : {0.0f, 12.0f, 24.0f}) {
    Child child(wobble);
    for (const Item item : items()) {
      const std::vector<Rect> markers = builtMarkers(item, type());
      for (const auto& [mistake, strokes] : mistakesIn(strokesOf(item))) {
        int praised = 0;
        for (int i = 0; i < kWrongTries; ++i) praised += child.isPraised(strokes, markers);
        EXPECT_EQ(praised, 0) << nameOf(item) << ", " << mistake << ", wobble " << wobble;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PadAndPhone, Markers,
                         testing::Combine(testing::ValuesIn(kScripts),
                                          testing::Values(Platform1024x768, Platform1136x640)));

TEST(MarkerPlaces, LieOnTheGuideOfEveryPlatformType) {
  for (const PlatformType type : kPlatformTypes) {
    for (const Script script : kScripts) {
      for (const Item item : itemsOf(script)) {
        SCOPED_TRACE(fmt::format("{} on type {}", nameOf(item), static_cast<int>(type)));
        const Strokes strokes = shownStrokes(strokeSet, item, type);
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

}  // namespace
}  // namespace tovalune::builder
