/*
 * Guards against words that the synthesiser misreads. The expected phonemes are spelt out from
 * hiragana with tables, and the actual ones are taken from the labels that Open JTalk prints in
 * its trace. Both are brought to the same plain spelling and compared as strings, and the labels
 * are handed on only if they agree.
 */
#include "assets/builder/sound/Reading.hpp"

#include <array>
#include <cctype>
#include <sstream>

#include "app/content/Kana.hpp"
#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Process.hpp"

namespace tovalune::builder {

namespace {

constexpr const char* kDictionary = "/var/lib/mecab/dic/open-jtalk/naist-jdic";

struct Mora {
  std::string_view hiragana;
  std::string_view phonemes;
};

/// Those that the kana table lacks or spells otherwise. Pairs come before their first letters.
constexpr auto kOtherMoras = std::to_array<Mora>({
    {"きゅ", "kyu"}, {"じゅ", "ju"}, {"し", "shi"}, {"ふ", "fu"}, {"を", "o"},  {"ん", "N"},
    {"っ", "cl"},    {"が", "ga"},   {"ぎ", "gi"},  {"ぐ", "gu"}, {"げ", "ge"}, {"ご", "go"},
    {"ざ", "za"},    {"じ", "ji"},   {"ず", "zu"},  {"ぜ", "ze"}, {"ぞ", "zo"}, {"だ", "da"},
    {"で", "de"},    {"ど", "do"},   {"ば", "ba"},  {"び", "bi"}, {"ぶ", "bu"}, {"べ", "be"},
    {"ぼ", "bo"},    {"ぱ", "pa"},   {"ぴ", "pi"},  {"ぷ", "pu"}, {"ぺ", "pe"}, {"ぽ", "po"},
});

// The order of the cases matters. う after an o lengthens it, so どう gives "doo", and ー repeats the
// last letter. Then the special moras are tried before the kana table, so that their spelling wins
// and きゅ isn't taken for き alone.
Mora firstMora(std::string_view text, std::string_view phonemesBefore) {
  if (text.starts_with("う") && phonemesBefore.ends_with('o')) return {"う", "o"};
  if (text.starts_with("ー") && !phonemesBefore.empty()) {
    return {"ー", phonemesBefore.substr(phonemesBefore.size() - 1)};
  }
  for (const Mora& mora : kOtherMoras) {
    if (text.starts_with(mora.hiragana)) return mora;
  }
  for (const Kana& letter : kKana) {
    if (text.starts_with(letter.hiragana)) return {letter.hiragana, letter.romaji};
  }
  fail("no reading is known for the start of {}", text);
}

/// The trace's lines of a start time, an end time and a label.
Labels labelsIn(const std::string& trace) {
  constexpr std::string_view kHeading = "[Output label]";
  std::istringstream lines(trace.substr(trace.find(kHeading) + kHeading.size()));
  Labels labels;
  long time = 0;
  // Both times are read into one variable and forgotten. The loop ends at the first line that
  // doesn't begin with numbers.
  for (std::string label; lines >> time >> time >> label;) labels.push_back(label);
  return labels;
}

// Whispered vowels become ordinary ones, as hiragana doesn't show whispering. N keeps its capital,
// and a pause within the text would stay in and so fail the comparison.
std::string phonemesIn(const Labels& labels) {
  std::string phonemes;
  for (const std::string& label : labels) {
    const std::string_view phoneme = phonemeOf(label);
    if (phoneme == "I" || phoneme == "U") {
      phonemes += static_cast<char>(std::tolower(phoneme.front()));
    } else if (phoneme != "sil") {
      phonemes += phoneme;
    }
  }
  return phonemes;
}

}  // namespace

std::string phonemesOf(std::string_view hiragana) {
  std::string phonemes;
  while (!hiragana.empty()) {
    const Mora mora = firstMora(hiragana, phonemes);
    // Sizes are in bytes, so a pair of letters is taken off whole.
    hiragana.remove_prefix(mora.hiragana.size());
    phonemes += mora.phonemes;
  }
  return phonemes;
}

Labels readAloud(std::string_view text, std::string_view expectedPhonemes, const Path& voice) {
  if (!exists(Path(kDictionary))) fail("the package open-jtalk-mecab-naist-jdic is missing");
  // It can't be kept from speaking too, but at this speed that takes no time.
  Labels labels = labelsIn(runProgram(
      {"open_jtalk", "-x", kDictionary, "-m", voice, "-r", "100", "-ot", "/dev/stdout"}, text));
  // Compared with whispering and outer silence already removed, so those two can't cause a
  // mismatch.
  if (const std::string phonemes = phonemesIn(labels); phonemes != expectedPhonemes) {
    fail(R"({} is read "{}", not "{}")", text, phonemes, expectedPhonemes);
  }
  return labels;
}

// The first '-' and the first '+' enclose the phoneme; later ones belong to other fields. The
// result points into `label`, which must outlive it.
std::string_view phonemeOf(std::string_view label) {
  // Labels begin like "sil^k-a+n=i", here for the a of かに.
  const std::size_t start = label.find('-') + 1;
  return label.substr(start, label.find('+') - start);
}

}  // namespace tovalune::builder
