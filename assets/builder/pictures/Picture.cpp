/*
 * Reads a picture's description from a row of a list, and makes the job that renders it. Rendering
 * fills in the drawing's values, lays it on the picture according to crop and press, then darkens
 * and trims the result. A job does this only when it runs, and hands the image to the output
 * either as a picture of its own or as a frame of a sheet.
 */
#include "assets/builder/pictures/Picture.hpp"

#include <algorithm>
#include <sstream>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/svg/Svg.hpp"

namespace tovalune::builder {

namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPressedDrop = 0.025f;  // of the height
constexpr float kPressedBrightness = 0.86f;

void applyOption(Picture& picture, const std::string& option) {
  const std::size_t equals = option.find('=');
  if (option == "pressed") {
    picture.pressed = true;
  } else if (option == "crop") {
    picture.crop = Picture::Crop::Centre;
  } else if (option == "crop=top") {
    picture.crop = Picture::Crop::Top;
  } else if (option == "crop=bottom") {
    picture.crop = Picture::Crop::Bottom;
  } else if (option.starts_with("sheet=")) {
    // `equals` is the first equals sign, so a value may itself contain others.
    picture.sheet = option.substr(equals + 1);
  } else if (equals != std::string::npos && !option.starts_with("crop=")) {
    // Anything else of the form key=value fills in the drawing. A mistyped crop such as
    // "crop=left" is kept out, so that it fails instead of passing as a value.
    picture.values[option.substr(0, equals)] = option.substr(equals + 1);
  } else {
    fail("{} has the unknown option {}", picture.name, option);
  }
}

/// Where on the picture the whole drawing lies.
Rect areaOf(const Picture& picture, Size drawing) {
  const Size size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  // A cropped drawing keeps its own size and may reach beyond the picture; otherwise it is fitted
  // to the picture's size.
  Rect area = Rect::around({size.width / 2, size.height / 2}, picture.crop ? drawing : size);
  if (picture.crop == Picture::Crop::Top) area.y = 0;
  if (picture.crop == Picture::Crop::Bottom) area.y = size.height - area.height;
  if (!picture.pressed) return area;
  // Shrunk about its middle, then moved down. On a picture 200 high, an area of the same height
  // becomes 184 high with its middle at 105, so it spans 13 to 197 and stays inside.
  return Rect::around(area.centre() + Vec2{0, size.height * kPressedDrop},
                      {area.width * kPressedScale, area.height * kPressedScale});
}

// Alpha is left alone, so the shape stays as it was. Fractions are dropped: 255 becomes 219.
void darken(Image& image) {
  for (Color& pixel : image.pixels()) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>(*channel * kPressedBrightness);
    }
  }
}

// Cuts away the fully transparent columns at the left and right but keeps the full height, so
// pictures of one height still line up. Pixels from column 3 to column 7 leave a width of 5.
Image trimSides(const Image& image) {
  int left = image.width();
  int right = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // Still at their starting values, the bounds show that no pixel was visible.
  if (right < left) fail("the picture is empty");

  Image trimmed(right - left + 1, image.height());
  for (int y = 0; y < image.height(); ++y) {
    std::copy_n(&image.at(left, y), trimmed.width(), &trimmed.at(0, y));
  }
  return trimmed;
}

}  // namespace

Picture parsePicture(const Path& folder, std::span<const std::string> row) {
  if (row.size() < 3)
    fail("{}/pictures.txt: {} needs a drawing and a size", folder.string(), row[0]);
  Picture picture{.name = row[0], .drawing = folder / row[1]};

  std::istringstream size(row[2]);
  char times = 0;
  size >> picture.width >> times >> picture.height;
  // Reading must have stopped at the very end of the text, so "200x100px" is refused.
  if (!size.eof() || times != 'x' || picture.width <= 0 || picture.height <= 0) {
    fail("{}/pictures.txt: {} is not a size such as 200x100", folder.string(), row[2]);
  }
  for (const std::string& option : row.subspan(3)) applyOption(picture, option);
  return picture;
}

Image render(const Picture& picture, const Sources& sources) {
  const Svg svg(sources.drawing(picture.drawing, picture.values));
  Image image = svg.render(picture.width, picture.height, areaOf(picture, svg.size()));
  if (picture.pressed) darken(image);
  return picture.trimmed ? trimSides(image) : std::move(image);
}

Job pictureJob(Picture picture, const Sources& sources) {
  // The drawing's folder leads the name: "counting/balloon.svg" and "baln05.png" give
  // "counting/baln05.png". This has to come before the picture is moved into the job.
  std::string name = *picture.drawing.begin() / picture.name;
  // The job owns its picture but only refers to `sources`, which must still be there when it runs.
  return {std::move(name), [picture = std::move(picture), &sources](Output& output) {
            if (picture.sheet.empty()) {
              output.addPicture(picture.name, render(picture, sources));
            } else {
              output.addFrame(picture.sheet, Path(picture.name).stem(), render(picture, sources));
            }
          }};
}

}  // namespace tovalune::builder
