#include <benchmark/benchmark.h>

#include <cmath>

#include "tests/drawing/Book.hpp"

namespace tovalune::test {
namespace {

using drawing::Tool;

constexpr int kPicture = 2;
constexpr int kFramesPerStroke = 120;

// A finger that circles at about 1,500 design units a second.
Vec2 circling(int frame) {
  const float angle = frame * 0.08f;
  return drawing::kCanvasPlace.get().centre() + Vec2{std::cos(angle), std::sin(angle)} * 310;
}

// Drawing is queued; reading a pixel back waits until it is done.
void finishDrawing() {
  for (const int layer : {0, 1}) Book::canvas(layer).read({0, 0, 1, 1});
}

// Coat upon coat of grain is what packs worst.
void colorWithCrayon(Book& book) {
  book.open(kPicture);
  for (int coat = 0; coat < 48; ++coat) {
    book.pickCrayon(1 + coat % 23);
    book.scribble(Book::inArea(kPicture, coat));
  }
  book.wait(3);
}

// One tick at the largest dot size, sparkles included.
void drawingTick(benchmark::State& state, Tool tool) {
  Book book;
  book.open(kPicture);
  book.choose(tool);
  const Vec2 start = Book::inArea(kPicture, 0);
  int frame = 0;
  for ([[maybe_unused]] auto run : state) {
    if (frame % kFramesPerStroke == 0) {
      state.PauseTiming();
      book.up(start);
      book.wait(0.1);
      book.down(start);
      state.ResumeTiming();
    }
    book.move(circling(frame++));
    director().step(0.02);
    finishDrawing();
  }
}
BENCHMARK_CAPTURE(drawingTick, brush, Tool::brush)->UseRealTime();
BENCHMARK_CAPTURE(drawingTick, crayon, Tool::crayon)->UseRealTime();
BENCHMARK_CAPTURE(drawingTick, spray, Tool::spray)->UseRealTime();

// The tap on a picture that has a saved painting, and the first frame of its zoom.
void openPicture(benchmark::State& state, PlatformType type) {
  Book book(type);
  colorWithCrayon(book);
  for ([[maybe_unused]] auto run : state) {
    state.PauseTiming();
    book.wait(Book::kZoom);
    book.close();
    finishDrawing();
    state.ResumeTiming();
    book.tapPicture(kPicture);
    book.drawFrame();
  }
}
BENCHMARK_CAPTURE(openPicture, pad, Platform1024x768)->UseRealTime();
BENCHMARK_CAPTURE(openPicture, phone, Platform1136x640)->UseRealTime();

// The tap on the check button, and the first frame of its zoom.
void closeWithSave(benchmark::State& state) {
  Book book;
  colorWithCrayon(book);
  for ([[maybe_unused]] auto run : state) {
    book.tap("btncheck*");
    book.drawFrame();
    state.PauseTiming();
    book.wait(Book::kZoom);
    book.open(kPicture);
    book.drawFrame();
    book.tap(Book::inArea(kPicture, 0));
    state.ResumeTiming();
  }
}
BENCHMARK(closeWithSave)->UseRealTime();

}  // namespace
}  // namespace tovalune::test
