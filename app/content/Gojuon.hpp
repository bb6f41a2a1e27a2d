#pragma once

#include <array>

// The table of the kana: a column for each consonant, and in it five slots for a, i, u, e and o.

namespace tovalune {

/// The kana that share a consonant. It is called a row although the table shows it upright.
struct KanaRow {
  int first;
  int last;
  int slotStep = 1;  ///< a short row is spread out, to keep each kana at its vowel

  constexpr int length() const { return last - first + 1; }
};

inline constexpr std::array<KanaRow, 11> kKanaRows{{
    {1, 5},
    {6, 10},
    {11, 15},
    {16, 20},
    {21, 25},
    {26, 30},
    {31, 35},
    {36, 38, 2},
    {39, 43},
    {44, 45, 4},
    {46, 46},
}};

constexpr int columnOf(int kanaNumber) {
  int column = 0;
  while (kKanaRows[column].last < kanaNumber) ++column;
  return column;
}

constexpr const KanaRow& rowOf(int kanaNumber) { return kKanaRows[columnOf(kanaNumber)]; }

}  // namespace tovalune
