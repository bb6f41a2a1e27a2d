/*
 * Turns the picture lists that lie beside the drawings into jobs, one for each row.
 */
#include "assets/builder/pictures/ListedPictures.hpp"

#include <set>

#include "assets/builder/pictures/Picture.hpp"

namespace tovalune::builder {

Jobs listedPictureJobs(const Sources& sources) {
  using Entries = std::filesystem::directory_iterator;
  // A directory is read in no particular order; the set sorts the folders, so the jobs come in the
  // same order each time.
  const std::set<Path> folders(Entries(sources.folder() / "drawings"), Entries());

  Jobs jobs;
  for (const Path& folder : folders) {
    const Path list = folder / "pictures.txt";
    if (!std::filesystem::exists(list)) continue;
    for (const auto& row : readTable(list)) {
      jobs.push_back(pictureJob(parsePicture(folder.filename(), row), sources));
    }
  }
  return jobs;
}

}  // namespace tovalune::builder
