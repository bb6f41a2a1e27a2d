#pragma once

#include "assets/builder/core/Files.hpp"
#include "assets/builder/sound/Audio.hpp"
#include "assets/builder/sound/Reading.hpp"

namespace tovalune::builder {

/// Says the labels as one would to a small child: a word slowly and with no syllable swallowed, a
/// lone syllable drawn out on a gently falling pitch.
Audio speak(Labels labels, const Path& voice);

}  // namespace tovalune::builder
