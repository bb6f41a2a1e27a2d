#pragma once

#include <span>

#include "assets/builder/core/Files.hpp"
#include "assets/builder/sound/Audio.hpp"

// The programs that play and filter for us. Each is run so that it gives the same bytes
// every time.
namespace tovalune::builder {

/// An ABC score played on the sound font's instruments, in stereo, to the end of its last echo.
/// Any complaint about the score, such as a bar of the wrong length, stops the build.
Audio playScore(const Path& score);

/// A SoX recipe, in mono. Each line is a chain of effects that makes one layer.
Audio playRecipe(const Path& recipe);

/// One channel of the synthesiser's samples, brought to our rate and rid of rumble.
Audio resampleSpeech(std::span<const float> samples, std::size_t rate);

Audio toMono(const Audio& stereo);

}  // namespace tovalune::builder
