/*
 * Parses a drawing, fills its keys, checks its fonts, swaps its `<image>` elements for the content
 * behind their links and writes the tree out as text. `compose` makes one Composer for a call. Its
 * `drawing` asks `contentOf` for an image's content, which calls `drawing` again when the link
 * names another file, so an inner drawing is finished before it goes into the outer one. The
 * levels share one running count, from which `replace` makes a different id prefix for each
 * inlined piece.
 */
#include "assets/builder/svg/Compose.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/svg/Fonts.hpp"
#include "assets/builder/svg/Xml.hpp"

namespace tovalune::builder {

namespace {

constexpr std::string_view kIconScheme = "icon:";
constexpr std::string_view kStrokesScheme = "strokes:";
// The outermost drawing has depth 0, so sixteen levels within it pass and the next one fails.
// Without a limit a drawing that names itself would recurse without end.
constexpr int kDeepestNesting = 16;

/// The attributes of an image that say where its content goes. The others say how it looks.
constexpr std::array<std::string_view, 5> kPlacement{"x", "y", "width", "height",
                                                     "preserveAspectRatio"};

bool isPlacement(pugi::xml_attribute attribute) {
  return std::ranges::count(kPlacement, attribute.name()) > 0;
}

// Matches both `href` and `xlink:href`.
bool isLink(pugi::xml_attribute attribute) {
  return std::string_view(attribute.name()).ends_with("href");
}

// Moves the text before a key and then the key's value to the result, and cuts both from the rest.
// A value is not searched again, so a `{{` in it stays. With `n` as 7, "a{{n}}b" gives "a7" and
// leaves "b" for the last append.
std::string filledIn(std::string_view text, const Values& values) {
  std::string result;
  for (auto open = text.find("{{"); open != std::string_view::npos; open = text.find("{{")) {
    const auto close = text.find("}}", open);
    const std::string_view key = text.substr(open + 2, close - open - 2);
    const auto value = values.find(key);
    // Without a closing `}}` the key runs to the end of the text, and this stops before `close` is
    // used as a position.
    if (close == std::string_view::npos || value == values.end()) fail("no value for {}", key);
    result.append(text.substr(0, open)).append(value->second);
    text.remove_prefix(close + 2);
  }
  return result.append(text);
}

void fillIn(pugi::xml_node node, const Values& values) {
  // Has no effect on an element, which has no value in pugixml; its text is in child nodes,
  // reached below.
  node.set_value(filledIn(node.value(), values).c_str());
  for (pugi::xml_attribute attribute : node.attributes()) {
    attribute = filledIn(attribute.value(), values).c_str();
  }
  for (const pugi::xml_node child : node.children()) fillIn(child, values);
}

/// Keeps the ids of an inlined document apart from those around it.
void prefixIds(pugi::xml_node node, const std::string& prefix) {
  constexpr std::string_view kReference = "url(#";
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::string value = attribute.value();
    if (attribute.name() == std::string_view("id")) value.insert(0, prefix);
    if (isLink(attribute) && value.starts_with('#')) value.insert(1, prefix);
    // One value may hold several references. Searching on from `at + 1` passes the one just
    // changed, so "url(#a)" becomes "url(#i3-a)" and is not found again.
    for (auto at = value.find(kReference); at != std::string::npos;
         at = value.find(kReference, at + 1)) {
      value.insert(at + kReference.size(), prefix);
    }
    attribute = value.c_str();
  }
  for (const pugi::xml_node child : node.children()) prefixIds(child, prefix);
}

/// Also quotes the name, since CSS takes a bare one with a number in it for a mistake.
void requireFont(pugi::xml_attribute family) {
  std::string name = family.value();
  std::erase(name, '\'');
  // Called only because it throws when the font is missing; the path is not needed.
  fontFile(name);
  family = fmt::format("'{}'", name).c_str();
}

pugi::xml_document parse(const std::string& text, std::string_view name) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(text.c_str());
  if (!result) fail("{}: {} at byte {}", name, result.description(), result.offset);
  return document;
}

class Composer {
 public:
  Composer(const IconSet& icons, const StrokeSet& strokes) : icons_(icons), strokes_(strokes) {}

  pugi::xml_document drawing(const Path& file, const Values& values, int depth) {
    if (depth > kDeepestNesting) fail("{} includes itself", file.string());
    pugi::xml_document document = parse(readFile(file), file.string());
    // Filling comes first, since a font name or a link may itself hold a key.
    fillIn(document.root(), values);
    for (const pugi::xpath_node& family : document.select_nodes("//@font-family")) {
      requireFont(family.attribute());
    }
    // The images are gathered before the first is replaced, and `replace` renames a node instead
    // of deleting it, so the gathered nodes stay valid.
    for (const pugi::xpath_node& image : document.select_nodes("//image")) {
      replace(image.node(), contentOf(image.node(), file.parent_path(), values, depth));
    }
    return document;
  }

 private:
  // `values` is a copy, so what an image adds reaches the drawing it names and those within, but
  // not its siblings. An attribute wins over an outer value of the same name.
  pugi::xml_document contentOf(pugi::xml_node image, const Path& folder, Values values, int depth) {
    const std::string_view link = image.find_attribute(isLink).value();
    if (link.starts_with(kIconScheme)) {
      return parse(icons_.svg(link.substr(kIconScheme.size())), link);
    }
    if (link.starts_with(kStrokesScheme)) return lettering(link.substr(kStrokesScheme.size()));

    for (const pugi::xml_attribute attribute : image.attributes()) {
      if (!isPlacement(attribute)) values[attribute.name()] = attribute.value();
    }
    return drawing(folder / link, values, depth + 1);
  }

  // `currentColor` and the unset stroke width let the surrounding group's `color` and
  // `stroke-width` through. Visible overflow keeps thick strokes from being cut off at the box.
  pugi::xml_document lettering(std::string_view text) const {
    const StrokeSet::Lettering lettering = strokes_.lettering(text);
    return parse(fmt::format(R"(<svg viewBox="0 0 {} {}" style="overflow:visible">
                                  <path d="{}" fill="none" stroke="currentColor"
                                        stroke-linecap="round" stroke-linejoin="round"/>
                                </svg>)",
                             lettering.width, kStrokeBox, pathData(lettering.strokes)),
                 text);
  }

  /// The image becomes a group, which keeps its looks, around an `<svg>` that takes its place.
  void replace(pugi::xml_node image, const pugi::xml_document& content) {
    pugi::xml_node inlined = image.append_copy(content.document_element());
    // Inner drawings have been numbered by now, so the id `a` of an icon inside an inner drawing
    // can end up as `i2-i1-a`.
    prefixIds(inlined, fmt::format("i{}-", ++inlinedCount_));
    // Must come before the placement overwrites the size: a 40 by 20 drawing gets the box "0 0 40
    // 20", and so scales to its new place.
    if (!inlined.attribute("viewBox")) {
      const std::string box = fmt::format("0 0 {} {}", inlined.attribute("width").as_float(),
                                          inlined.attribute("height").as_float());
      setAttribute(inlined, "viewBox", box.c_str());
    }

    image.set_name("g");
    image.remove_attribute(image.find_attribute(isLink));
    // The name and value belong to the image's attribute, so it is removed only after they are
    // copied.
    while (const pugi::xml_attribute placement = image.find_attribute(isPlacement)) {
      setAttribute(inlined, placement.name(), placement.value());
      image.remove_attribute(placement);
    }
  }

  const IconSet& icons_;
  const StrokeSet& strokes_;
  int inlinedCount_ = 0;
};

}  // namespace

std::string compose(const Path& drawing, const Values& values, const IconSet& icons,
                    const StrokeSet& strokes) {
  return textOf(Composer(icons, strokes).drawing(drawing, values, 0));
}

}  // namespace tovalune::builder
