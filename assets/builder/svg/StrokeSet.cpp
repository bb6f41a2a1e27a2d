#include "assets/builder/svg/StrokeSet.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <cctype>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

namespace {

/// From one character of a word to the next. The boxes overlap, as each has a wide margin.
constexpr float kAdvance = 94;

/// The shrinking of the two digits that share a box, and the room between them.
constexpr Vec2 kPairScale{0.66f, 0.86f};
constexpr float kPairGap = 19;
constexpr float kNarrowestDigit = 12;

unsigned codePointOf(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  unsigned code = lead & (0x7FU >> std::countl_one(lead));
  for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3FU);
  return code;
}

/// Japanese schools teach three digits otherwise than the package has them.
void writeAsAtSchool(std::string_view character, Strokes& strokes) {
  if (character == "1") {
    // A plain bar, without the flag.
    const Rect bounds = boundsOf(strokes);
    strokes = {{{kStrokeBox / 2, bounds.y}, {kStrokeBox / 2, bounds.y + bounds.height}}};
  } else if (character == "8") {
    // Over the top first, like an S.
    std::ranges::reverse(strokes.front());
  } else if (character == "9") {
    // A round head on a nearly upright stem.
    strokes = {
        parsePathData("M76,27C72,19,63,15,54,15C40,15,31,25,31,37C31,49,40,56,51,56"
                      "C64,56,74,46,76,27L70,95")};
  }
}

void append(Strokes& strokes, const Strokes& more) {
  strokes.insert(strokes.end(), more.begin(), more.end());
}

float roomFor(const Strokes& digit) {
  return std::max(boundsOf(digit).width * kPairScale.x, kNarrowestDigit);
}

Strokes shrunkAround(const Strokes& digit, float middle) {
  const Vec2 origin{middle - boundsOf(digit).centre().x * kPairScale.x,
                    kStrokeBox * (1 - kPairScale.y) / 2};
  return transformed(digit, {{kPairScale.x, 0}, {0, kPairScale.y}, origin});
}

Strokes pairInOneBox(const Strokes& tens, const Strokes& units) {
  Strokes pair = shrunkAround(tens, (kStrokeBox - kPairGap - roomFor(units)) / 2);
  append(pair, shrunkAround(units, (kStrokeBox + kPairGap + roomFor(tens)) / 2));
  return pair;
}

}  // namespace

std::vector<std::string_view> charactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    const int size = std::max(1, std::countl_one(static_cast<unsigned char>(text.front())));
    characters.push_back(text.substr(0, size));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

Strokes StrokeSet::character(std::string_view character) const {
  const Path file = folder_ / fmt::format("{:05x}.svg", codePointOf(character));
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) {
    fail("the strokes of {} are missing: {}", character, file.string());
  }
  Strokes strokes;
  for (const pugi::xml_node path : document.document_element().children("path")) {
    strokes.push_back(parsePathData(path.attribute("d").value()));
  }
  writeAsAtSchool(character, strokes);
  return strokes;
}

StrokeSet::Lettering StrokeSet::lettering(std::string_view text) const {
  const std::vector<std::string_view> characters = charactersOf(text);
  if (text.size() == 2 && std::isdigit(static_cast<unsigned char>(text.front())) != 0) {
    return {pairInOneBox(character(characters[0]), character(characters[1]))};
  }

  Strokes row;
  float left = 0;
  for (const std::string_view each : characters) {
    if (each != " ") append(row, transformed(character(each), {.origin = {left, 0}}));
    left += kAdvance;
  }
  return {row, left - kAdvance + kStrokeBox};
}

}  // namespace tovalune::builder
