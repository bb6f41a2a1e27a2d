#pragma once

#include <vector>

#include "engine/scene/Node.hpp"

namespace tovalune {

/// Finds the node that wants a touch, and brings it the rest of that touch.
class TouchDispatcher {
 public:
  void begin(Node& scene, const Touch& touch);
  void move(const Touch& touch);
  void end(const Touch& touch);
  void cancel(int id);
  void cancelAll();

 private:
  struct Claim {
    Touch latest;
    NodeRef<Node> node;
  };

  bool offer(Node& node, const Touch& touch);
  Claim* claimOn(int id);
  Claim takeClaimOn(int id);

  std::vector<Claim> claims_;
};

}  // namespace tovalune
