#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/CommonS.hpp"
#include "app/Sound.hpp"
#include "app/shared/ReviewPrompt.hpp"
#include "writing/CrayonPanel.hpp"
#include "writing/GuidePair.hpp"
#include "writing/Result.hpp"
#include "writing/canvas/StrokeCanvas.hpp"
#include "writing/rules/StrokeOrder.hpp"

namespace tovalune::writing {

/// What writing kana and writing numbers have in common. An item is picked in a chooser, introduced
/// in the scene's own way and written over its guide; a good try leads on to the next item, and the
/// last item back to the chooser.
class WritingScene : public CommonS {
 public:
  ~WritingScene() override;

  bool touchBegan(const Touch& touch) final;
  void touchMoved(const Touch& touch) final;
  void touchEnded(const Touch& touch) final;
  void touchCancelled(const Touch& touch) final;

 protected:
  enum class View { chooser, introduction, writing };

  /// From a pick until its item opens.
  static constexpr float kOpenAfter = 0.8f;

  WritingScene(SceneId id, std::string_view music, const CanvasStyle& canvasStyle);

  void showButtonsOf(View view);
  void playSound() const { speak(item()); }

  /// Puts up the item's guide, markers and buttons. Strokes are taken from `writeOn` on.
  void openWritingView(std::function<void()> onGuideShown = {});
  void writeOn() { writeEnabled_ = true; }

 private:
  /// What was picked last, or has followed it.
  virtual Item item() const = 0;
  /// Moves on to the item after this one.
  virtual void openNextItem() = 0;
  /// Removes the scene's own part of the item, and cancels its pending steps.
  virtual void dropIntroduction() = 0;
  virtual void showChooser() = 0;

  /// A release while nothing is being written.
  virtual void tap(Vec2 point) = 0;

  // For a scene that keeps something to tap beside the guide.
  virtual bool isBesideGuide(Vec2 /*point*/) const { return false; }
  virtual void tapBesideGuide(Vec2 /*point*/) {}
  virtual void celebrate() {}

  void displayBackground();
  void displayMainMenu();

  bool crayonPanelOpen() const { return crayonPanel_ && crayonPanel_->crayonPanelOpen(); }
  bool takesStrokes() const { return writeEnabled_ && !crayonPanelOpen(); }
  void moveCrayonLayer();
  void setColor() { canvas_.setColor(chosenCrayon()); }

  /// Begins a try with fresh markers.
  void displaySequence();
  void testPoint(Vec2 point);
  void followUpFailure();
  void testRelease(Vec2 point);

  void isSuccess();
  void isFailure();
  void reloadWrite();
  void resetBtn();
  void afterSuccess();
  /// Back to the chooser.
  void moveWriteMain();
  void leaveItem();

  SceneMusic music_;
  StrokeCanvas& canvas_;
  GuidePair guide_{*this};
  std::optional<StrokeOrder> order_;  // none between items, or if the markers can't be loaded
  Result result_{*this, [this] { afterSuccess(); }, [this] { reloadWrite(); }};
  NodeRef<CrayonPanel> crayonPanel_;
  ReviewPrompt review_;
  bool writeEnabled_ = false;

  Button* homeItem_ = nullptr;
  Button* backItem_ = nullptr;
  Button* resetItem_ = nullptr;
  Button* crayonItem_ = nullptr;
  Button* soundItem_ = nullptr;
};

}  // namespace tovalune::writing
