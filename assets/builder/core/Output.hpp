#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "assets/builder/core/Files.hpp"
#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sheet.hpp"
#include "engine/io/Image.hpp"

namespace tovalune::builder {

/// Where jobs hand in what they have made, from any thread. A name may be used only once.
class Output {
 public:
  enum class Frames { InSheets, Loose };

  explicit Output(Path folder, Frames frames = Frames::InSheets);

  /// Records that the caller, or a program it runs, will write this file, and gives its path.
  Path claim(const std::string& name);

  void addFile(const std::string& name, std::string_view bytes);
  void addPicture(const std::string& name, const Image& picture);

  /// The names of sheets and frames have no extension.
  void addFrame(const std::string& sheet, const std::string& name, Image picture);

  /// The jobs that pack and write the frames added so far.
  Jobs takeSheetJobs();

  /// The names of the files, sorted.
  std::vector<std::string> files() const;

 private:
  Path folder_;
  Frames frames_;
  mutable std::mutex mutex_;
  std::set<std::string> files_;
  std::map<std::string, FramePictures> sheets_;
};

}  // namespace tovalune::builder
