#pragma once

#include <functional>

#include "engine/scene/Label.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune::writing {

/// Introduces a hiragana: a card with the letter, over a picture of something that is spelt with
/// it. A tap on the picture reveals the word. Then all three leave, and picture and word come back
/// beside the place where the letter is written.
class PictureWord final : public Node {
 public:
  /// What the scene does on the way from the picture screen to writing.
  struct Cues {
    std::function<void()> removeStrip;
    std::function<void()> startWriting;
  };

  PictureWord(int kanaNumber, Cues cues);

  /// True until the picture screen starts to leave.
  bool pictureMode() const { return pictureMode_; }
  void pictureScreenTap(Vec2 point);

  // These three are for the time beside the letter.
  bool covers(Vec2 point) const;
  void sideTap(Vec2 point);
  void celebrate();

 private:
  void tapCard(Vec2 point);
  void tapPicture(Vec2 point);
  void revealWord();
  void playWord() const;

  void moveWrite();
  /// The exits.
  void movePicLayer();
  /// The return, beside the letter.
  void movePicLayer2();
  void nudgeSideItems();

  int kanaNumber_;
  Sprite& letterCard_;
  Sprite& picture_;
  Sprite* wordPicture_ = nullptr;  // from the reveal on
  Label* wordLabel_ = nullptr;     // beside the letter
  bool pictureMode_ = true;

  Timer speech_{[this] { playWord(); }};
  Timer leave_{[this] { moveWrite(); }};
  Timer exits_{[this] { movePicLayer(); }};
  Timer removeStrip_;
  Timer comeBack_{[this] { movePicLayer2(); }};
  Timer startWriting_;
};

}  // namespace tovalune::writing
