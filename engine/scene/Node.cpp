/*
 * Keeps the scene tree: who owns whom, the drawing order, and the mapping between a node's space,
 * its parent's and the screen. Children sit in one list sorted by z, and visit walks it in order,
 * handing down the transform the parent was drawn with. Actions live in the scheduler, which
 * points back here by raw pointer, so the destructor has to withdraw them.
 */
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <numbers>

#include "engine/scene/Scheduler.hpp"

namespace tovalune {

Node::~Node() {
  // Turns the NodeRefs to this node empty first, so that nothing run by the children's destructors
  // can reach a half-destroyed node through one.
  lifetime_.reset();
  removeAllChildren();
  stopActions();
  --liveCount_;
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
  child->parent_ = this;
  child->z_ = placement.z;
  child->place(placement);
  // Goes after its equals: a new 1 among 0, 1, 1, 2 lands just before the 2.
  const auto above = std::ranges::upper_bound(children_, placement.z, {},
                                              [](const auto& sibling) { return sibling->z_; });
  children_.insert(above, std::move(child));
}

// Here and in `removeAllChildren` a node leaves the list before it dies, so that its destructor
// finds the tree in order.
void Node::removeFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // The node dies when self goes out of scope at the closing brace, so a caller must not touch it
  // afterwards.
  const std::unique_ptr<Node> self = std::move(*slot);
  siblings.erase(slot);
  parent_ = nullptr;
}

void Node::removeAllChildren() {
  while (!children_.empty()) {
    const std::unique_ptr<Node> child = std::move(children_.back());
    children_.pop_back();
    child->parent_ = nullptr;
  }
}

void Node::run(Action action) { scheduler().run(*this, std::move(action)); }

void Node::stopActions() { scheduler().stopActionsOf(*this); }

void Node::place(const Placement& placement) {
  position_ = placement.position;
  setScale(placement.scale);
  rotation_ = placement.rotation;
  anchor_ = placement.anchor;
  opacity_ = placement.opacity;
  visible_ = placement.visible;
}

Rect Node::box() const { return toParent().bounds({0, 0, size_.width, size_.height}); }

Rect Node::screenBox() const { return toScreen().bounds({0, 0, size_.width, size_.height}); }

bool Node::contains(Vec2 screenPoint) const {
  // The box is in the parent's space, so the point has to be brought there too.
  return box().contains(parent_ != nullptr ? parent_->fromScreen(screenPoint) : screenPoint);
}

void Node::visit(Renderer& renderer, const Transform& parentToSurface) const {
  if (!visible_) return;
  const Transform toSurface = parentToSurface * toParent();
  draw(renderer, toSurface);
  for (const auto& child : children_) child->visit(renderer, toSurface);
}

Transform Node::toParent() const {
  const float radians = rotation_ * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  Transform transform{Vec2{cosine, -sine} * scale_.x, Vec2{sine, cosine} * scale_.y, {}};
  // Shifts the origin so that the anchor lands on position_. With size 100 by 50, scale 2, no
  // rotation, a centred anchor and position (200, 100), the anchor's offset is (100, 50), and so
  // is the origin.
  transform.origin = position_ - transform({anchor_.x * size_.width, anchor_.y * size_.height});
  return transform;
}

Transform Node::toScreen() const {
  return parent_ != nullptr ? parent_->toScreen() * toParent() : toParent();
}

std::weak_ptr<void> Node::lifetime() {
  if (!lifetime_) lifetime_ = std::make_shared<char>();
  return lifetime_;
}

}  // namespace tovalune
