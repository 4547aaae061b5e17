/*
 * Checks how the choice between the software path and the GPU is made and how it is worded in the
 * log. The choice has two stages: BeforeRenderer judges from a driver name and the presence of a
 * device, and may leave the matter open; ForRenderer judges from what a renderer says of itself.
 * HasGraphicsDevice, which looks for device nodes in a folder, is tried on folders made for the
 * purpose. Each test walks a table, so a new rule is a new row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/DrawPath.h"
#include "support/TempFolder.h"

namespace {

using sdl::DrawPath;

// A named driver settles the matter whatever the device: opengl without one still gives the GPU
// path. With no name, a missing device means software, and a present one leaves the optional
// unset.
TEST(DrawPathTest, TheVariableDecidesAndWithoutADeviceNoOpenGLIsAsked) {
  struct Case {
    const char* driver;
    bool device;
    bool decided;
    bool software;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"software", true, true, true, "drawing with the software path: SDL_RENDER_DRIVER=software"},
      {"software", false, true, true, "drawing with the software path: SDL_RENDER_DRIVER=software"},
      {"opengl", false, true, false, "drawing with the GPU: SDL_RENDER_DRIVER=opengl"},
      {nullptr, false, true, true, "drawing with the software path: no graphics device"},
      {"", false, true, true, "drawing with the software path: no graphics device"},
      {nullptr, true, false, false, ""},
  };
  for (const Case& c : cases) {
    // The null driver needs a word of its own here, as a std::string cannot be built from a null
    // pointer.
    SCOPED_TRACE(std::string(c.driver ? c.driver : "(unset)") + (c.device ? ", a device" : ", no device"));
    const auto path = DrawPath::BeforeRenderer(c.driver, c.device);
    ASSERT_EQ(path.has_value(), c.decided);
    // An undecided case has no path to look into, and its last two columns go unread.
    if (!path) continue;
    EXPECT_EQ(path->software, c.software);
    EXPECT_EQ(path->LogLine(), c.line);
  }
}

// The driver's name alone does not decide: opengl appears with both outcomes, and the OpenGL
// renderer string tells them apart. Vsync is logged only on the GPU path; the llvmpipe row has it
// on and its line leaves it out.
TEST(DrawPathTest, ASoftwareRasteriserBehindOpenGLTakesTheSoftwarePath) {
  struct Case {
    const char* name;
    bool sdl_software;
    const char* gl_renderer;
    bool vsync;
    bool software;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)", true, true,
       "drawing with the software path: OpenGL is llvmpipe (LLVM 15.0.6, 256 bits), a software rasteriser"},
      {"opengles2", false, "softpipe", true, true, "drawing with the software path: OpenGL is softpipe, a software rasteriser"},
      {"opengl", false, "Software Rasterizer", false, true,
       "drawing with the software path: OpenGL is Software Rasterizer, a software rasteriser"},
      {"opengl", false, "GDI Generic", false, true, "drawing with the software path: OpenGL is GDI Generic, a software rasteriser"},
      {"software", true, "", false, true, "drawing with the software path: SDL offers only its software renderer"},
      {"opengl", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, false,
       "drawing with the GPU: opengl, Mesa Intel(R) UHD Graphics 620 (KBL GT2), vsync"},
      {"opengl", false, "NVIDIA GeForce GTX 1050/PCIe/SSE2", false, false,
       "drawing with the GPU: opengl, NVIDIA GeForce GTX 1050/PCIe/SSE2"},
      {"direct3d11", false, "", true, false, "drawing with the GPU: direct3d11, vsync"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.gl_renderer);
    const DrawPath path = DrawPath::ForRenderer(c.name, c.sdl_software, c.gl_renderer, c.vsync);
    EXPECT_EQ(path.software, c.software);
    EXPECT_EQ(path.LogLine(), c.line);
  }
}

TEST(DrawPathTest, AGraphicsDeviceIsADrmNodeOrAVendorsOne) {
  struct Case {
    // A name ending in a slash is made as a folder, any other as a file. The bare dri folders must
    // not count as a device; a card or render node inside one does.
    std::vector<std::string> nodes;
    bool device;
  };
  const std::vector<Case> cases = {
      {{}, false},
      {{"null", "tty0"}, false},
      {{"dri/"}, false},
      {{"dri/by-path/"}, false},
      {{"dri/renderD128"}, true},
      {{"dri/card0"}, true},
      {{"nvidiactl"}, true},
      {{"dxg"}, true},
  };
  for (const Case& c : cases) {
    testing_support::TempFolder dev;
    std::string names;
    for (const std::string& node : c.nodes) {
      names += node + " ";
      const std::filesystem::path path = dev / node;
      if (node.ends_with("/")) {
        std::filesystem::create_directories(path);
      } else {
        // An ofstream makes no folders, so dri has to exist before dri/card0 can be written.
        std::filesystem::create_directories(path.parent_path());
        // An ordinary file of one byte plays the device node, so the search may not insist on a
        // character device.
        std::ofstream(path).put('\0');
      }
    }
    SCOPED_TRACE(names);
    EXPECT_EQ(sdl::HasGraphicsDevice(dev.path()), c.device);
  }
}

}  // namespace
