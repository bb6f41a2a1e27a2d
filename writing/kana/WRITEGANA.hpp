#pragma once

#include <memory>

#include "writing/Chooser.hpp"
#include "writing/WritingScene.hpp"
#include "writing/kana/PictureWord.hpp"
#include "writing/kana/RowStrip.hpp"

namespace tovalune::writing {

/// Writing the 46 kana. A hiragana is introduced by its picture word, which then stands beside the
/// guide; a katakana is written at once, beside its row.
class WRITEGANA final : public WritingScene {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<WRITEGANA>(); }

  WRITEGANA();

 private:
  Item item() const override;
  void openNextItem() override;
  void dropIntroduction() override;
  void showChooser() override;
  void tap(Vec2 point) override;
  bool isBesideGuide(Vec2 point) const override;
  void tapBesideGuide(Vec2 point) override;
  void celebrate() override;

  Chooser& setuppercase() { return addGrid(Script::hiragana, "Image_WRITEGANA01.plist"); }
  Chooser& setdowncase() { return addGrid(Script::katakana, "Image_WRITEGANA02.plist"); }
  Chooser& addGrid(Script script, std::string_view sheet);
  Chooser& currentGrid() const { return hiraganaMode_ ? hiraganaGrid_ : katakanaGrid_; }
  void changeCase();

  void openLetter();
  /// The picture screen.
  void setPicLayer();
  /// The writing view.
  void setTouchedLetter();
  /// The row strip.
  void setUm();
  void removeUmLayer() { rowStrip_.remove(); }

  PreloadedEffects effects_{"effect3.mp3", "effect4.mp3", "effect5.mp3", "selectcolor.mp3"};
  Chooser& hiraganaGrid_;
  Chooser& katakanaGrid_;
  Toggle& caseToggle_;
  NodeRef<PictureWord> pictureLayer_;
  NodeRef<RowStrip> rowStrip_;
  bool hiraganaMode_ = true;
  int letterIndex_ = 0;
  Timer opening_{[this] { openLetter(); }};
};

}  // namespace tovalune::writing
