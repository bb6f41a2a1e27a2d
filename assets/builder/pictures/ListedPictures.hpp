#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// One job, named "folder/picture", for each row of each drawings/<folder>/pictures.txt.
Jobs listedPictureJobs(const Sources& sources);

}  // namespace tovalune::builder
