#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/Geometry.hpp"
#include "engine/scene/Action.hpp"

namespace tovalune {

class Renderer;

struct Touch {
  int id = 0;  ///< 0 for the first finger
  Vec2 point;  ///< in design units; it may lie outside the design area
};

/// How a node starts out in its parent.
struct Placement {
  int z = 0;
  Vec2 position;
  float scale = 1;
  float rotation = 0;
  Vec2 anchor{0.5f, 0.5f};
  int opacity = 255;
  bool visible = true;
};

/// A member of the scene tree. A plain node has no size and shows nothing, and serves as a layer; a
/// scene is a node without a parent.
///
/// A node owns its children. They are drawn over it by rising z, ties in the order of adding, and
/// their positions count from its bottom left corner.
class Node {
 public:
  static constexpr int kOpaque = 255;

  Node() { ++liveCount_; }
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  /// Makes a child:  `Sprite& dog = add<Sprite>({.z = 1, .position = centre}, "dog.png");`
  template <std::derived_from<Node> Child = Node, class... Arguments>
  Child& add(const Placement& placement, Arguments&&... arguments) {
    auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
    Child& added = *child;
    adopt(std::move(child), placement);
    return added;
  }

  /// Destroys this node at once, with its children, actions and timers. One of its own callbacks
  /// may do so, as the last thing it does with the node.
  void removeFromParent();
  void removeAllChildren();

  Node* parent() const { return parent_; }
  /// Back to front.
  std::span<const std::unique_ptr<Node>> children() const { return children_; }

  /// Starts an action beside those already running. It waits while the node is not entered.
  void run(Action action);
  void stopActions();

  /// Whether the node belongs to a scene that the director is running.
  bool isEntered() const { return parent_ != nullptr ? parent_->isEntered() : entered_; }
  /// For the director.
  void enterAsScene() { entered_ = true; }

  /// Takes on everything but the z, which is settled when the node is added.
  void place(const Placement& placement);

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }

  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }

  /// Degrees clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  /// From 0 to 255. It does not pass to the children.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity) { opacity_ = opacity; }

  /// A hidden node hides its children too, and none of them is offered a touch.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  /// Unscaled.
  Size size() const { return size_; }

  /// The upright box around the node as scaled and rotated, whether hidden or not: in its parent's
  /// space, and on the screen.
  Rect box() const;
  Rect screenBox() const;

  /// Whether a point on the screen lies in `box()`, edges included.
  bool contains(Vec2 screenPoint) const;

  /// A point on the screen, in the space of this node's children.
  Vec2 fromScreen(Vec2 screenPoint) const { return toScreen().inverse()(screenPoint); }

  /// Draws the node and its children, unless it is hidden.
  void visit(Renderer& renderer, const Transform& parentToSurface = {}) const;

  /// A new touch is offered to the nodes from front to back, until one claims it by returning true.
  /// Only that one hears the rest of it. A node that declines must leave the tree as it is.
  virtual bool touchBegan(const Touch& /*touch*/) { return false; }
  virtual void touchMoved(const Touch& /*touch*/) {}
  virtual void touchEnded(const Touch& /*touch*/) {}
  virtual void touchCancelled(const Touch& /*touch*/) {}

  static int liveCount() { return liveCount_; }

 protected:
  void setSize(Size size) { size_ = size; }

  /// Draws the node itself.
  virtual void draw(Renderer& /*renderer*/, const Transform& /*toSurface*/) const {}

 private:
  template <class>
  friend class NodeRef;

  void adopt(std::unique_ptr<Node> child, const Placement& placement);
  Transform toParent() const;
  Transform toScreen() const;
  std::weak_ptr<void> lifetime();

  static inline int liveCount_ = 0;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::shared_ptr<void> lifetime_;
  int z_ = 0;
  Vec2 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Vec2 anchor_{0.5f, 0.5f};
  Size size_;
  int opacity_ = kOpaque;
  bool visible_ = true;
  bool entered_ = false;
};

/// Refers to a node that comes and goes, and turns empty when the node is destroyed. For a child
/// that lives as long as its parent, a plain reference does.
template <class T>
class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(T& node) : node_(&node), lifetime_(static_cast<Node&>(node).lifetime()) {}

  T* get() const { return lifetime_.expired() ? nullptr : node_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  /// Takes the node out of the scene, if it is still there.
  void remove() {
    if (T* node = get()) node->removeFromParent();
  }

  /// Removes the earlier node and refers to the new one:  `stamp_.replace(add<Sprite>(...))`.
  T& replace(T& node) {
    remove();
    *this = NodeRef(node);
    return node;
  }

 private:
  T* node_ = nullptr;
  std::weak_ptr<void> lifetime_;
};

}  // namespace tovalune
