/*
 * Runs the introduction as a chain of timers. The first tap on the picture adds the word and arms
 * leave_; when that fires, moveWrite schedules the exits, the removal of the strip, the return and
 * the start of writing. movePicLayer sends card, picture and word away, and movePicLayer2 brings
 * back the last two with a romaji label. The methods for the time beside the letter use the word
 * and label pointers directly, so they may be called only after that return.
 */
#include "writing/kana/PictureWord.hpp"

#include <fmt/core.h>

#include <array>

#include "app/Sound.hpp"
#include "app/content/PictureNames.hpp"
#include "app/shared/Motions.hpp"
#include "engine/Random.hpp"
#include "writing/Nudge.hpp"
#include "writing/kana/StarBurst.hpp"
#include "writing/rules/WritingLayout.hpp"

namespace tovalune::writing {
namespace {

constexpr LayoutPoint kCardPlace{240, 280, {{32, 96}, {88, 0}, {32, 0}}};
constexpr ByPlatform<float> kCardScale{.pad = 0.6f, .phone = 0.5f};
constexpr ByPlatform<float> kPictureScale{.pad = 1.2f, .phone = 1.1f};
constexpr ByPlatform<float> kWordScale{.pad = 1.0f, .phone = 0.8f};
constexpr float kWordDrop = 240;
constexpr Offsets kWordOffsets{.pad = {0, -40}};
constexpr ByPlatform<float> kNarrowedWordHeight{.pad = 1.0f, .phone = 0.48f};

constexpr TextStyle kWordLabelStyle{.font = "fonts/kgb.ttf", .size = 30, .outlineWidth = 4};

constexpr int kCardBurst = 4;
constexpr int kPictureBurst = 1;
constexpr int kSideBurst = 3;

// Each of the three leaves in one of three ways. The picture's way has a sound.
constexpr int kExitCount = 3;
// Indexed by the picture's way, so the order must match the branches of pictureExit.
constexpr std::array<std::string_view, kExitCount> kExitSounds{"effect3.mp3", "effect4.mp3",
                                                               "effect5.mp3"};

// On the picture screen the picture waits to be tapped, and the card and the word answer taps.
Action iconAction() { return breathe(kPictureScale.get()); }

// The swell and the hop run side by side. The second move is the first one negated, so a finished
// hop ends where it began.
Action alphaAction() {
  constexpr Vec2 kHop = layoutVector(0, 4);
  return together(nudge(kCardScale.get(), kCardScale.get() + 0.15f),
                  sequence(moveBy(kNudgeSeconds, kHop), moveBy(kNudgeSeconds, -kHop)));
}

Action wordAction(float rest) { return nudge(rest, rest + 0.15f); }

Action spinAway(float seconds, float degrees) {
  return together(scaleTo(seconds, 0), rotateBy(seconds, degrees));
}

// Way 0 shrinks, 1 fades and any other spins, so the ways drawn must stay within 0..2 to be
// equally likely.
Action cardExit(int way) {
  if (way == 0) return scaleBy(0.2f, 0);
  return way == 1 ? fadeOut(0.2f) : spinAway(0.3f, -360);
}

Action pictureExit(int way) {
  if (way == 0) return scaleBy(0.6f, 0);
  return way == 1 ? fadeOut(0.6f) : spinAway(0.6f, -720);
}

// Way 0 takes the width to nothing but multiplies the height by its own factor: 1.0 on a pad keeps
// it, 0.48 on a phone roughly halves it.
Action wordExit(int way) {
  if (way == 0) return scaleBy(0.6f, 0, kNarrowedWordHeight.get());
  return way == 1 ? scaleBy(0.6f, 0) : fadeOut(0.6f);
}

}  // namespace

PictureWord::PictureWord(int kanaNumber, Cues cues)
    : kanaNumber_(kanaNumber),
      letterCard_(add<Sprite>({.position = kCardPlace.get(), .scale = kCardScale.get()},
                              fmt::format("hc{:02}", kanaNumber))),
      picture_(add<Sprite>({.position = kScreenCentre.get(), .scale = kPictureScale.get()},
                           wordPicture(kanaNumber))),
      removeStrip_(std::move(cues.removeStrip)),
      startWriting_(std::move(cues.startWriting)) {
  picture_.run(iconAction());
}

// The card is tested first, so it takes the tap where it overlaps the picture.
void PictureWord::pictureScreenTap(Vec2 point) {
  if (letterCard_.contains(point)) return tapCard(point);
  if (picture_.contains(point)) tapPicture(point);
}

void PictureWord::tapCard(Vec2 point) {
  setParticle4(*parent(), point, kCardBurst);
  speakKana(kanaNumber_);
  letterCard_.run(alphaAction());
}

void PictureWord::tapPicture(Vec2 point) {
  // The word is made once, so leave_ is armed by the first tap alone. Later taps replay the word
  // without putting off the departure.
  if (wordPicture_ == nullptr) revealWord();
  setParticle4(*parent(), point, kPictureBurst);
  // revealWord adds the word without a scale, so its resting size is set here, before the nudge
  // starts from it.
  wordPicture_->setScale(kWordScale.get());
  wordPicture_->run(wordAction(kWordScale.get()));
  speech_.restart(0);
}

void PictureWord::revealWord() {
  // The picture may be stopped in mid-breath, so its resting scale is put back.
  picture_.stopActions();
  picture_.setScale(kPictureScale.get());
  const auto [x, y] = picture_.position();
  wordPicture_ =
      &add<Sprite>({.position = sccp(x, y - kWordDrop, kWordOffsets)}, wordLabel(kanaNumber_));
  leave_.after(1.0f);
}

void PictureWord::playWord() const { speakWord(kanaNumber_); }

void PictureWord::moveWrite() {
  // Switched off at once, 0.6 before anything moves, so that the scene stops sending taps to the
  // picture screen.
  pictureMode_ = false;
  // The delays all count from now. The exits start at 0.6 and last at most 0.6, so they are over
  // by 1.2, before the return at 1.3. With the wait in revealWord, writing starts 2.3 after the
  // first tap on the picture.
  exits_.after(0.6f);
  removeStrip_.after(1.0f);
  comeBack_.after(1.3f);
  startWriting_.after(1.3f);
}

void PictureWord::movePicLayer() {
  letterCard_.run(cardExit(randomSource().below(kExitCount)));
  // Each of the three draws its own way. The picture's is kept because it also picks the sound.
  const int pictureWay = randomSource().below(kExitCount);
  playEffect(kExitSounds[pictureWay]);
  picture_.run(pictureExit(pictureWay));
  wordPicture_->run(wordExit(randomSource().below(kExitCount)));
}

void PictureWord::movePicLayer2() {
  const SideLayout side = sideLayout(kanaNumber_, platformType());
  // Stopped first, or an exit still running could go on changing what is placed next.
  picture_.stopActions();
  picture_.place({.position = side.picture.position, .scale = side.picture.scale});
  wordPicture_->stopActions();
  // Only the position is given here; the word's scale beside the letter is set by nudgeSideItems
  // at the end.
  wordPicture_->place({.position = side.word.position});
  wordLabel_ = &add<Label>({.position = side.label}, kana(kanaNumber_).wordRomaji, kWordLabelStyle);
  nudgeSideItems();
}

bool PictureWord::covers(Vec2 point) const {
  return picture_.contains(point) || wordPicture_->contains(point) || wordLabel_->contains(point);
}

void PictureWord::sideTap(Vec2 point) {
  speech_.restart(0);
  nudgeSideItems();
  setParticle4(*parent(), point, kSideBurst);
}

// Scales are looked up again for this kana, since the ones used on the picture screen no longer
// hold. The label rests at 1.
void PictureWord::nudgeSideItems() {
  const SideLayout side = sideLayout(kanaNumber_, platformType());
  wordPicture_->setScale(side.word.scale);
  wordPicture_->run(wordAction(side.word.scale));
  wordLabel_->run(nudge(1, 1.05f));
  picture_.run(nudge(side.picture.scale, side.picture.scale + 0.05f));
}

// Same resting scales as nudgeSideItems, with a smaller swell for word and label, 0.025, than for
// the picture, 0.05.
void PictureWord::celebrate() {
  const SideLayout side = sideLayout(kanaNumber_, platformType());
  wordPicture_->run(wobble(0.4f, side.word.scale, side.word.scale + 0.025f));
  wordLabel_->run(wobble(0.4f, 1, 1.025f));
  picture_.run(wobble(0.4f, side.picture.scale, side.picture.scale + 0.05f));
}

}  // namespace tovalune::writing
