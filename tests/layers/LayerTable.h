#pragma once

#include <string>
#include <vector>

#include "layers/IncludeCheck.h"

namespace layers {

// clang-format off

// The layers, bottom up. A file under src/ belongs to the layer with the
// longest folder that holds it. It may include the headers of its own layer
// and of the layers it stands on, and of theirs in turn; its angle-bracket
// headers are the C++ standard library or the layer's outside headers (each
// entry matches the start of a header's name).
//
// The rules library stands on nothing. The backend (sdl) and the art stand
// side by side on the platform and never see each other; the game's layers
// see backend-neutral platform headers only, and only the program (runner)
// sees a backend.
inline const std::vector<Layer> kLayers = {
  // name         folders under src/                       stands on                          outside headers
  {"rules",      {"rules"},                               {},                                {}},
  // The engine's rooms: the engine below the screen elements, the rest on one of them.
  {"engine",     {"platform/engine"},                     {"rules"},                         {"unistd.h", "fcntl.h", "signal.h", "sys/stat.h"}},
  {"ui",         {"platform/ui"},                         {"engine"},                        {}},
  {"render",     {"platform/render"},                     {"ui"},                            {}},
  {"dialog",     {"platform/dialog"},                     {"ui"},                            {}},
  {"adnetworks", {"platform/adnetworks"},                 {"ui"},                            {}},
  {"tween",      {"platform/tween"},                      {"engine"},                        {"tweeny/"}},
  {"shake",      {"platform/shake"},                      {"engine"},                        {}},
  {"playback",   {"platform/playback"},                   {"engine"},                        {}},
  // The backend-neutral platform as a whole, which the layers above see.
  {"platform",   {},                                      {"render", "dialog", "adnetworks", "tween", "shake", "playback"}, {}},
  {"store",      {"store"},                               {"platform"},                      {"sqlite3.h", "unistd.h", "fcntl.h", "sys/file.h"}},
  {"headless",   {"platform/headless"},                   {"platform"},                      {}},
  {"sdl",        {"platform/sdl"},                        {"platform"},                      {"SDL", "unicode/", "png.h", "malloc.h", "sys/mman.h", "unistd.h", "immintrin.h", "emscripten"}},
  {"art",        {"art"},                                 {"platform"},                      {}},
  {"util",       {"util"},                                {"platform"},                      {}},
  {"audio",      {"audio"},                               {"util"},                          {}},
  {"ads",        {"ads"},                                 {"util"},                          {}},
  {"app",        {"app"},                                 {"audio", "ads", "store"},         {}},
  {"game",       {"game"},                                {"app"},                           {}},
  {"screens",    {"screens"},                             {"game"},                          {}},
  {"runner",     {"runner", "main.cpp"},                  {"screens", "art", "sdl", "headless"}, {"nlohmann/", "CLI/", "SDL", "emscripten"}},
};

// The tests of a layer live under tests/ in a folder named like the layer's
// folder under src/, or in one of these (folders, or the files of one name).
inline const std::vector<TestFolder> kTestFolders = {
  // under tests/              the layer tested
  {"platform",               "headless"},   // the engine's parts, on the headless backend
  {"render",                 "headless"},
  {"sdl",                    "sdl"},
  {"e2e",                    "runner"},     // the real program
  {"support",                "headless"},   // the headless engine, files, stores, the program run as a child
  {"support/MenuFixture",    "screens"},
  {"support/InProcessRun",   "runner"},
  {"support/RenderFixture",  "sdl"},
  {"support/GamePictures",   "art"},
};

// Every test may use the test framework; the tests of a layer on top of the
// platform may also use the headless engine, the test support (support/) and
// these tools, to run the program and look into its files.
inline const std::vector<std::string> kTestTools = {"gtest/", "gmock/"};
inline const std::vector<std::string> kEngineTestTools = {"nlohmann/", "sqlite3.h", "unistd.h", "fcntl.h",
                                                          "signal.h", "stdlib.h", "sys/", "sched.h"};

// clang-format on

}  // namespace layers
