/*
 * Two of the three jobs copy a file's bytes unchanged; the third splits one table into a property
 * list for each column after the first.
 */
#include "assets/builder/OtherFiles.hpp"

#include <span>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/core/PlistWriter.hpp"
#include "assets/builder/svg/Fonts.hpp"

namespace tovalune::builder {

namespace {

/// The table's first row names the files, and its first column the keys.
void addParticleFiles(const Path& file, Output& output) {
  // A first row `key a b` and a row `speed 1 2` give a file a with speed 1 and a file b with speed
  // 2.
  const auto table = readTable(file);
  // Throws if the table has no rows.
  const std::vector<std::string>& names = table.at(0);
  for (std::size_t column = 1; column < names.size(); ++column) {
    const PlistWriter plist;
    for (const auto& row : std::span(table).subspan(1)) {
      // Must come before row[column], which would read past the end of a short row.
      if (row.size() != names.size()) fail("{} needs one value for each file", row[0]);
      plist.root().addString(row[0], row[column]);
    }
    output.addFile(names[column], plist.text());
  }
}

}  // namespace

Jobs otherFileJobs(const Sources& sources) {
  // The captures below copy this path, though it is a reference here.
  const Path& folder = sources.folder();
  return {
      {"other/particles",
       [folder](Output& output) { addParticleFiles(folder / "particles.txt", output); }},
      {"other/font",
       [](Output& output) {
         output.addFile("fonts/kgb.ttf", readFile(fontFile("M PLUS 1:style=Bold")));
       }},
      {"other/credits",
       [folder](Output& output) { output.addFile("CREDITS.md", readFile(folder / "CREDITS.md")); }},
  };
}

}  // namespace tovalune::builder
