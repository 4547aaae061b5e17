/*
 * Writes an SDL surface to disk as a PNG through libpng, after converting it to packed RGB, which
 * drops alpha. Failures go through one lambda that stores the reason, if the caller gave a place
 * for it, and returns false.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace sdl {

bool WritePng(const std::string& path, SDL_Surface* surface, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0),
                                                           SDL_FreeSurface);
  if (!rgb) return fail(std::string("cannot convert the picture: ") + SDL_GetError());
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return fail("cannot open " + path + " for writing");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    return fail("cannot start the PNG encoder");
  }
  std::vector<png_bytep> rows(std::size_t(rgb->h));
  // Rows are found by pitch, not by width times 3, since SDL may pad them.
  for (int y = 0; y < rgb->h; ++y) rows[std::size_t(y)] = static_cast<png_bytep>(rgb->pixels) + y * rgb->pitch;
  // libpng jumps back here on an error. The row table, file and surface exist before this point,
  // so the jump skips no destructor and the return releases them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail("cannot write " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(rgb->w), png_uint_32(rgb->h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Bytes may still sit in the stdio buffer; flushing here lets a full disk be reported.
  if (std::fflush(file.get()) != 0) return fail("cannot write " + path);
  return true;
}

}  // namespace sdl
