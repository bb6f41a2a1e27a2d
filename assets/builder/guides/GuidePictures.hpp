#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"
#include "assets/builder/guides/Guide.hpp"

namespace tovalune::builder {

/// The two pictures, one under the ink and one over it, of each kana and number to write.
Jobs guidePictureJobs(const Sources& sources);

/// The same pair of pictures for a road to trace, which has no numbers or arrows.
Job roadPictureJob(const std::string& name, const Guide& guide, const Sources& sources);

}  // namespace tovalune::builder
