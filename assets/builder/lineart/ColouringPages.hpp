#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// For each kana's word, from its page in drawings/pages/: the line art, its small picture for the
/// list, and the seeds of its areas.
Jobs colouringPageJobs(const Sources& sources);

}  // namespace tovalune::builder
