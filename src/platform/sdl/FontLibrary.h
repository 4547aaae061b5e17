#pragma once

#include <mutex>
#include <string>

#include "platform/render/GlyphMasks.h"

typedef struct _TTF_Font TTF_Font;

namespace sdl {

// The game's font at every size asked for, opened once per style and set to
// the size of each use, with the Khmer script set for shaping.
//
// Pictures are painted on other threads while the main thread renders text,
// and neither SDL_ttf nor FreeType may be entered by two threads at once
// with the same library: every use of a font holds the library through a
// `Held` for as long as it works with the fonts it got.
//
// It gives the pictures their words as coverage masks.
class FontLibrary final : public render::GlyphMasks {
 public:
  // Throws std::runtime_error when no font file is found or TTF cannot start.
  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  class Held {
   public:
    explicit Held(FontLibrary& library) : library_(library), lock_(library.mutex_) {}
    // The font at `pixels`, until the next Get.
    TTF_Font* Get(int pixels, bool bold) { return library_.Open(pixels, bold); }

   private:
    FontLibrary& library_;
    std::unique_lock<std::mutex> lock_;
  };
  // Waits until no other thread uses the fonts.
  Held Hold() { return Held(*this); }

  // A line in white, its coverage taken from the rendering's alpha.
  render::GlyphMask Render(const std::string& text, int pixels, bool bold) override;

  const std::string& path() const { return path_; }
  // The first font file that exists: $FIVECARD_FONT, then the usual places.
  static std::string FindFontFile();

 private:
  TTF_Font* Open(int pixels, bool bold);

  std::string path_;
  std::mutex mutex_;
  struct Style {
    TTF_Font* font = nullptr;
    int pixels = 0;  // the size it is set to
  };
  Style regular_;
  Style bold_;
};

}  // namespace sdl
