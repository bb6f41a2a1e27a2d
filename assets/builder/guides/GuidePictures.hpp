#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// The two pictures, one under the ink and one over it, of each kana and number to write.
Jobs guidePictureJobs(const Sources& sources);

}  // namespace tovalune::builder
