#pragma once

#include <functional>

#include "drawing/Selection.hpp"
#include "drawing/Slide.hpp"
#include "engine/scene/Menu.hpp"

namespace tovalune::drawing {

/// The scene's buttons: three for the list, and four for the open picture, which start above the
/// screen. The size and tool buttons carry markers of what is chosen.
class Toolbar {
 public:
  struct Handlers {
    std::function<void()> home;
    std::function<void()> next;
    std::function<void()> prev;
    std::function<void()> check;
    std::function<void()> eraser;
    std::function<void()> size;
    std::function<void()> tool;
  };

  /// The selection must outlive the toolbar.
  Toolbar(Node& scene, Menu& menu, const Selection& selection, Handlers handlers);

  /// Brings the markers up to date.
  void showSelection();

  /// No button takes a touch from now until one of the two calls below.
  void slide(Slide slide);
  void enableListButtons() { setEnabled(true, false); }
  void enableToolButtons() { setEnabled(false, true); }

 private:
  void setEnabled(bool list, bool tools);
  void setMenuDot();  // the size button's marker

  const Selection& selection_;
  Button& homeButton_;
  Button& nextButton_;
  Button& prevButton_;
  Button& checkButton_;
  Button& eraserButton_;
  Button& sizeButton_;
  Button& toolButton_;
  Sprite& sizePreview_;
  Sprite& toolIcon_;
};

}  // namespace tovalune::drawing
