#include "assets/builder/markers/MarkerLists.hpp"

#include "assets/builder/core/Output.hpp"
#include "assets/builder/core/PlistWriter.hpp"
#include "assets/builder/markers/MarkerSearch.hpp"
#include "assets/builder/markers/ShownStrokes.hpp"
#include "writing/rules/MarkerList.hpp"

namespace tovalune::builder {

using writing::Item;
using writing::Script;

namespace {

void addMarkers(PlistNode list, Item item, PlatformType type, const StrokeSet& strokeSet) {
  const Rect atOrigin = writing::markerBox({0, 0}, item.script, type);
  PlistNode markers = list.addArray(writing::markerKey(item));
  int sequence = 0;
  for (const Vec2 centre : findMarkers(shownStrokes(strokeSet, item, type), atOrigin.size())) {
    PlistNode marker = markers.addDictionary();
    marker.addString("sequence", std::to_string(++sequence));
    marker.addString("position", pointText((centre - atOrigin.centre()) / 2));
  }
}

Job listJob(const std::vector<Script>& scripts, PlatformType type, const StrokeSet& strokeSet) {
  const std::string file(writing::markerListFile(scripts.front(), type));
  return {"markers/" + file, [file, scripts, type, &strokeSet](Output& output) {
            const PlistWriter list;
            for (const Script script : scripts) {
              for (const Item item : itemsOf(script))
                addMarkers(list.root(), item, type, strokeSet);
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
