#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/builder/core/Files.hpp"

namespace tovalune::builder {

/// The phonemes of a word in hiragana, run together in the synthesiser's spelling: しまうま is
/// "shimauma", ん is "N", っ is "cl", and a long vowel is written twice.
std::string phonemesOf(std::string_view hiragana);

/// One label for each phoneme of a text and for the silence on either side. A label also tells the
/// synthesiser the phoneme's neighbours and its place in the word's accent.
using Labels = std::vector<std::string>;

/// How Open JTalk reads a text. Stops the build unless that is with the expected phonemes.
Labels readAloud(std::string_view text, std::string_view expectedPhonemes, const Path& voice);

/// A whispered vowel comes as a capital, and silence as "sil".
std::string_view phonemeOf(std::string_view label);

}  // namespace tovalune::builder
