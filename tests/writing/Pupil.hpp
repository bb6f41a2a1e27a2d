#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "assets/builder/markers/ShownStrokes.hpp"
#include "engine/io/Assets.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/Harness.hpp"
#include "writing/canvas/StrokeCanvas.hpp"
#include "writing/rules/MarkerList.hpp"

namespace tovalune::test {

using writing::Item;
using writing::Script;

/// The harness, with a child who knows how kana and numbers are written.
class Pupil : public Harness {
 public:
  using Harness::Harness;

  /// The item's strokes where its guide shows them, as a finger's positions frame by frame.
  static builder::Strokes strokesOf(Item item) {
    static const builder::StrokeSet kStrokeSet(TOVALUNE_ASSET_SOURCES
                                               "/node_modules/@madcat/kanjivg/dist/main");
    builder::Strokes strokes = builder::shownStrokes(kStrokeSet, item, platformType()).strokes;
    for (auto& stroke : strokes) {
      stroke = builder::stretchOf(stroke, 0, builder::lengthOf(stroke), 14);
    }
    return strokes;
  }

  /// The boxes of the item's markers, in writing order.
  static std::vector<Rect> markersOf(Item item) {
    const std::optional<PropertyList> list =
        assets().propertyList(writing::markerListFile(item.script, platformType()));
    return writing::readMarkers(list.value(), item, platformType()).value();
  }

  /// The item whose guide is up.
  std::optional<Item> guided() const {
    const std::pair<Script, std::string> prefixes[] = {
        {Script::hiragana, "hira"}, {Script::katakana, "kata"}, {Script::numbers, ""}};
    for (const auto& [script, prefix] : prefixes) {
      for (const Sprite* guide : findAll(prefix + "[0-9][0-9]b.png")) {
        return Item{script, std::stoi(guide->name().substr(prefix.size()))};
      }
    }
    return std::nullopt;
  }

  /// From the splash or a menu to the item's chooser.
  void enterChooser(Script script) {
    enter(script == Script::numbers ? SceneWrite123 : SceneWriteGana);
    if (script == Script::katakana) tap("btnhira.png");
    takeEvents();
  }

  /// Taps its tile, and waits until it has opened.
  void pick(Item item) {
    constexpr writing::ByScript<std::string_view> kTile{"h", "k", "baln"};
    tap(fmt::format("{}{:02}", kTile.of(item.script), item.number));
    wait(0.8);
  }

  /// Taps the picture word or counts the animals, and waits until the guide is all there.
  void getToGuide() {
    if (shows("hc*")) tap("p[0-9][0-9].png");
    for (const Sprite* animal : findAll("anim*b.png")) {
      tap(animal->screenBox().centre());
      wait(0.1);
    }
    if (!waitUntil([this] { return guided().has_value(); })) throw std::runtime_error("no guide");
    wait(0.5);
  }

  /// All the way from the splash to the item's guide; forgets what was heard.
  void open(Item item) {
    enterChooser(item.script);
    pick(item);
    getToGuide();
    takeEvents();
  }

  void write(const builder::Strokes& strokes) {
    for (const auto& stroke : strokes) drag(stroke);
  }
  void write(Item item) { write(strokesOf(item)); }

  /// The dot that glows, in the tracing scene.
  std::optional<Vec2> targetDot() const {
    if (!shows("t0?f.png")) return std::nullopt;
    return centreOf("t0?f.png");
  }

  static writing::StrokeCanvas& canvas() {
    for (const auto& child : director().scene()->children()) {
      if (auto* found = dynamic_cast<writing::StrokeCanvas*>(child.get())) return *found;
    }
    throw std::runtime_error("this scene has no canvas");
  }

  static Color paintAt(Vec2 point) {
    const int row = kDesignArea.get().height - static_cast<int>(point.y);
    return canvas().canvas().read({static_cast<int>(point.x), row, 1, 1}).at(0, 0);
  }

  static bool canvasIsBlank() {
    const Image paint = canvas().canvas().read();
    return paint == Image(paint.width(), paint.height());
  }

  /// The effects since they were last taken, each with its time since `start`: "2.4 h01.mp3".
  std::vector<std::string> heardSince(double start) {
    std::vector<std::string> heard;
    for (const Event& event : takeEvents()) {
      if (event.kind != Event::Kind::effect) continue;
      heard.push_back(fmt::format("{:.1f} {}", event.time - start, event.name));
    }
    return heard;
  }

  /// What is heard during the next seconds, and was since the events were last taken.
  std::vector<std::string> listen(double seconds) {
    const double start = time();
    wait(seconds);
    return heardSince(start);
  }
};

}  // namespace tovalune::test
