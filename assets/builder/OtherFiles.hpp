#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// What is neither picture nor sound: the particle files, the labels' font and the credits.
Jobs otherFileJobs(const Sources& sources);

}  // namespace tovalune::builder
