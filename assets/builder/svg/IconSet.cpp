/*
 * Reads the icon bodies from the package's JSON once, on construction, and wraps one in an `<svg>`
 * on request, while files in the own folder are looked up at each request.
 */
#include "assets/builder/svg/IconSet.hpp"

#include <nlohmann/json.hpp>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

IconSet::IconSet(const Path& package, Path ownFolder) : ownFolder_(std::move(ownFolder)) {
  const nlohmann::json set = nlohmann::json::parse(readFile(package));
  for (const auto& icon : set.at("icons").items()) {
    // `at` throws if an entry has no body.
    bodies_.emplace(icon.key(), icon.value().at("body"));
  }
}

std::string IconSet::svg(std::string_view name) const {
  const Path own = ownFolder_ / fmt::format("{}.svg", name);
  // Returned as it is, so the file must bring its own root and box.
  if (std::filesystem::exists(own)) return readFile(own);

  const auto found = bodies_.find(name);
  if (found == bodies_.end()) fail("the icon {} is missing", name);
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">{}</svg>)",
                     found->second);
}

}  // namespace tovalune::builder
