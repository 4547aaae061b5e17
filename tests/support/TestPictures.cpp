/*
 * Paints small pictures in code, with no image files behind them. Paint picks a painter by name;
 * each one fills a fresh Canvas through a shape function and a paint, then hands it to
 * Picture::Of. A name it does not know gives nullopt, which leaves it to the caller to ask
 * PaintMissing for the grey plate.
 */
#include "support/TestPictures.h"

#include <cmath>

#include "platform/render/Canvas.h"
#include "platform/render/Shapes.h"

namespace testing_support {
namespace {

using render::Canvas;
using render::Hex;

render::Picture Plate(std::uint32_t rgb) {
  Canvas c(64, 64);
  const render::Box plate = c.bounds().Inset(1);
  c.Fill(plate, [&](float x, float y) { return render::RoundBox(x, y, plate, 20); }, Hex(rgb));
  // The rounded corners end 21 pixels in (inset 1 plus radius 20), so they fit inside the 24 given
  // here.
  return render::Picture::Of(c, 24, 2);
}

// A plate whose middle is shaded top to bottom: solid, but not one colour.
render::Picture ShadedPlate() {
  Canvas c(64, 64);
  const render::Box plate = c.bounds().Inset(1);
  c.Fill(plate, [&](float x, float y) { return render::RoundBox(x, y, plate, 20); },
         render::VerticalGradient{0, 64, Hex(0xf8eed8), Hex(0xe0cca0)});
  return render::Picture::Of(c, 24, 2);
}

render::Picture Solid(int width, int height, float density, const render::VerticalGradient& paint) {
  Canvas c(width, height);
  // A constant -1 counts as inside the shape at every pixel, so the corners are painted too.
  c.Fill(c.bounds(), [](float, float) { return -1.0f; }, paint);
  return render::Picture::Of(c, 0, density);
}

render::Picture Paper() {
  Canvas c(150, 210);
  const render::Box card = c.bounds().Inset(1);
  c.Fill(card, [&](float x, float y) { return render::RoundBox(x, y, card, 13); }, Hex(0xffffff));
  return render::Picture::Of(c, 0, 1.5f);
}

render::Picture Disc() {
  Canvas c(256, 256);
  c.Fill(c.bounds(), [](float x, float y) { return render::Circle(x, y, 128, 128, 124); },
         [](float x, float y) {
           // The angle is shifted from -pi..pi to 0..1 of a turn and cut into eighths. A point 100
           // right of the centre and 50 further in y gives about 0.574, then 4.59, so sector 4, an
           // even one.
           const int sector = int((std::atan2(y - 128, x - 128) + 3.14159265f) / 6.2831853f * 8);
           return sector % 2 ? Hex(0xd42b2b) : Hex(0x2b2b6e);
         });
  return render::Picture::Of(c, 0, 1);
}

render::Picture Word(const std::string& text, render::GlyphMasks& glyphs) {
  Canvas c(96, 48);
  c.Fill(c.bounds(), [](float, float) { return -1.0f; }, Hex(0x204060));
  c.DrawMask(glyphs.Render(text, 28, true), 4, 4, Hex(0xffffff));
  return render::Picture::Of(c, 0, 1);
}

}  // namespace

std::optional<render::Picture> TestPictures::Paint(const std::string& name, render::GlyphMasks& glyphs) const {
  if (name.empty()) return Plate(0xffffff);
  if (name == "white") return Solid(8, 8, 1, {0, 8, Hex(0xffffff), Hex(0xffffff)});
  if (name == "paper") return Paper();
  if (name == "shaded_plate") return ShadedPlate();
  if (name == "backdrop") return Solid(640, 360, 0.5f, {0, 360, Hex(0x2f9a55), Hex(0x0f4a26)});
  if (name == "disc") return Disc();
  // Matches only at the start of the name: "word_OK" writes "OK".
  if (name.rfind("word_", 0) == 0) return Word(name.substr(5), glyphs);
  return std::nullopt;
}

render::Picture TestPictures::PaintMissing(render::GlyphMasks&) const { return Plate(0x9a9ea8); }

const TestPictures& Pictures() {
  static const TestPictures pictures;
  return pictures;
}

}  // namespace testing_support
