#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

struct Layer {
  std::string name;
  std::vector<std::string> folders;    // under src/; a file name for a file of its own
  std::vector<std::string> stands_on;  // the layers directly below it
  std::vector<std::string> outside;    // angle-bracket headers besides the standard library
};

// A folder (or the files of one name) under tests/ whose name is not the
// folder of the layer it tests.
struct TestFolder {
  std::string folder;
  std::string layer;
};

struct Include {
  int line;
  std::string header;
  bool angled;  // <...> rather than "..."
};

// The #include lines of a source text.
std::vector<Include> Includes(std::string_view text);

// The include rules of a table of layers, for files named by their path from
// the top of the tree ("src/audio/AudioSystem.cpp", "tests/audio/...").
class IncludeRules {
 public:
  IncludeRules(std::vector<Layer> layers, std::vector<TestFolder> test_folders, std::vector<std::string> test_tools,
               std::vector<std::string> engine_test_tools);

  // The layer of a header or source path under src/; null when none holds it.
  const Layer* LayerOf(std::string_view path) const;
  // Why `file` belongs to no layer, or nothing when it belongs to one.
  std::optional<std::string> Unplaced(std::string_view file) const;
  // Why `file` may not have `include`, or nothing when it may.
  std::optional<std::string> Violation(std::string_view file, const Include& include) const;

 private:
  struct FileRules {
    const Layer* layer = nullptr;
    bool test = false;
    bool engine_test = false;  // a test of a layer on top of the platform
  };
  std::optional<FileRules> RulesOf(std::string_view file, std::string* problem) const;
  const Layer* Find(std::string_view name) const;
  bool StandsOn(const Layer& layer, const Layer& below) const;

  std::vector<Layer> layers_;
  std::vector<TestFolder> test_folders_;
  std::vector<std::string> test_tools_;
  std::vector<std::string> engine_test_tools_;
};

// Every rule broken under src/ and tests/ of the tree at `root` (the checker's
// own folder, tests/layers, aside), one line each: "path:line: why".
std::vector<std::string> CheckTree(const std::filesystem::path& root, const IncludeRules& rules);

}  // namespace layers
