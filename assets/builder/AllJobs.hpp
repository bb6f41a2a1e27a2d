#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// The jobs that make every asset of the app. They borrow `sources`.
Jobs allJobs(const Sources& sources);

}  // namespace tovalune::builder
