#pragma once

#include <string>

// The pictures that both the writing scenes and the quizzes show. Those without an ending are sheet
// frames.

namespace tovalune {

/// The kana alone, bold and coloured.
std::string hiraganaPicture(int kanaNumber);
std::string katakanaPicture(int kanaNumber);

/// The kana on a tile.
std::string hiraganaTile(int kanaNumber);
std::string katakanaTile(int kanaNumber);

/// The thing that the kana's word names, and the word in writing.
std::string wordPicture(int kanaNumber);
std::string wordLabel(int kanaNumber);

/// The number in digits, and its name in hiragana.
std::string numberPicture(int number);
std::string numberLabel(int number);

}  // namespace tovalune
