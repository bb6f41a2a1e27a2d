#pragma once

#include <string>
#include <string_view>

#include "engine/render/Renderer.hpp"
#include "engine/scene/Node.hpp"

namespace tovalune {

/// A node that shows a picture, one design unit to a pixel.
class Sprite : public Node {
 public:
  /// A sheet frame or a file, as `Pictures::find` has it; empty if it can't be loaded.
  explicit Sprite(std::string_view name) { show(name); }
  /// The given part of it.
  Sprite(std::string_view name, PixelRect part);
  explicit Sprite(Picture picture, std::string_view name = {}) { show(std::move(picture), name); }

  /// Changes the picture, and with it the size.
  void show(std::string_view name);
  void show(Picture picture, std::string_view name = {});

  const Picture& picture() const { return picture_; }
  /// What is shown: a file's or a frame's name, or a label's text.
  const std::string& name() const { return name_; }

  void setBlend(Blend blend) { blend_ = blend; }
  void setFilter(Filter filter) { filter_ = filter; }

 protected:
  void draw(Renderer& renderer, const Transform& toSurface) const override;
  Ink ink() const;

 private:
  Picture picture_;
  std::string name_;
  Blend blend_ = Blend::over;
  Filter filter_ = Filter::linear;
};

}  // namespace tovalune
