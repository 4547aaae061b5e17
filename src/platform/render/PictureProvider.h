#pragma once

#include <optional>
#include <string>

#include "platform/render/GlyphMasks.h"
#include "platform/render/Picture.h"

namespace render {

// Where a backend gets the pictures that images name. The backend knows no
// picture and no name: the program hands it a provider, and the backend
// asks it for each name the first time one is shown. Painting may happen on
// several threads at once. A provider draws its canvases in their own units,
// one per logical pixel at the picture's density; the backend chooses how
// many pixels they hold and the screen's shape a backdrop takes
// (PictureTarget), so that pictures have the output's own pixels.
class PictureProvider {
 public:
  virtual ~PictureProvider() = default;
  // The picture of `name`, painted with `glyphs` for any words on it; none
  // when no picture has that name. The empty name is what an image without
  // a picture shows.
  virtual std::optional<Picture> Paint(const std::string& name, GlyphMasks& glyphs) const = 0;
  // What a name without a picture shows instead.
  virtual Picture PaintMissing(GlyphMasks& glyphs) const = 0;
};

}  // namespace render
