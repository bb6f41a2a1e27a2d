/*
 * Holds the fixed table of the 46 basic kana and the word that goes with each. Numbers start at 1
 * and follow the table's order, so kana(1) is あ and kana(46) is ん. The lookup is checked: 0 or 47
 * throws std::out_of_range at run time and won't compile in a constant expression. Picture and
 * sound names are built from the same numbers, so moving a row would part a kana from its files.
 */
#pragma once

#include <array>
#include <string_view>

namespace tovalune {

/// One of the basic kana, with the picture word that introduces it. All text is UTF-8.
struct Kana {
  // One character, but three bytes in UTF-8, so size() is 3.
  std::string_view hiragana;
  std::string_view katakana;
  // No single system of romanisation yields these: し is si and ふ is hu, yet ち is chi and つ is tsu.
  std::string_view romaji;
  // The kana needn't come first: る has くるま, を has ふでをそめる and ん has ぱん.
  std::string_view word;          ///< In hiragana, as the child sees it.
  // Can hold letters outside ASCII, as in chi kyū, so its size in bytes may exceed its count of
  // characters.
  std::string_view wordRomaji;    ///< Spaced and spelt as the labels show it.
  // May be kanji, katakana or a mix, as in 犬, キリン and 縫いぐるみ.
  std::string_view wordSpelling;  ///< As adults write it, which gives the voice its accent.
  // A bare name without an ending. It describes the picture, not always the word: そら has
  // sun-behind-cloud.
  std::string_view icon;          ///< The word's picture.
};

// Sets the array's size. A row too many won't compile, but a missing one would leave an empty
// entry at the end.
inline constexpr int kKanaCount = 46;

/// In gojūon order.
inline constexpr std::array<Kana, kKanaCount> kKana{{
    {"あ", "ア", "a", "あめ", "ame", "飴", "candy"},
    {"い", "イ", "i", "いぬ", "inu", "犬", "dog"},
    {"う", "ウ", "u", "うし", "usi", "牛", "cow"},
    {"え", "エ", "e", "えんぴつ", "enpitsu", "鉛筆", "pencil"},
    {"お", "オ", "o", "おっとせい", "ottose", "オットセイ", "seal"},
    {"か", "カ", "ka", "かに", "kani", "蟹", "crab"},
    {"き", "キ", "ki", "きりん", "kirin", "キリン", "giraffe"},
    {"く", "ク", "ku", "くらげ", "kurage", "クラゲ", "jellyfish"},
    {"け", "ケ", "ke", "けーき", "ke-ki", "ケーキ", "shortcake"},
    {"こ", "コ", "ko", "こま", "koma", "独楽", "spinning-top"},
    {"さ", "サ", "sa", "さかな", "sakana", "魚", "fish"},
    {"し", "シ", "si", "しまうま", "simauma", "シマウマ", "zebra"},
    {"す", "ス", "su", "すいか", "suika", "西瓜", "watermelon"},
    {"せ", "セ", "se", "せみ", "semi", "蝉", "cicada"},
    {"そ", "ソ", "so", "そら", "sora", "空", "sun-behind-cloud"},
    {"た", "タ", "ta", "たぬき", "tanuki", "狸", "tanuki"},
    {"ち", "チ", "chi", "ちきゅう", "chi kyū", "地球", "globe-showing-asia-australia"},
    {"つ", "ツ", "tsu", "つき", "tsuki", "月", "crescent-moon"},
    {"て", "テ", "te", "てんとうむし", "tentō musi", "天道虫", "lady-beetle"},
    {"と", "ト", "to", "とんぼ", "tonbo", "トンボ", "dragonfly"},
    {"な", "ナ", "na", "なす", "nasu", "ナス", "eggplant"},
    {"に", "ニ", "ni", "にじ", "niji", "虹", "rainbow"},
    {"ぬ", "ヌ", "nu", "ぬいぐるみ", "nuigurumi", "縫いぐるみ", "teddy-bear"},
    {"ね", "ネ", "ne", "ねこ", "neko", "猫", "cat"},
    {"の", "ノ", "no", "のはら", "nohara", "野原", "meadow"},
    {"は", "ハ", "ha", "はさみ", "hasami", "鋏", "scissors"},
    {"ひ", "ヒ", "hi", "ひつじ", "hitsuji", "羊", "ewe"},
    {"ふ", "フ", "hu", "ふね", "hune", "船", "ship"},
    {"へ", "ヘ", "he", "へび", "hebi", "蛇", "snake"},
    {"ほ", "ホ", "ho", "ほし", "hosi", "星", "star"},
    {"ま", "マ", "ma", "まめ", "mame", "豆", "beans"},
    {"み", "ミ", "mi", "みかん", "mikan", "蜜柑", "tangerine"},
    {"む", "ム", "mu", "むしめがね", "musi megane", "虫眼鏡", "magnifying-glass-tilted-left"},
    {"め", "メ", "me", "めがね", "megane", "眼鏡", "glasses"},
    {"も", "モ", "mo", "もも", "momo", "桃", "peach"},
    {"や", "ヤ", "ya", "やきゅう", "ya kyū", "野球", "baseball"},
    {"ゆ", "ユ", "yu", "ゆきだるま", "yuki daruma", "雪だるま", "snowman-without-snow"},
    {"よ", "ヨ", "yo", "よる", "yoru", "夜", "night-with-stars"},
    {"ら", "ラ", "ra", "らくだ", "rakuda", "ラクダ", "camel"},
    {"り", "リ", "ri", "りんご", "ringo", "林檎", "red-apple"},
    {"る", "ル", "ru", "くるま", "kuruma", "車", "automobile"},
    {"れ", "レ", "re", "れもん", "remon", "レモン", "lemon"},
    {"ろ", "ロ", "ro", "ろば", "roba", "ロバ", "donkey"},
    {"わ", "ワ", "wa", "わに", "wani", "ワニ", "crocodile"},
    {"を", "ヲ", "wo", "ふでをそめる", "hudeo someru", "筆を染める", "paintbrush"},
    {"ん", "ン", "n", "ぱん", "pan", "パン", "bread"},
}};

/// The kana numbered 1..46, as file names and settings count them.
constexpr const Kana& kana(int number) { return kKana.at(number - 1); }

}  // namespace tovalune
