/*
 * Finds the painter for a picture name by asking the art modules in a fixed order. The first that
 * knows the name wins, and its canvas, border and density become a render picture. An unmatched
 * name gives nothing, and the fallback is painted by a separate call.
 */
#include "art/Catalogue.h"

#include "art/CardArt.h"
#include "art/GuideArt.h"
#include "art/HistoryArt.h"
#include "art/MoneyMarks.h"
#include "art/TableMarks.h"
#include "art/UiArt.h"

namespace art {
namespace {

render::Picture Finished(const SpriteArt& art) { return render::Picture::Of(art.canvas, art.border, art.density); }

}  // namespace

std::optional<render::Picture> Catalogue::Paint(const std::string& name, render::GlyphMasks& glyphs) const {
  if (name.empty()) return Finished(DrawPlainPanel());
  // A card_ name that is no face, such as card_14_PEN with its value above 13, falls through to
  // the painters below.
  if (name.rfind("card_", 0) == 0)
    if (std::optional<Canvas> face = DrawCardFace(name, glyphs)) return Finished({std::move(*face), 0, kCardDensity});
  if (std::optional<SpriteArt> art = DrawUiSprite(name, glyphs)) return Finished(*art);
  if (std::optional<SpriteArt> art = DrawTableMark(name, glyphs)) return Finished(*art);
  if (std::optional<SpriteArt> art = DrawHistoryPicture(name, glyphs)) return Finished(*art);
  if (std::optional<SpriteArt> art = DrawMoneyMark(name, glyphs)) return Finished(*art);
  if (std::optional<SpriteArt> art = DrawGuidePicture(name, glyphs)) return Finished(*art);
  return std::nullopt;
}

std::vector<std::string> Catalogue::Names() {
  std::vector<std::string> names = UiSpriteNames();
  for (std::string& mark : TableMarkNames()) names.push_back(std::move(mark));
  for (std::string& picture : HistoryPictureNames()) names.push_back(std::move(picture));
  for (std::string& mark : MoneyMarkNames()) names.push_back(std::move(mark));
  for (std::string& picture : GuidePictureNames()) names.push_back(std::move(picture));
  // Adds 104 names: 13 values in four suits for two decks. The list is a fresh temporary, so its
  // strings can be moved out.
  for (std::string& face : CardFaceNames()) names.push_back(std::move(face));
  return names;
}

render::Picture Catalogue::PaintMissing(render::GlyphMasks&) const { return Finished(DrawFallback()); }

}  // namespace art
