/*
 * Turns the rows of a table into roads, and these into two kinds of job. A road yields a guide
 * picture of its own, while the whole list goes into two files of dot positions, one for either
 * platform type. Row order matters: a road's place in the table numbers its picture and ties it to
 * the shape of that number.
 */
#include "assets/builder/roads/Roads.hpp"

#include <algorithm>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/core/PlistWriter.hpp"
#include "assets/builder/guides/GuidePictures.hpp"
#include "writing/trace/DotPath.hpp"
#include "writing/trace/Shapes.hpp"

namespace tovalune::builder {

namespace {

/// A little wider than the brush.
constexpr float kRoadWidth = 78;
constexpr float kPictureMargin = 8;

struct Road {
  Polyline line;  ///< in pixels from the picture's centre
  Polyline dots;
};

// Columns 1 to 3 hold the number of dots and the lengths left bare at the start and the end; the
// words after them are joined again into the path. Five dots have four gaps, so from 10 to 90 they
// stand 20 apart.
Road parseRoad(const std::vector<std::string>& row) {
  constexpr std::size_t kPathColumn = 4;
  if (row.size() <= kPathColumn) fail("roads.txt: {} has no path", row.front());
  std::string path;
  for (const std::string& word : std::span(row).subspan(kPathColumn)) path += word + ' ';

  const Polyline line = parsePathData(path);
  const float from = std::stof(row[2]);
  const float to = lengthOf(line) - std::stof(row[3]);
  return {line, stretchOf(line, from, to, (to - from) / (std::stof(row[1]) - 1))};
}

// The larger reach counts for both sides, so that the road's origin falls on the picture's centre.
// From -100 to 60 the reach is 100 + 39 + 8 = 147 and the width 294.
Guide guideOf(const Road& road) {
  const Rect bounds = boundsOf({road.line});
  const auto reach = [](float low, float high) {
    return std::ceil(std::max(-low, high) + kRoadWidth / 2 + kPictureMargin);
  };
  const Vec2 centre{reach(bounds.left(), bounds.right()), reach(bounds.bottom(), bounds.top())};
  return {.width = static_cast<int>(2 * centre.x),
          .height = static_cast<int>(2 * centre.y),
          .channelWidth = kRoadWidth,
          .strokes = transformed({road.line}, {.origin = centre})};
}

/// One line of dots on each copy of the road.
void addDots(PlistNode shape, const Road& road, const writing::ShapeLayout& layout,
             PlatformType type) {
  shape.addString(std::string(writing::kLineCountKey), std::to_string(layout.copies.size()));
  int line = 0;
  for (const LayoutPoint& copy : layout.copies) {
    shape.addString(writing::dotCountKey(++line), std::to_string(road.dots.size()));
    int number = 0;
    for (const Vec2 dot : road.dots) {
      // y changes sign because road and layout count it in opposite directions.
      const Vec2 shown = copy.on(type) + Vec2{dot.x, -dot.y} * layout.roadScale.on(type);
      shape.addString(writing::dotKey(line, ++number),
                      pointText((shown - kStandardOffsets.on(type)) / 2));
    }
  }
}

Job dotPathJob(const std::vector<Road>& roads, PlatformType type) {
  const std::string file(writing::kDotPathFile.on(type));
  // The roads are copied, since the job runs after the caller's list is gone.
  return {"roads/" + file, [file, roads, type](Output& output) {
            const PlistWriter list;
            PlistNode shapes = list.root().addArray(std::string(writing::kShapesKey));
            for (int shape = 1; shape <= writing::kShapeCount; ++shape) {
              addDots(shapes.addDictionary(), roads[shape - 1], writing::shapeLayout(shape), type);
            }
            output.addFile(file, list.text());
          }};
}

}  // namespace

Jobs roadJobs(const Sources& sources) {
  Jobs jobs;
  std::vector<Road> roads;
  for (const std::vector<std::string>& row : readTable(sources.folder() / "roads.txt")) {
    const Road& road = roads.emplace_back(parseRoad(row));
    jobs.push_back(roadPictureJob(fmt::format("trace{:02}", roads.size()), guideOf(road), sources));
  }
  // Must come before the dot jobs, which look up a road by shape number without checking.
  if (roads.size() != writing::kShapeCount) fail("roads.txt needs {} roads", writing::kShapeCount);
  jobs.push_back(dotPathJob(roads, Platform1024x768));
  jobs.push_back(dotPathJob(roads, Platform960x640));
  return jobs;
}

}  // namespace tovalune::builder
