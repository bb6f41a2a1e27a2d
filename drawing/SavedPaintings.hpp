#pragma once

#include <string>

#include "engine/render/Texture.hpp"
#include "engine/scene/RenderTarget.hpp"

// The child's paintings in the writable folder, by picture number. The pad's are kept apart from
// the phones', whose canvas is smaller. A file is only ever replaced by a whole new one.

namespace tovalune::drawing {

/// Flags every painting that is in the folder. A flag is lost with a damaged settings file, or if
/// the process dies between saving a painting and flagging it; that picture would then open blank,
/// and be saved over its painting.
void restoreSavedFlags();

std::string savedPaintingName(int picture);
std::string savedThumbnailName(int picture);

/// Read from the file anew. Empty if there is no painting, or the file can't be loaded.
[[nodiscard]] Picture loadSavedPainting(int picture);
[[nodiscard]] Picture loadSavedThumbnail(int picture);

/// Writes the painting and, if that worked, flags it.
[[nodiscard]] bool savePainting(int picture, const RenderTarget& painting);
[[nodiscard]] bool saveThumbnail(int picture, const RenderTarget& thumbnail);

}  // namespace tovalune::drawing
