/*
 * Chooses between software and GPU drawing in two stages and keeps the reason as text.
 * BeforeRenderer settles it from the environment variable and a device flag when it can; when it
 * returns nothing, ForRenderer decides from what the created renderer reports.
 * IsSoftwareRasteriser serves ForRenderer and also the browser branch of HasGraphicsDevice.
 */
#include "platform/sdl/DrawPath.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include "platform/sdl/web/PageGraphics.h"
#endif

namespace sdl {

std::string DrawPath::LogLine() const {
  return std::string(software ? "drawing with the software path: " : "drawing with the GPU: ") + reason;
}

// An empty variable counts as unset. Any other value settles the choice even without a device, and
// only exactly "software" takes the software path.
std::optional<DrawPath> DrawPath::BeforeRenderer(const char* driver, bool graphics_device) {
  if (driver && *driver) {
    const std::string asked = std::string("SDL_RENDER_DRIVER=") + driver;
    return DrawPath{std::string_view(driver) == "software", asked};
  }
  if (!graphics_device) return DrawPath{true, "no graphics device"};
  return std::nullopt;
}

DrawPath DrawPath::ForRenderer(std::string_view name, bool sdl_software, std::string_view gl_renderer, bool vsync) {
  if (sdl_software) return {true, "SDL offers only its software renderer"};
  if (IsSoftwareRasteriser(gl_renderer))
    return {true, "OpenGL is " + std::string(gl_renderer) + ", a software rasteriser"};
  // An empty GL text matches no rasteriser name, so it falls through to the GPU path.
  std::string reason(name);
  if (!gl_renderer.empty()) reason += ", " + std::string(gl_renderer);
  if (vsync) reason += ", vsync";
  return {false, reason};
}

bool IsSoftwareRasteriser(std::string_view gl_renderer) {
  std::string text(gl_renderer);
  // tolower is undefined for a negative char, hence the unsigned parameter.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer",
                                "gdi generic", "swiftshader"})
    if (text.find(name) != std::string::npos) return true;
  return false;
}

bool HasGraphicsDevice(const std::filesystem::path& dev) {
#ifdef __linux__
  std::error_code error;
  for (const char* node : {"nvidiactl", "nvidia0", "dxg"})
    if (std::filesystem::exists(dev / node, error)) return true;
  // A missing or unreadable directory sets the error code instead of throwing, which ends the loop
  // and answers false.
  for (std::filesystem::directory_iterator it(dev / "dri", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
#elif defined(__EMSCRIPTEN__)
  // In a browser the device is whatever its WebGL draws with; without a GPU
  // that is a software rasteriser, as in a virtual machine.
  (void)dev;
  return !IsSoftwareRasteriser(BrowserGlRenderer());
#else
  (void)dev;
  return true;
#endif
}

}  // namespace sdl
