/*
 * Offers a new touch to the tree and records the node that accepts it as a claim. Later events
 * look the claim up by touch id and go straight to that node, wherever the finger is. Claims hold
 * a NodeRef, so a node destroyed in mid-touch simply hears no more.
 */
#include "engine/scene/TouchDispatcher.hpp"

#include <algorithm>

namespace tovalune {

void TouchDispatcher::begin(Node& scene, const Touch& touch) {
  cancel(touch.id);  // in case the system lost the end of the touch before
  offer(scene, touch);
}

void TouchDispatcher::move(const Touch& touch) {
  Claim* claim = claimOn(touch.id);
  if (claim == nullptr || !claim->node) return;
  claim->latest = touch;
  claim->node->touchMoved(touch);
}

void TouchDispatcher::end(const Touch& touch) {
  // The claim is off the list before the node is told, so the handler may itself cancel touches.
  if (const Claim claim = takeClaimOn(touch.id); claim.node) claim.node->touchEnded(touch);
}

void TouchDispatcher::cancel(int id) {
  if (const Claim claim = takeClaimOn(id); claim.node) claim.node->touchCancelled(claim.latest);
}

void TouchDispatcher::cancelAll() {
  while (!claims_.empty()) cancel(claims_.back().latest.id);
}

bool TouchDispatcher::offer(Node& node, const Touch& touch) {
  if (!node.isVisible()) return false;
  const auto children = node.children();
  // Children are drawn over their parent in list order, so front to back means the last child
  // first and the node itself after them all.
  if (std::any_of(children.rbegin(), children.rend(),
                  [&](const auto& child) { return offer(*child, touch); })) {
    return true;
  }
  // Taken first, since a node may claim a touch and remove itself in one breath.
  const NodeRef<Node> candidate(node);
  if (!node.touchBegan(touch)) return false;
  claims_.push_back({touch, candidate});
  return true;
}

TouchDispatcher::Claim* TouchDispatcher::claimOn(int id) {
  const auto found =
      std::ranges::find(claims_, id, [](const Claim& claim) { return claim.latest.id; });
  return found == claims_.end() ? nullptr : &*found;
}

TouchDispatcher::Claim TouchDispatcher::takeClaimOn(int id) {
  Claim* claim = claimOn(id);
  if (claim == nullptr) return {};
  // Swapping with the last claim avoids shifting the rest; the order of claims carries no meaning.
  std::swap(*claim, claims_.back());
  Claim taken = std::move(claims_.back());
  claims_.pop_back();
  return taken;
}

}  // namespace tovalune
