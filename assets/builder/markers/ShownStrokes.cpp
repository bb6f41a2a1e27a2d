/*
 * Lists what a script has to write, and finds the strokes of an item's guide as its scene places
 * them. The guide is chosen by script, then scaled, turned upside down and moved to its spot.
 */
#include "assets/builder/markers/ShownStrokes.hpp"

#include "assets/builder/guides/Guide.hpp"
#include "writing/rules/WritingLayout.hpp"

namespace tovalune::builder {

using writing::Item;
using writing::Script;

namespace {

Guide guideOf(const StrokeSet& strokeSet, Item item) {
  if (item.script == Script::numbers) return numberGuide(strokeSet, item.number);
  const Kana& letter = kana(item.number);
  return kanaGuide(strokeSet, item.script == Script::hiragana ? letter.hiragana : letter.katakana);
}

}  // namespace

std::vector<Item> itemsOf(Script script) {
  // Numbers count from 0 and kana from 1.
  std::vector<Item> items{{script, script == Script::numbers ? 0 : 1}};
  while (!items.back().isLast()) items.push_back({script, items.back().number + 1});
  return items;
}

ShownStrokes shownStrokes(const StrokeSet& strokeSet, Item item, PlatformType type) {
  const Guide guide = guideOf(strokeSet, item);
  const writing::Spot spot = writing::guideSpot(item, type);
  // The spot gives the guide's middle, while the drawing counts from its top left corner with y
  // downwards. With a guide 100 high and a scale of 2, y 0 lands 100 above the spot and y 100
  // lands 100 below it.
  const Vec2 topLeft = spot.position + Vec2{-guide.width / 2.0f, guide.height / 2.0f} * spot.scale;
  return {transformed(guide.strokes, {{spot.scale, 0}, {0, -spot.scale}, topLeft}),
          guide.unit * spot.scale};
}

}  // namespace tovalune::builder
