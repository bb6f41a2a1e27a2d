/*
 * Joins the jobs of all families into one list by calling each family's function with the same
 * sources. runOnAllCores hands jobs out from the front, so a slow one at the end would run on
 * while other cores sit idle.
 */
#include "assets/builder/AllJobs.hpp"

#include <array>

#include "assets/builder/OtherFiles.hpp"
#include "assets/builder/guides/GuidePictures.hpp"
#include "assets/builder/lineart/ColouringPages.hpp"
#include "assets/builder/markers/MarkerLists.hpp"
#include "assets/builder/pictures/CountingPictures.hpp"
#include "assets/builder/pictures/KanaPictures.hpp"
#include "assets/builder/pictures/ListedPictures.hpp"
#include "assets/builder/roads/Roads.hpp"
#include "assets/builder/sound/Music.hpp"
#include "assets/builder/sound/Speech.hpp"

namespace tovalune::builder {

namespace {

using Family = Jobs (*)(const Sources&);

/// Jobs start in this order, so families with slow jobs come first.
constexpr auto kFamilies = std::to_array<Family>({
    markerListJobs,
    tuneJobs,
    effectJobs,
    listedPictureJobs,
    colouringPageJobs,
    kanaPictureJobs,
    countingPictureJobs,
    guidePictureJobs,
    roadJobs,
    speechJobs,
    otherFileJobs,
});

}  // namespace

Jobs allJobs(const Sources& sources) {
  Jobs jobs;
  for (const Family family : kFamilies) {
    // The loop keeps the returned list alive until it ends, so its jobs can be moved out.
    for (Job& job : family(sources)) jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace tovalune::builder
