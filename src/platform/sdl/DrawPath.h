#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdl {

// How the window draws: through SDL's renderer on the graphics card, with
// the display's vsync, or by the game's own software path into a surface
// copied to the window. A software rasteriser behind OpenGL (a virtual
// machine, a remote desktop, a machine without drivers) would cost many
// times the CPU and memory of the software path, so it takes that path too.
struct DrawPath {
  bool software = false;
  std::string reason;

  // The one log line that says which path was taken and why.
  std::string LogLine() const;

  // The choice before any renderer is made, from SDL_RENDER_DRIVER (null
  // when unset) and whether the machine shows a graphics device: the
  // variable decides when set, and without a device there is no OpenGL to
  // load but a software one. Nothing when only a renderer can tell.
  static std::optional<DrawPath> BeforeRenderer(const char* driver, bool graphics_device);
  // The choice once SDL's renderer is made: its name, whether SDL says it is
  // its own software renderer, and for OpenGL the GL_RENDERER text.
  static DrawPath ForRenderer(std::string_view name, bool sdl_software, std::string_view gl_renderer, bool vsync);
};

// Whether a GL_RENDERER text names a software rasteriser.
bool IsSoftwareRasteriser(std::string_view gl_renderer);

// Whether `dev` holds a graphics device node: a DRM device, NVIDIA's or the
// one of Windows' Linux layer. Elsewhere than on Linux, true: the renderer
// tells.
bool HasGraphicsDevice(const std::filesystem::path& dev = "/dev");

}  // namespace sdl
