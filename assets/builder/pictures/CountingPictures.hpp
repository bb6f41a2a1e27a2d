#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// For each number its balloon, badge, bold figure and reading, and the animals that are counted.
Jobs countingPictureJobs(const Sources& sources);

}  // namespace tovalune::builder
