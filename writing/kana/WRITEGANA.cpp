/*
 * Leads from a grid of kana through an optional introduction to the writing view. Picking a tile
 * or moving to the next item changes letterIndex_ and arms opening_, which calls openLetter. A
 * hiragana then gets its picture word, whose cue starts the writing later; a katakana goes to
 * writing directly. hiraganaMode_ decides which grid is current, which script item() reports and
 * whether the picture word or the row strip stands beside the guide.
 */
#include "writing/kana/WRITEGANA.hpp"

#include "app/shared/Buttons.hpp"
#include "engine/render/Pictures.hpp"
#include "writing/Depth.hpp"
#include "writing/rules/Gojuon.hpp"
#include "writing/rules/WritingLayout.hpp"

namespace tovalune::writing {
namespace {

constexpr CanvasStyle kCanvas{.brushPicture = "dotgray70.png", .brushSize = 70, .trailZ = kRewardZ};
constexpr ByPlatform<float> kTilePulse{.pad = 0.3f, .phone = 0.15f};

}  // namespace

// Both grids are built hidden, then the hiragana one is opened, to match the initial value of
// hiraganaMode_.
WRITEGANA::WRITEGANA()
    : WritingScene(SceneWriteGana, "bearsong.mp3", kCanvas),
      hiraganaGrid_(setuppercase()),
      katakanaGrid_(setdowncase()),
      caseToggle_(
          sceneMenu().add<Toggle>({.position = kResetPlace.get(), .scale = kRoundButtonScale.get()},
                                  "btnhira.png", "btnkata.png", [this] { changeCase(); })) {
  pictures().addSheet("Image_ISFOR01.plist");
  hiraganaGrid_.open();
}

Chooser& WRITEGANA::addGrid(Script script, std::string_view sheet) {
  // The sheet is added before the tiles that name its frames.
  pictures().addSheet(sheet);
  auto& grid = add<Chooser>({.z = kChooserZ, .visible = false}, kTileScale, kTilePulse.get());
  // Tiles are added in kana order, so a picked index plus one is the kana's number, as item()
  // assumes.
  for (int number = 1; number <= kKanaCount; ++number) {
    grid.addTile(tileFrame({script, number}), gojuonPlace(number, platformType()).get());
  }
  return grid;
}

Item WRITEGANA::item() const {
  return {hiraganaMode_ ? Script::hiragana : Script::katakana, letterIndex_ + 1};
}

void WRITEGANA::changeCase() {
  playButtonSound();
  if (currentGrid().chooserEnabled()) {
    // Hidden before the flag flips, because currentGrid() follows the flag and would otherwise
    // hide the wrong grid.
    currentGrid().setVisible(false);
    hiraganaMode_ = !hiraganaMode_;
    currentGrid().open();
  }
  caseToggle_.select(hiraganaMode_ ? 0 : 1);  // it has turned even if the press was refused
}

void WRITEGANA::showChooser() {
  currentGrid().open();
  caseToggle_.setVisible(true);
}

void WRITEGANA::tap(Vec2 point) {
  // While the picture screen is up, the strip has first claim on a tap and the grid gets none.
  // Once pictureMode() is false, taps go on to the grid's pick.
  if (pictureLayer_ && pictureLayer_->pictureMode()) {
    if (rowStrip_->covers(point)) return rowStrip_->tap(point);
    pictureLayer_->pictureScreenTap(point);
  } else if (const std::optional<int> picked = currentGrid().pick(point)) {
    letterIndex_ = *picked;
    playSound();
    opening_.after(kOpenAfter);
  }
}

void WRITEGANA::openNextItem() {
  ++letterIndex_;
  opening_.after(0);
}

void WRITEGANA::openLetter() {
  currentGrid().setVisible(false);
  caseToggle_.setVisible(false);
  if (hiraganaMode_) {
    setPicLayer();
  } else {
    setTouchedLetter();
  }
  // Both scripts get a strip. For a hiragana it lasts until the removeStrip cue; for a katakana it
  // stays beside the guide.
  setUm();
}

void WRITEGANA::setPicLayer() {
  // The cues capture this scene, which is also the parent of the picture word that holds them.
  const PictureWord::Cues cues{.removeStrip = [this] { removeUmLayer(); },
                               .startWriting = [this] { setTouchedLetter(); }};
  pictureLayer_.replace(add<PictureWord>({.z = kPictureWordZ}, item().number, cues));
  showButtonsOf(View::introduction);
}

void WRITEGANA::setTouchedLetter() {
  openWritingView();
  writeOn();
}

void WRITEGANA::setUm() { rowStrip_.replace(add<RowStrip>({.z = kRowStripZ}, item())); }

void WRITEGANA::dropIntroduction() {
  // Cancelled first, or a letter picked just before would still open after its introduction was
  // dropped.
  opening_.cancel();
  pictureLayer_.remove();
  removeUmLayer();
}

bool WRITEGANA::isBesideGuide(Vec2 point) const {
  // The row strip cannot be asked in hiragana mode, as the cue has removed it by the time writing
  // starts.
  return hiraganaMode_ ? pictureLayer_->covers(point) : rowStrip_->covers(point);
}

void WRITEGANA::tapBesideGuide(Vec2 point) {
  if (hiraganaMode_) return pictureLayer_->sideTap(point);
  rowStrip_->tap(point);
}

void WRITEGANA::celebrate() {
  if (hiraganaMode_) return pictureLayer_->celebrate();
  rowStrip_->celebrate();
}

}  // namespace tovalune::writing
