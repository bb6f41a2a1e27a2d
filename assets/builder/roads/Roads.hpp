#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// The pictures of the roads in roads.txt, and the two files that put dots on them.
Jobs roadJobs(const Sources& sources);

}  // namespace tovalune::builder
