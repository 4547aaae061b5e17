#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace sdl {

// The game's font at every size asked for, opened once per size and style,
// each with the Khmer script set for shaping.
class FontLibrary {
 public:
  // Throws std::runtime_error when no font file is found or TTF cannot start.
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  TTF_Font* Get(int pixels, bool bold);
  const std::string& path() const { return path_; }

  // The first font file that exists: $FIVECARD_FONT, then the usual places.
  static std::string FindFontFile();

 private:
  std::string path_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace sdl
