/*
 * Builds jobs that each write one property list of marker positions, for a platform type and a
 * group of scripts. Nothing is searched when the jobs are made: a job, once run, gathers its
 * items, finds their markers on all cores, and then writes them out in item order. Items and
 * centres are matched by index alone, so both must keep the same order.
 */
#include "assets/builder/markers/MarkerLists.hpp"

#include <algorithm>

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/core/PlistWriter.hpp"
#include "assets/builder/markers/MarkerSearch.hpp"
#include "assets/builder/markers/ShownStrokes.hpp"
#include "assets/builder/markers/Tolerance.hpp"
#include "writing/rules/MarkerList.hpp"

namespace tovalune::builder {

using writing::Item;
using writing::Script;

namespace {

/// The centres of each item's markers, found side by side.
std::vector<std::vector<Vec2>> markersOf(const std::vector<Item>& items, PlatformType type,
                                         const StrokeSet& strokeSet) {
  // Sized before the tasks start, so that each writes only its own element and the vector never
  // reallocates under them.
  std::vector<std::vector<Vec2>> centres(items.size());
  runOnAllCores(
      items.size(),
      [&](std::size_t i) {
        const Size size = writing::markerBox({0, 0}, items[i].script, type).size();
        const Strokes strokes = shownStrokes(strokeSet, items[i], type).strokes;
        centres[i] = findMarkers(strokes, markerCountsOf(items[i], type, strokes), size);
      },
      [&](std::size_t i) { return writing::markerKey(items[i]); });
  return centres;
}

Job listJob(const std::vector<Script>& scripts, PlatformType type, const StrokeSet& strokeSet) {
  // The first script alone names the file, so the list must not be empty and its order matters.
  const std::string file(writing::markerListFile(scripts.front(), type));
  // The stroke set is held by reference and must outlive the job; the rest is copied.
  return {"markers/" + file, [file, scripts, type, &strokeSet](Output& output) {
            std::vector<Item> items;
            for (const Script script : scripts)
              std::ranges::copy(itemsOf(script), std::back_inserter(items));
            const std::vector<std::vector<Vec2>> centres = markersOf(items, type, strokeSet);
            const PlistWriter list;
            for (std::size_t i = 0; i < items.size(); ++i) {
              const Vec2 origin = writing::markerBox({0, 0}, items[i].script, type).centre();
              PlistNode markers = list.root().addArray(writing::markerKey(items[i]));
              int sequence = 0;
              for (const Vec2 centre : centres[i]) {
                PlistNode marker = markers.addDictionary();
                // Counts from 1 afresh for each item, in the writing order that findMarkers keeps.
                marker.addString("sequence", std::to_string(++sequence));
                // Half the offset from the origin: a centre at (30, 50) with the origin at (10,
                // 10) gives (10, 20).
                marker.addString("position", pointText((centre - origin) / 2));
              }
            }
            output.addFile(file, list.text());
          }};
}

}  // namespace

Jobs markerListJobs(const Sources& sources) {
  Jobs jobs;
  // Guides and markers shift together from phone to phone, so any one stands for all three.
  for (const PlatformType type : {Platform1024x768, Platform960x640}) {
    jobs.push_back(listJob({Script::hiragana, Script::katakana}, type, sources.strokes()));
    jobs.push_back(listJob({Script::numbers}, type, sources.strokes()));
  }
  return jobs;
}

}  // namespace tovalune::builder
