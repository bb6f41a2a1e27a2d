/*
 * Registers file names under a lock but writes the files outside it, so jobs can write side by
 * side. Frames meant for sheets wait in memory until takeSheetJobs makes a job of each sheet, and
 * that job hands its results back in here.
 */
#include "assets/builder/core/Output.hpp"

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

Output::Output(Path folder, Frames frames) : folder_(std::move(folder)), frames_(frames) {}

Path Output::claim(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  // The name is taken before anything is written, so two jobs can't both write one file.
  if (!files_.insert(name).second) fail("{} is made twice", name);
  Path file = folder_ / name;
  std::filesystem::create_directories(file.parent_path());
  return file;
}

void Output::addFile(const std::string& name, std::string_view bytes) {
  writeFile(claim(name), bytes);
}

void Output::addPicture(const std::string& name, const Image& picture) {
  const std::optional<Bytes> png = picture.encodePng(Image::Packing::small);
  if (!png) fail("can't encode {}", name);
  addFile(name, asText(*png));
}

void Output::addFrame(const std::string& sheet, const std::string& name, Image picture) {
  // Must come before the lock, because claim takes the same mutex. The sheet is not part of the
  // file name, so loose frames of different sheets need different names.
  if (frames_ == Frames::Loose) return addPicture(name + ".png", picture);
  const std::scoped_lock lock(mutex_);
  if (!sheets_[sheet].emplace(name, std::move(picture)).second) fail("{} is made twice", name);
}

Jobs Output::takeSheetJobs() {
  const std::scoped_lock lock(mutex_);
  Jobs jobs;
  // The exchange empties the map, so a later call gives only frames added since.
  for (auto& entry : std::exchange(sheets_, {})) {
    jobs.push_back({"sheets/" + entry.first,
                    [name = entry.first, frames = std::move(entry.second)](Output& output) {
                      const Sheet sheet = packSheet(frames, name + ".png");
                      output.addPicture(name + ".png", sheet.texture);
                      output.addFile(name + ".plist", sheet.propertyList);
                    }});
  }
  return jobs;
}

std::vector<std::string> Output::files() const {
  const std::scoped_lock lock(mutex_);
  return {files_.begin(), files_.end()};
}

}  // namespace tovalune::builder
