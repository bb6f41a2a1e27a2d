// What goes wrong with the whole machine rather than with one file.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "tests/drawing/Book.hpp"

namespace tovalune::test {
namespace {

constexpr int kPicture = 1;

class Disaster : public testing::Test {
 protected:
  Disaster() {
    Book book(Launch{.dataFolder = folder.path()});
    book.open(kPicture);
    book.scribble(Book::inArea(kPicture, 0));
    saved = Book::painting();
    book.close();
  }

  // Has another process open the picture, erase it and close it, and gives that process's status.
  // No file of its may grow beyond 512 bytes: the system ends it when one does, unless `shell` says
  // otherwise.
  int eraseInAnotherProcess(std::string_view shell = "") {
    std::ofstream(folder / "script") << "wait 4\n"
                                     << "down 888 320\nup 888 320\nwait 1\n"   // the book
                                     << "down 244 540\nup 244 540\nwait 1\n"   // the picture
                                     << "down 993 738\nup 993 738\n"           // the eraser
                                     << "down 928 738\nup 928 738\nwait 1\n";  // the check
    const std::string command = fmt::format(
        "ulimit -c 0; ulimit -f 1; {0} MESA_SHADER_CACHE_DISABLE=true exec '{1}' --screen 1024x768 "
        "--phone-type 1 --seed 1 --data '{2}' <'{2}/script' >/dev/null 2>&1",
        shell, TOVALUNE_REPLAY, folder.path());
    return std::system(command.c_str());
  }

  void expectThePaintingIsStillThereAndCanBeSavedAgain() {
    Book book(Launch{.dataFolder = folder.path()});
    EXPECT_TRUE(book.shows("hsavel_01.png"));
    book.open(kPicture);
    EXPECT_TRUE(Book::painting() == saved);
    book.tap("btneraser*");
    book.close();
    book.open(kPicture);
    EXPECT_TRUE(isAll(Book::painting(), kWhite));
  }

  TempFolder folder;
  Image saved;
};

TEST_F(Disaster, TheProcessIsKilledInTheMiddleOfASave) {
  const int status = eraseInAnotherProcess();
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  ASSERT_TRUE(FileSystem::exists(folder / "hbigl_01.png.new")) << "it didn't die while saving";
  expectThePaintingIsStillThereAndCanBeSavedAgain();
}

TEST_F(Disaster, TheDiskIsFull) {
  EXPECT_EQ(eraseInAnotherProcess("trap '' XFSZ;"), 0);
  expectThePaintingIsStillThereAndCanBeSavedAgain();
}

class ReadOnlyFileSystem final : public FileSystem {
  std::optional<Descriptor> create(const std::string& /*path*/) override { return std::nullopt; }
};

TEST_F(Disaster, TheFolderCannotBeWritten) {
  {
    ReadOnlyFileSystem files;
    Book book(Launch{.dataFolder = folder.path(), .fileSystem = &files});
    book.open(kPicture);
    book.pickCrayon(11);
    book.scribble(Book::inArea(kPicture, 0));
    EXPECT_FALSE(Book::painting() == saved);
    book.holdCamera();
    EXPECT_THAT(book.host().exported, testing::IsEmpty());
    book.close();
    book.tap("btnhome.png");
    book.enter(SceneMenu);
    book.tap("btnsoundon.png");
    EXPECT_EQ(book.sound().music, "");
  }
  expectThePaintingIsStillThereAndCanBeSavedAgain();
}

}  // namespace
}  // namespace tovalune::test
