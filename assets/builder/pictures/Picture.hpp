#pragma once

#include <optional>
#include <span>
#include <string>

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"
#include "engine/io/Image.hpp"

namespace tovalune::builder {

/// How one picture is made from a drawing.
struct Picture {
  /// The edge, or the centre, against which the picture is cut from the drawing at its own scale.
  enum class Crop { Centre, Top, Bottom };

  std::string name;  ///< With ".png", which a frame drops.
  Path drawing;      ///< Below drawings/.
  int width = 0;
  int height = 0;
  Values values;
  std::string sheet;         ///< Empty for a picture that is a file of its own.
  std::optional<Crop> crop;  ///< Without it the drawing is stretched to the picture's size.
  bool pressed = false;      ///< A little smaller, lower and darker.
  bool trimmed = false;      ///< The empty columns on either side are cut off.
};

/// Reads a row of drawings/<folder>/pictures.txt: name, drawing, size and options.
Picture parsePicture(const Path& folder, std::span<const std::string> row);

Image render(const Picture& picture, const Sources& sources);

/// The job, named after the drawing's folder and the picture, that renders it and hands it in.
Job pictureJob(Picture picture, const Sources& sources);

}  // namespace tovalune::builder
