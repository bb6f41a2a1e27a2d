/*
 * Checks that paintings reach the disk, come back after a restart, and are never lost or half
 * replaced when storage fails. Closing a picture or holding the camera button saves it; the hold
 * also exports it with the lines on top. The tests read the files back and compare them with the
 * canvas as it was. A file system that fails at a chosen operation is passed to the book, while
 * the tests read through an ordinary one, so their own reads neither fail nor count.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "drawing/Exporter.hpp"
#include "tests/drawing/Book.hpp"
#include "tests/support/FailingFileSystem.hpp"
#include "tests/support/OnEachPlatform.hpp"

namespace tovalune::drawing {
namespace {

using test::Book;
using test::FailingFileSystem;
using test::isAll;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using Then = FailingFileSystem::Then;

constexpr int kDog = 2;

/// Empty unless the file is a whole picture.
Image imageAt(const std::string& path) {
  // A file that cannot be read becomes empty bytes, which are no PNG either, so both failures end
  // in an empty image.
  return Image::decodePng(FileSystem().read(path).value_or(Bytes{})).value_or(Image{});
}

Image stored(std::string_view name) { return imageAt(writablePath(name)); }

using Restarting = testing::TestWithParam<PlatformType>;
// One pad and one phone, since the two use different file names and settings keys.
INSTANTIATE_TEST_SUITE_P(, Restarting, testing::Values(Platform1024x768, Platform960x640),
                         test::platformName);

TEST_P(Restarting, BringsAPaintingBackPixelForPixel) {
  const bool pad = GetParam() == Platform1024x768;
  const std::string_view thumbnail = pad ? "hsavel_02.png" : "hsaves_02.png";
  Book book(GetParam());
  book.open(kDog);
  int area = 0;
  for (const Tool tool : {Tool::crayon, Tool::spray, Tool::brush}) {
    book.choose(tool);
    // Gives crayons 4, 11 and 18 for the areas 0, 1 and 2, so tool, color and place all differ.
    book.pickCrayon(4 + 7 * area);
    book.scribble(Book::inArea(kDog, area++));
  }
  const Image painted = Book::painting();
  book.close();
  EXPECT_TRUE(book.shows(thumbnail));
  EXPECT_EQ(stored(thumbnail).area(), (PixelRect{0, 0, 180, 180}));
  EXPECT_TRUE(stored(pad ? "hbigl_02.png" : "hbigs_02.png") == painted);
  EXPECT_EQ(settings().integer(pad ? "__hzqsavedimagepadf02" : "__hzqsavedimagef02", 0), 1);

  book.restartBook();
  EXPECT_TRUE(book.shows(thumbnail));
  book.open(kDog);
  EXPECT_TRUE(Book::painting() == painted);
  book.close();
  book.open(kDog + 1);
  // The next picture must not show what was painted in this one.
  EXPECT_TRUE(isAll(Book::painting(), kWhite));
}

class Saving : public testing::Test {
 protected:
  /// Leaves the open picture different from before, and gives it.
  Image dab() {
    // Cycles through crayons 1 to 20, so two dabs in a row never share a color: the first takes 2,
    // the 20th takes 1, the 21st takes 2 again.
    book.pickCrayon(1 + ++dabs % 20);
    book.tap(spot);
    // Gives a crayon stroke time to be merged; before that the painting would look unchanged.
    book.wait(0.05);
    return Book::painting();
  }

  Image saveADab() {
    book.open(kDog);
    Image painted = dab();
    book.close();
    return painted;
  }

  static bool isFlagged() { return settings().integer("__hzqsavedimagepadf02", 0) == 1; }

  std::vector<std::string> exports() {
    std::vector<std::string> paths;
    // Iterating a folder that doesn't exist throws, so an empty result means that the folder is
    // there but holds nothing. The order is unspecified.
    for (const auto& file :
         std::filesystem::directory_iterator(book.dataFolder() + "/export/Velkarin")) {
      paths.push_back(file.path());
    }
    return paths;
  }

  // Declared before the book, which holds a pointer to it, so that it is built first and destroyed
  // last.
  FailingFileSystem files;
  Book book{{.fileSystem = &files}};
  const Vec2 spot = Book::inArea(kDog, 0);
  int dabs = 0;
};

TEST_F(Saving, OnlyAPaintedOrErasedPictureIsWritten) {
  book.open(kDog);
  book.close();
  // Looking at a picture without touching it must leave no file behind.
  EXPECT_FALSE(FileSystem::exists(writablePath("hbigl_02.png")));
  EXPECT_TRUE(book.shows("lf_02.png"));

  saveADab();
  const Image dabbed = stored("hsavel_02.png");
  const Image listBefore = book.screenshot();
  book.open(kDog);
  book.tap("btneraser*");
  book.close();
  // An erased picture is stored as a white one; its file is not removed.
  EXPECT_TRUE(stored("hbigl_02.png") == Image(768, 768, kWhite));
  EXPECT_FALSE(stored("hsavel_02.png") == dabbed);
  // The list has to show the new thumbnail at once, not the one it loaded earlier.
  EXPECT_FALSE(book.screenshot() == listBefore);
}

TEST_F(Saving, NothingTakesATouchDuringEitherZoom) {
  const Image painted = saveADab();
  book.restartBook();
  const auto mash = [&] {
    // The touches begin just before the zoom ends, when the buttons are nearly in place.
    book.wait(Book::kZoom - 0.02);
    book.takeEvents();
    book.tap(spot);
    for (const auto* name : {"pc09.png", "btneraser*", "btnsize*", "btntool*", "btncheck*",
                             "btnnext*", "btnprev*", "btnhome*"}) {
      book.tap(name);
    }
    book.down(book.centreOf("btncamera*"));
    // Longer than the 2.5 seconds after which an accepted hold would sound the shutter.
    book.wait(3);
    book.cancel();
    EXPECT_THAT(book.takeEffects(), IsEmpty());
  };
  book.tapPicture(kDog);
  mash();
  // The eraser was among the things tapped, so an unchanged painting shows that it was not taken.
  EXPECT_TRUE(Book::painting() == painted);
  book.tap("btncheck*");
  mash();
  EXPECT_TRUE(stored("hbigl_02.png") == painted);
  EXPECT_TRUE(book.shows("hsavel_02.png"));
}

TEST_F(Saving, ACrayonStrokeIsKeptEvenIfItIsUnderWayOrNotMergedYet) {
  for (const bool lifted : {false, true}) {
    book.open(kDog);
    book.tap("btneraser*");
    book.down(spot);
    if (lifted) book.up(spot);
    // Closes the picture while the stroke is still under the finger, or lifted but waiting to be
    // merged.
    book.tapWithSecondFinger("btncheck*");
    // The first finger goes on moving and lifts after the zoom, which must not start anything new.
    book.move(spot + Vec2{30, 0});
    book.wait(Book::kZoom);
    book.up(spot);
    EXPECT_FALSE(isAll(stored("hbigl_02.png"), kWhite));
    // A stroke left on this layer would turn up in the next picture that is opened.
    EXPECT_TRUE(isAll(Book::crayonStroke(), kTransparent));
  }
}

TEST_F(Saving, AFirstPaintingThatCannotBeWrittenIsNotFlagged) {
  book.open(kDog);
  dab();
  files.failOperation(2);
  book.close();
  // A flag without a file would promise a painting that doesn't exist, and the list keeps showing
  // the plain picture.
  EXPECT_FALSE(isFlagged());
  EXPECT_TRUE(book.shows("lf_02.png"));
}

TEST_F(Saving, NoFailingOperationOfASaveLosesWhatWasSaved) {
  saveADab();
  for (const Then then : {Then::recover, Then::keepFailing}) {
    bool failed = true;
    // Lets the first operation of a save fail, then the second, and so on. The loop ends when a
    // save finishes before reaching the chosen one, so the test needn't know how many operations a
    // save takes.
    for (int operation = 1; failed; ++operation) {
      SCOPED_TRACE(operation);
      const Image earlier = stored("hbigl_02.png");
      const Image earlierThumbnail = stored("hsavel_02.png");
      book.open(kDog);
      ASSERT_TRUE(Book::painting() == earlier);
      const Image painted = dab();
      files.failOperation(operation, then);
      book.close();
      failed = files.hasFailed();
      files.stopFailing();

      const Image kept = stored("hbigl_02.png");
      // The old picture may remain just when something failed; a damaged or missing one never
      // passes.
      EXPECT_TRUE(kept == painted || (failed && kept == earlier));
      // The thumbnail may lag behind the picture but not run ahead of it: if the old picture was
      // kept, so was its thumbnail.
      EXPECT_TRUE(kept == painted || stored("hsavel_02.png") == earlierThumbnail);
      EXPECT_EQ(stored("hsavel_02.png").width(), 180);
      EXPECT_EQ(book.find("hsavel_02.png").size().width, 180);
    }
  }
}

TEST_F(Saving, APaintingSurvivesTheLossOfItsFlag) {
  const Image painted = saveADab();
  const std::string file = writablePath(Settings::kFileName);
  // The settings file is cut in half, filled with noise or removed; each time the flag has to be
  // found again from the painting's own file.
  const std::function<void()> mishaps[] = {
      [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
      [&] { std::ofstream(file) << "\x93<\xff>noise"; },
      [&] { std::filesystem::remove(file); },
      [&] {  // as if the process had died just after writing its first painting
        std::filesystem::remove(file);
        std::filesystem::remove(writablePath("hsavel_02.png"));
      },
  };
  for (const auto& mishap : mishaps) {
    mishap();
    book.restartBook();
    EXPECT_TRUE(isFlagged());
    // Holds whether or not a missing thumbnail is made anew, as long as the list and the disk
    // agree.
    EXPECT_EQ(book.shows("hsavel_02.png"), FileSystem::exists(writablePath("hsavel_02.png")));
    book.open(kDog);
    EXPECT_TRUE(Book::painting() == painted);
  }
}

// The file is intact and just can't be read for the moment. The canvas opened in its place doesn't
// hold the painting, so saving it would destroy the good file.
TEST_F(Saving, APaintingThatCouldNotBeReadIsNotSavedOver) {
  const Image painted = saveADab();
  files.failOperation(1, Then::keepFailing);
  book.open(kDog);
  files.stopFailing();
  book.tap("btneraser*");
  book.close();
  EXPECT_TRUE(stored("hbigl_02.png") == painted);
}

TEST_F(Saving, DamagedFilesGiveAWhiteCanvasThatCanBeSavedAgain) {
  saveADab();
  // Cut files can still be read but not decoded. Unlike a failed read, this doesn't block later
  // saves, as there is nothing left to keep.
  std::filesystem::resize_file(writablePath("hbigl_02.png"), 500);
  std::filesystem::resize_file(writablePath("hsavel_02.png"), 500);
  book.restartBook();
  EXPECT_TRUE(book.shows("lf_02.png"));
  book.open(kDog);
  EXPECT_TRUE(isAll(Book::painting(), kWhite));

  dab();
  // Saves once in mid-session; the dab after it must still count as a change when the picture is
  // closed.
  book.holdCamera();
  const Image painted = dab();
  book.close();
  EXPECT_TRUE(stored("hbigl_02.png") == painted);
}

using Exporting = Saving;

TEST(ExportName, PadsTheNumberButNotTheDate) {
  // tm counts months from 0 and years from 1900, so 5, 2 and 125 give 2025, 3 and 5, followed by 7
  // padded to 0007. A number of more than four digits is written in full.
  EXPECT_EQ(exportName({.tm_mday = 5, .tm_mon = 2, .tm_year = 125}, 7),
            "/Velkarin/zqscreenshot2025350007.png");
  EXPECT_EQ(exportName({.tm_mday = 31, .tm_mon = 11, .tm_year = 125}, 12345),
            "/Velkarin/zqscreenshot2025123112345.png");
}

TEST_F(Exporting, AHoldSavesThePaintingAndExportsItUnderTheLines) {
  book.open(kDog);
  const Image painted = dab();
  book.takeEvents();
  const double start = book.time();
  book.down(book.centreOf("btncamera*"));
  // Far longer than needed, to show that one hold exports just once.
  book.wait(6);
  EXPECT_EQ(book.find("capturetext*").opacity(), 255);
  book.up({});
  EXPECT_FALSE(book.shows("capturetext*"));

  const std::vector<test::Event> events = book.takeEvents();
  ASSERT_THAT(events, SizeIs(2));
  EXPECT_EQ(events[0].name, "shutter.mp3");
  EXPECT_NEAR(events[0].time - start, 2.5, 0.001);
  EXPECT_NEAR(events[1].time - start, 2.8, 0.001);
  ASSERT_THAT(book.host().exported, ElementsAre(EndsWith("0001.png")));
  // Stores the number for the next export, as 0001 has been used.
  EXPECT_EQ(settings().integer("zqsavecount", 0), 2);
  EXPECT_TRUE(isFlagged() && stored("hbigl_02.png") == painted);

  const Image exported = imageAt(book.host().exported[0]);
  const Image lines = assets().image("hiral_02.png").value();
  ASSERT_EQ(exported.area(), lines.area());
  int wrong = 0;
  for (std::size_t i = 0; i < lines.pixels().size(); ++i) {
    const Color line = lines.pixels()[i];
    // Where the lines are fully transparent the painting must show unchanged, and where they are
    // opaque, the line. Pixels in between are blends and are not compared.
    if (line.a == 0 && exported.pixels()[i] != painted.pixels()[i]) ++wrong;
    if (line.a == 255 && exported.pixels()[i] != line) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Exporting, ABrokenOffHoldExportsNothingAndDoesNotShortenTheNext) {
  book.open(kDog);
  const Vec2 camera = book.centreOf("btncamera*");
  const std::function<void()> endings[] = {
      [&] { book.up(camera); },
      [&] { book.cancel(); },
      [&] { book.move(spot); },
      [&] { book.tapWithSecondFinger("btncheck*"); },
  };
  for (const auto& breakOff : endings) {
    book.down(camera);
    // Just short of the 2.5 seconds at which the shutter sounds. If held time added up, the second
    // round would export.
    book.wait(2.4);
    breakOff();
    EXPECT_FALSE(book.shows("capturetext*"));
    book.up(camera);
  }
  book.wait(3);
  EXPECT_THAT(exports(), IsEmpty());
}

TEST_F(Exporting, NoFailingOperationExportsAnythingButTheWholeNewPicture) {
  saveADab();
  book.open(kDog);
  // The brush covers the spot with the plain crayon color, so the pixel compared at the end tells
  // this dab from the one before.
  book.choose(Tool::brush);
  for (const Then then : {Then::recover, Then::keepFailing}) {
    bool failed = true;
    for (int operation = 1; failed; ++operation) {
      SCOPED_TRACE(operation);
      const Image earlier = stored("hbigl_02.png");
      const Image painted = dab();
      const std::size_t exportedBefore = book.host().exported.size();
      files.failOperation(operation, then);
      book.holdCamera();
      failed = files.hasFailed();
      files.stopFailing();

      const Image kept = stored("hbigl_02.png");
      EXPECT_TRUE(kept == painted || (failed && kept == earlier));
      // The host must have been told of exactly the files in the folder: no partial file may stay
      // behind, and none may be announced without being there.
      ASSERT_THAT(exports(), testing::UnorderedElementsAreArray(book.host().exported));
      // An export may be missing just when an operation failed.
      if (book.host().exported.size() == exportedBefore) {
        EXPECT_TRUE(failed);
        continue;
      }
      const Image exported = imageAt(book.host().exported.back());
      const CanvasPixel pixel = kCanvasPlace.get().pixelAt(spot);
      ASSERT_EQ(exported.area(), painted.area());
      EXPECT_EQ(exported.at(pixel.column, pixel.row), painted.at(pixel.column, pixel.row));
    }
  }
}

TEST_F(Exporting, ALostCounterOverwritesNoEarlierExport) {
  book.open(kDog);
  book.holdCamera();
  const Image first = imageAt(book.host().exported.at(0));
  // The counter is stored in this file, so the restarted book begins numbering anew and meets a
  // name that is already taken.
  std::filesystem::remove(writablePath(Settings::kFileName));
  book.restartBook();
  book.open(kDog);
  dab();
  book.holdCamera();
  EXPECT_THAT(exports(), SizeIs(2));
  EXPECT_TRUE(imageAt(book.host().exported.at(0)) == first);
}

TEST_F(Exporting, WithoutAFolderTheHostHearsNothing) {
  book.open(kDog);
  book.host().exportFolder.reset();
  book.holdCamera();
  // With no folder to write to, no number is used up.
  EXPECT_EQ(settings().integer("zqsavecount", 1), 1);

  book.host().exportFolder = book.dataFolder();
  book.holdCamera();
  // Here a number is used up, going from 1 to 2, though the host still hears of no file.
  EXPECT_EQ(settings().integer("zqsavecount", 1), 2);
  EXPECT_THAT(book.host().exported, IsEmpty());
}

}  // namespace
}  // namespace tovalune::drawing
