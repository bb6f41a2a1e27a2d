#pragma once

#include <string>

#include "assets/builder/core/Files.hpp"

namespace tovalune::test {

/// A tiny assets folder whose packages hold one icon, "dot", and one character, "-".
class TinyAssets {
 public:
  TinyAssets() {
    write("node_modules/@iconify-json/fluent-emoji-flat/icons.json",
          R"({"icons": {"dot": {"body": "<circle cx='16' cy='16' r='16' fill='lime'/>"}}})");
    write("node_modules/@madcat/kanjivg/dist/main/0002d.svg",
          R"(<svg><path d="M10,54.5c30,0,60,0,89,0"/></svg>)");
  }

  const builder::Path& folder() const { return scratch_.path(); }

  void write(const builder::Path& name, std::string_view text) const {
    builder::writeFile(scratch_ / name, text);
  }

  /// Writes a drawing of 100 x 100 units.
  void draw(const builder::Path& name, const std::string& body) const {
    write("drawings" / name,
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>");
  }

 private:
  builder::ScratchFolder scratch_;
};

}  // namespace tovalune::test
