#pragma once

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// How long one round of a tune lasts: its `%%loop-beats` at the tempo of its `Q:` line.
double loopSeconds(const Path& score);

/// A looping MP3 for each score in tunes/.
Jobs tuneJobs(const Sources& sources);

/// The effects listed in effects/effects.txt, and the notes of the tracing scale.
Jobs effectJobs(const Sources& sources);

}  // namespace tovalune::builder
