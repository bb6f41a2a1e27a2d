#pragma once

#include <optional>
#include <string>

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

struct BuildRequest {
  Path sources;
  Path out;
  /// For a quick look: only the jobs whose names hold this text run, and no sheets are packed.
  std::optional<std::string> only;
};

/// Runs the jobs that `plan` gives, unless a finished run of this program on the same sources is
/// already in the folder. Gives the number of files made.
std::size_t build(const BuildRequest& request, const std::function<Jobs(const Sources&)>& plan,
                  const Progress& progress = {});

}  // namespace tovalune::builder
