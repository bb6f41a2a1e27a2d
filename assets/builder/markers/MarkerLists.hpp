#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// The stroke-order markers of the kana and of the numbers, for the pad and for the phones.
Jobs markerListJobs(const Sources& sources);

}  // namespace tovalune::builder
