/*
 * Exports a picture in two stages. exportAfter writes the composite to a fixed file and starts the
 * timer only if that worked; takepic then copies the file to a free name in the host's folder and
 * reports the path. The stored counter lets the search for a free name go on from the last one.
 */
#include "drawing/Exporter.hpp"

#include <fmt/core.h>

#include <limits>

#include "app/host/Host.hpp"
#include "engine/io/FileSystem.hpp"

namespace tovalune::drawing {
namespace {

constexpr std::string_view kCompositeName = "zqscreenshot.png";

std::tm today() {
  const std::time_t now = std::time(nullptr);
  std::tm date{};
  localtime_r(&now, &date);
  return date;
}

// Starts again at 1 after the largest int, since adding to that would overflow.
int numberAfter(int number) { return number == std::numeric_limits<int>::max() ? 1 : number + 1; }

}  // namespace

std::string exportName(const std::tm& date, int number) {
  // Month and day are not padded: month 3, day 5 and number 7 give 350007 after the year.
  return fmt::format("/Velkarin/zqscreenshot{}{}{}{:04}.png", date.tm_year + 1900, date.tm_mon + 1,
                     date.tm_mday, number);
}

void Exporter::exportAfter(float seconds, const RenderTarget& composite) {
  if (composite.savePng(writablePath(kCompositeName))) export_.after(seconds);
}

void Exporter::takepic() {
  const std::optional<std::string> folder = host().getPath();
  if (!folder) return;
  const std::optional<Bytes> composite = fileSystem().read(writablePath(kCompositeName));
  if (!composite || composite->empty()) return;
  const std::string path = claimPath(*folder);
  if (fileSystem().save(path, *composite)) host().getFilePath(path);
}

// The counter starts again when the settings are lost, so a number may well be taken already.
std::string Exporter::claimPath(const std::string& folder) {
  const std::tm date = today();
  int number = saveCounter_.get();
  while (FileSystem::exists(folder + exportName(date, number))) number = numberAfter(number);
  // Moves on before the file is saved, so a failed save skips a number.
  saveCounter_.set(numberAfter(number));
  return folder + exportName(date, number);
}

}  // namespace tovalune::drawing
