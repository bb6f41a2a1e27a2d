#pragma once

#include <memory>

#include "app/CommonS.hpp"
#include "app/Sound.hpp"
#include "app/shared/ReviewPrompt.hpp"
#include "drawing/Camera.hpp"
#include "drawing/Canvases.hpp"
#include "drawing/Exporter.hpp"
#include "drawing/OpenPicture.hpp"
#include "drawing/Painter.hpp"
#include "drawing/Palettes.hpp"
#include "drawing/PictureList.hpp"
#include "drawing/Selection.hpp"
#include "drawing/Toolbar.hpp"

namespace tovalune::drawing {

/// The colouring book: a list of pictures, any of which opens onto the canvas to be painted.
class HDrawing final : public CommonS {
 public:
  static std::unique_ptr<Node> scene();

  HDrawing();

  // Only the first finger counts here, though another may press a button meanwhile.
  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 private:
  enum class Mode { list, zooming, drawing };

  void displayBackground();
  Toolbar::Handlers buttonHandlers();
  void moveToHome();

  // Opening a picture, and the end of its zoom.
  void setDrawingMode(int pictureNumber);
  void drawingModeAfter();
  // Closing it, and the end of that zoom.
  void checked();
  void checkedAfter();
  void slideTools(Slide slide);

  void beginDrawingTouch(Vec2 point);
  void pickCrayon(int index);
  void doErase();
  void checkDotSize();
  void checkTool();
  void showSelection();

  void captureImage();
  bool keepPainting();

  SceneMusic music_{"bearsong.mp3"};
  PreloadedEffects effects_{"shutter.mp3", "nextbutton.mp3", "prebutton.mp3", "selectcolor.mp3"};
  Selection selection_;
  Canvases canvases_;
  Painter painter_;
  Toolbar toolbar_;
  Camera camera_;
  Palettes palettes_;
  PictureList list_;
  Exporter exporter_;
  ReviewPrompt reviewPrompt_;

  Mode mode_ = Mode::list;
  NodeRef<OpenPicture> picture_;
  bool canvasDirty_ = false;  // painted or erased since it was opened
};

}  // namespace tovalune::drawing
