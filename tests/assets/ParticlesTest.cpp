/*
 * Builds the particle files into a scratch folder, then reads them back through the engine's own
 * plist and recipe parsers, so builder and engine must agree on the format.
 */
#include <gtest/gtest.h>

#include "assets/builder/OtherFiles.hpp"
#include "assets/builder/core/Build.hpp"
#include "engine/render/ParticleRecipe.hpp"

namespace tovalune::builder {
namespace {

TEST(ParticleFiles, TheEngineReadsThemAndTheyAreSoonOver) {
  const ScratchFolder out;
  build({TOVALUNE_ASSET_SOURCES, out.path(), "particles"}, otherFileJobs);
  const auto recipe = [&](const std::string& name) {
    const std::string file = readFile(out / (name + ".plist"));
    return ParticleRecipe::from(PropertyList::parse(asBytes(file)).value()).value();
  };

  for (const char* name :
       {"star", "star2048", "star3", "star32048", "star4", "star42048", "star5"}) {
    const ParticleRecipe each = recipe(name);
    EXPECT_LT(each.gravity.y, 0) << name;
    // The last particle may appear as duration ends and live for life plus lifeVariance, so this
    // sum bounds the whole burst.
    EXPECT_LT(each.duration + each.life + each.lifeVariance, 2) << name;
  }
  // Size less variance is the smallest a particle can end at.
  EXPECT_GT(recipe("star5").endSize - recipe("star5").endSizeVariance, 20)
      << "some bursts start from size 0 and must still show";
}

}  // namespace
}  // namespace tovalune::builder
