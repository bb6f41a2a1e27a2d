/*
 * Repaints an SVG tree in place, walking down from the root with a pen that each element copies,
 * adjusts and hands to its children. The pen's line width is divided by each enlargement on the
 * way, so lines come out equally wide on the page whatever transforms surround them. A role set by
 * a class holds for all within, until another class replaces it.
 */
#include "assets/builder/lineart/Outline.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <sstream>
#include <vector>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/svg/Xml.hpp"

namespace tovalune::builder {

namespace {

constexpr const char* kInk = "#000";
constexpr const char* kPaper = "#fff";
constexpr const char* kNone = "none";

constexpr std::array<std::string_view, 7> kShapes{"path",    "circle",   "ellipse", "rect",
                                                  "polygon", "polyline", "use"};

/// A joined group is drawn twice: swollen in ink, and over that as it is in white.
enum class Role { Outlined, Ink, Glint, Shade, JoinedRim, JoinedInside };

struct RoleName {
  std::string_view name;
  Role role;
};
// `JoinedRim` has no name here: only the copy made in `redraw` gets it.
constexpr std::array<RoleName, 4> kRoleNames{{{"ink", Role::Ink},
                                              {"glint", Role::Glint},
                                              {"shade", Role::Shade},
                                              {"joined", Role::JoinedInside}}};

/// What an element takes over from those around it.
struct Pen {
  float lineWidth = 0;  ///< In the element's own units.
  float strokeWidth = 1;
  bool filled = true;
  Role role = Role::Outlined;
};

/// The numbers at the start of a text.
std::vector<float> numbersIn(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<float>(stream), {}};
}

/// How much a transform enlarges things, taking the mean of its two directions.
float scaleOf(const std::string& transform) {
  float area = 1;
  std::istringstream steps(transform);
  for (std::string name, arguments;
       std::getline(steps, name, '(') && std::getline(steps, arguments, ')');) {
    const std::vector<float> n = numbersIn(arguments);
    // With one argument, front and back are the same: scale(2) gives an area of 4 and so a scale
    // of 2. Turns and shifts leave the area as it is, and mirroring makes it negative, hence the
    // absolute value below.
    if (name.ends_with("scale")) area *= n.at(0) * n.back();
    if (name.ends_with("matrix")) area *= n.at(0) * n.at(3) - n.at(1) * n.at(2);
  }
  return std::sqrt(std::abs(area));
}

/// How much an `<svg>` enlarges its content to fit it into the given size.
float scaleOf(pugi::xml_node svg, float width, float height) {
  const std::vector<float> box = numbersIn(svg.attribute("viewBox").value());
  if (box.size() != 4 || width <= 0 || height <= 0) fail("a drawing lacks its viewBox or size");
  // The tighter direction decides: a box of 24 by 48 in 480 by 480 gives 10.
  return std::min(width / box[2], height / box[3]);
}

void paint(pugi::xml_node shape, const char* fill, const char* stroke, float strokeWidth) {
  setAttribute(shape, "fill", fill);
  setAttribute(shape, "stroke", stroke);
  setAttribute(shape, "stroke-width", strokeWidth);
}

void redrawShape(pugi::xml_node shape, const Pen& pen) {
  const float breadth = pen.filled ? 0 : pen.strokeWidth;
  const auto fill = [&](const char* color) { return pen.filled ? color : kNone; };
  switch (pen.role) {
    case Role::Outlined: return paint(shape, fill(kPaper), kInk, pen.lineWidth);
    case Role::Ink: return paint(shape, fill(kInk), kInk, breadth);
    case Role::Shade: return paint(shape, kNone, kNone, 0);
    // Half of a stroke lies on either side of its path. With a line width of 7, a stroke 10 wide
    // is drawn 24 wide in ink, and the white 10 over it leaves 7 showing on each side.
    case Role::JoinedRim: return paint(shape, fill(kInk), kInk, breadth + 2 * pen.lineWidth);
    case Role::Glint:
    case Role::JoinedInside: return paint(shape, fill(kPaper), kPaper, breadth);
  }
}

void redraw(pugi::xml_node element, Pen pen) {
  const std::string_view name = element.name();
  if (name == "defs" || name == "clipPath") return;

  const auto* named =
      std::ranges::find(kRoleNames, element.attribute("class").value(), &RoleName::name);
  if (named != kRoleNames.end()) {
    pen.role = named->role;
    // Must go before the copy is made, or the copy would count as joined too and be copied without
    // end.
    element.remove_attribute("class");
    if (pen.role == Role::JoinedInside) {
      // The copy stands before the element and so lies under it: the white insides hide the rims
      // where parts meet. The loop over the parent's children is already past that place, so it
      // doesn't redraw the copy.
      Pen rim = pen;
      rim.role = Role::JoinedRim;
      redraw(element.parent().insert_copy_before(element, element), rim);
    }
  }

  if (const pugi::xml_attribute fill = element.attribute("fill")) {
    pen.filled = fill.value() != std::string_view(kNone);
  }
  pen.strokeWidth = element.attribute("stroke-width").as_float(pen.strokeWidth);
  pen.lineWidth /= scaleOf(element.attribute("transform").value());
  if (name == "svg") {
    // With a box 24 wide shown at 480 pixels, a line width of 7 becomes 0.35 units.
    pen.lineWidth /= scaleOf(element, element.attribute("width").as_float(),
                             element.attribute("height").as_float());
    // A nested svg would otherwise clip lines that reach over its edge.
    setAttribute(element, "overflow", "visible");
  }

  if (std::ranges::count(kShapes, name) > 0) redrawShape(element, pen);
  for (const pugi::xml_node child : element.children()) redraw(child, pen);
}

}  // namespace

std::string outlined(const std::string& svg, int side, float lineWidth) {
  pugi::xml_document document;
  if (!document.load_string(svg.c_str())) fail("bad SVG");
  const pugi::xml_node root = document.document_element();
  // The size must be set before `redraw`, which reads it to find the scale.
  setAttribute(root, "width", side);
  setAttribute(root, "height", side);
  setAttribute(root, "stroke-linecap", "round");
  setAttribute(root, "stroke-linejoin", "round");
  redraw(root, {.lineWidth = lineWidth});
  return textOf(document);
}

}  // namespace tovalune::builder
