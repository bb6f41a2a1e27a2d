#pragma once

#include <array>
#include <string_view>

namespace tovalune {

/// An animal that is counted.
struct Animal {
  std::string_view icon;
  std::string_view name;      ///< In hiragana.
  std::string_view spelling;  ///< As adults write it, which gives the voice its accent.
  std::string_view sound;     ///< Speaks the name. Animals that are picture words share that clip.
};

inline constexpr int kAnimalCount = 20;

inline constexpr std::array<Animal, kAnimalCount> kAnimals{{
    {"bear", "くま", "熊", "wbear.mp3"},
    {"honeybee", "はち", "蜂", "wbee.mp3"},
    {"cat", "ねこ", "猫", "hw24.mp3"},
    {"dog", "いぬ", "犬", "hw02.mp3"},
    {"elephant", "ぞう", "象", "welephant.mp3"},
    {"fox", "きつね", "狐", "wfox.mp3"},
    {"horse", "うま", "馬", "whorse.mp3"},
    {"zebra", "しまうま", "シマウマ", "hw12.mp3"},
    {"giraffe", "きりん", "キリン", "hw07.mp3"},
    {"jellyfish", "くらげ", "クラゲ", "hw08.mp3"},
    {"lady-beetle", "てんとうむし", "天道虫", "hw19.mp3"},
    {"lion", "らいおん", "ライオン", "wlion.mp3"},
    {"monkey", "さる", "猿", "wmonkey.mp3"},
    {"owl", "ふくろう", "フクロウ", "wowl.mp3"},
    {"penguin", "ぺんぎん", "ペンギン", "wpenguin.mp3"},
    {"rabbit", "うさぎ", "兎", "wrabbit.mp3"},
    {"snake", "へび", "蛇", "hw29.mp3"},
    {"tiger", "とら", "虎", "wtiger.mp3"},
    {"vulture", "はげわし", "ハゲワシ", "wvulture.mp3"},
    {"spouting-whale", "くじら", "鯨", "wwhale.mp3"},
}};

/// The animal of kind 1..20, as file names count them.
constexpr const Animal& animal(int kind) { return kAnimals.at(kind - 1); }

}  // namespace tovalune
