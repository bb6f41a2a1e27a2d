/*
 * Plays out what follows a judged try. Either result stores the item, raises `resultShown_`, plays
 * a sound, puts up a stamp and sets timers that count from that moment. Success speaks the item
 * twice and then calls `afterSuccess_`; failure calls `reloadWrite_` for another try. `cancel`
 * stops whatever is pending.
 */
#include "writing/Result.hpp"

#include "app/Sound.hpp"
#include "writing/Depth.hpp"
#include "writing/rules/WritingLayout.hpp"

namespace tovalune::writing {
namespace {

// Seconds from the judgement.
struct Timeline {
  float secondSpeech;
  float nextItem;
  float anotherTry;
};

constexpr float kFirstSpeech = 2.4f;
constexpr ByScript<Timeline> kTimeline{
    .hiragana = {4.0f, 6.0f, 2.0f}, .katakana = {4.0f, 5.6f, 2.0f}, .numbers = {3.9f, 5.8f, 1.0f}};
// These take longer to say.
constexpr Timeline kAboveTenTimeline{4.1f, 6.2f, 1.0f};

constexpr ByPlatform<float> kKanaStampScale{.pad = 0.5f, .phone = 0.45f};
constexpr float kNumberStampScale = 0.45f;
constexpr LayoutPoint kUpToTenTryPlace{240, 160, {{48, 64}, {88, 0}, {32, 0}}};

// Ten itself still counts with the lower numbers: its next item comes after 5.8 seconds, that of
// eleven after 6.2.
bool isAboveTen(Item item) { return item.script == Script::numbers && item.number > 10; }

const Timeline& timelineOf(Item item) {
  return isAboveTen(item) ? kAboveTenTimeline : kTimeline.of(item.script);
}

Vec2 guideCentre(Item item) { return guideSpot(item, platformType()).position; }

Vec2 tryStampPosition(Item item) {
  const bool upToTen = item.script == Script::numbers && !isAboveTen(item);
  return upToTen ? kUpToTenTryPlace.get() : guideCentre(item);
}

}  // namespace

void speak(Item item) {
  if (item.script == Script::numbers) return speakNumber(item.number);
  speakKana(item.number);
}

Result::Result(Node& scene, std::function<void()> afterSuccess, std::function<void()> reloadWrite)
    : scene_(scene), afterSuccess_(std::move(afterSuccess)), reloadWrite_(std::move(reloadWrite)) {}

void Result::showSuccess(Item item) {
  // Set first, since `addStamp` takes the scale from it and both speech timers read it when they
  // fire.
  item_ = item;
  resultShown_ = true;
  playEffect("correct.mp3");
  // The stamp is gone after 0.3 + 1 + 1 = 2.3 seconds, just before the first speech at 2.4.
  goodStamp_.replace(addStamp("good.png", guideCentre(item)))
      .run(sequence(delay(0.3f), fadeIn(1), delay(1), call([this] { removeSuccessStamp(); })));
  playSound1_.after(kFirstSpeech);
  playSound2_.after(timelineOf(item).secondSpeech);
  afterSuccess_.after(timelineOf(item).nextItem);
}

void Result::showFailure(Item item) {
  item_ = item;
  resultShown_ = true;
  playEffect("wrong.mp3");
  Sprite& stamp = addStamp("try.png", tryStampPosition(item));
  stamp.run(sequence(fadeIn(1), delay(1), call([&stamp] { stamp.removeFromParent(); })));
  // Drops the references to stamps that have removed themselves, or the list would grow with each
  // wrong try.
  std::erase_if(tryStamps_, [](const NodeRef<Sprite>& gone) { return !gone; });
  tryStamps_.emplace_back(stamp);
  // For numbers the next try starts after 1 second, while the stamp takes 2 to go.
  reloadWrite_.after(timelineOf(item).anotherTry);
}

void Result::cancel() {
  flagReset();
  removeSuccessStamp();
  removeFailStamps();
  // A timer left running could still speak, or move on to the next item after the child has reset
  // or left.
  for (Timer* step : {&playSound1_, &playSound2_, &afterSuccess_, &reloadWrite_}) step->cancel();
}

void Result::removeFailStamps() {
  for (NodeRef<Sprite>& stamp : tryStamps_) stamp.remove();
  tryStamps_.clear();
}

Sprite& Result::addStamp(std::string_view picture, Vec2 position) {
  const float scale = item_.script == Script::numbers ? kNumberStampScale : kKanaStampScale.get();
  return scene_.add<Sprite>({.z = kRewardZ, .position = position, .scale = scale, .opacity = 0},
                            picture);
}

}  // namespace tovalune::writing
