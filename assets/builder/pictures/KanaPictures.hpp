#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// For each kana: its tiles and bold letters, and its word as a picture and in writing.
Jobs kanaPictureJobs(const Sources& sources);

}  // namespace tovalune::builder
