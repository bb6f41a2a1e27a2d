#pragma once

#include <ctime>
#include <string>

#include "app/Stored.hpp"
#include "engine/scene/RenderTarget.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune::drawing {

/// An exported picture's path below the host's folder.
std::string exportName(const std::tm& date, int number);

/// Hands finished pictures to the device, each under a name that no earlier one has. If any step
/// fails, nothing is exported and the host hears of nothing.
class Exporter {
 public:
  /// Saves the composite in the writable folder now, and exports that file after the delay.
  void exportAfter(float seconds, const RenderTarget& composite);

 private:
  void takepic();  // the export itself
  std::string claimPath(const std::string& folder);

  Stored<int> saveCounter_{"zqsavecount", 1};
  Timer export_{[this] { takepic(); }};
};

}  // namespace tovalune::drawing
