/*
 * Checks the #include lines of a source tree against a table of layers and words each breach as a
 * line of text. CheckTree walks the files and passes every include that Includes finds to
 * Violation. Violation gets the file's layer from RulesOf, then looks for an angled header in the
 * lists of permitted prefixes and for a quoted one in the layers reachable through stands_on. The
 * Layer pointers passed around point into layers_, so they are good only while their IncludeRules
 * object lives.
 */
#include "layers/IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace layers {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A folder holds a path when the path goes on inside it; a file name holds
// only itself, and a name without extension the files of that name.
bool Holds(std::string_view folder, std::string_view path) {
  if (path == folder) return true;
  if (!StartsWith(path, folder) || path.size() == folder.size()) return false;
  // The character after the prefix must end a name: "platform/ui" holds "platform/ui/Image.h" but
  // not "platform/uikit/A.h", where it is 'k'. The dot lets "support/MenuFixture" hold
  // "support/MenuFixture.cpp".
  const char next = path[folder.size()];
  return next == '/' || next == '.';
}

// The C++ standard library's headers have plain names: no extension, no
// folder.
bool IsStandard(std::string_view header) { return header.find_first_of("./") == std::string_view::npos; }

// Entries are plain prefixes, so "SDL" also admits "SDL_image.h". An entry meant as a folder needs
// its closing slash.
bool Listed(const std::vector<std::string>& prefixes, std::string_view header) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return StartsWith(header, p); });
}

std::string Quoted(const Include& include) {
  return include.angled ? "<" + include.header + ">" : "\"" + include.header + "\"";
}

}  // namespace

std::vector<Include> Includes(std::string_view text) {
  // The anchor at the line start keeps out includes behind // or behind other code. Group 1 is the
  // opening mark, which tells angled from quoted, and group 2 is the header's name.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::smatch m;
    if (std::regex_search(line, m, kInclude)) out.push_back({number, m[2].str(), m[1].str() == "<"});
  }
  return out;
}

IncludeRules::IncludeRules(std::vector<Layer> layers, std::vector<TestFolder> test_folders,
                           std::vector<std::string> test_tools, std::vector<std::string> engine_test_tools)
    : layers_(std::move(layers)),
      test_folders_(std::move(test_folders)),
      test_tools_(std::move(test_tools)),
      engine_test_tools_(std::move(engine_test_tools)) {}

const Layer* IncludeRules::Find(std::string_view name) const {
  for (const Layer& layer : layers_)
    if (layer.name == name) return &layer;
  return nullptr;
}

// The longest folder wins whatever the order of the rows. On equal lengths the earlier row stays,
// because the comparison is strict.
const Layer* IncludeRules::LayerOf(std::string_view path) const {
  const Layer* best = nullptr;
  std::size_t best_length = 0;
  for (const Layer& layer : layers_)
    for (const std::string& folder : layer.folders)
      if (Holds(folder, path) && folder.size() > best_length) {
        best = &layer;
        best_length = folder.size();
      }
  return best;
}

// Walks down stands_on from `layer`, which is itself the first one tried, so a layer stands on
// itself. Layers are compared by address, so both must come from layers_. With the project's
// table, app reaches platform by way of ads and util.
bool IncludeRules::StandsOn(const Layer& layer, const Layer& below) const {
  std::set<const Layer*> seen;
  std::vector<const Layer*> todo{&layer};
  while (!todo.empty()) {
    const Layer* at = todo.back();
    todo.pop_back();
    if (at == &below) return true;
    // A layer reached by two routes is expanded once, which also ends the walk if the table has a
    // cycle.
    if (!seen.insert(at).second) continue;
    for (const std::string& name : at->stands_on)
      if (const Layer* next = Find(name)) todo.push_back(next);
  }
  return false;
}

// Writes *problem only when it returns nothing, so callers read it only then.
std::optional<IncludeRules::FileRules> IncludeRules::RulesOf(std::string_view file, std::string* problem) const {
  FileRules rules;
  if (StartsWith(file, "src/")) {
    rules.layer = LayerOf(file.substr(4));
  } else if (StartsWith(file, "tests/")) {
    rules.test = true;
    const std::string_view rest = file.substr(6);
    std::size_t best_length = 0;
    // The longest match wins here too: "support/MenuFixture.cpp" is held by "support" (7
    // characters) and "support/MenuFixture" (19), and takes the layer of the second.
    for (const TestFolder& t : test_folders_)
      if (Holds(t.folder, rest) && t.folder.size() > best_length) {
        rules.layer = Find(t.layer);
        best_length = t.folder.size();
      }
    // Otherwise the first folder under tests/ is looked up as if it were under src/, so
    // "app/GameDataTest.cpp" is tried as "app".
    if (!rules.layer) rules.layer = LayerOf(rest.substr(0, rest.find('/')));
    const Layer* platform = Find("platform");
    rules.engine_test = rules.layer && platform && StandsOn(*rules.layer, *platform);
  }
  if (!rules.layer) {
    *problem = "belongs to no layer: give its folder a row in the layer table";
    return std::nullopt;
  }
  return rules;
}

std::optional<std::string> IncludeRules::Unplaced(std::string_view file) const {
  std::string problem;
  if (RulesOf(file, &problem)) return std::nullopt;
  return problem;
}

std::optional<std::string> IncludeRules::Violation(std::string_view file, const Include& include) const {
  std::string problem;
  const std::optional<FileRules> rules = RulesOf(file, &problem);
  if (!rules) return problem;
  const Layer& layer = *rules->layer;

  if (include.angled) {
    if (IsStandard(include.header) || Listed(layer.outside, include.header)) return std::nullopt;
    if (rules->test && Listed(test_tools_, include.header)) return std::nullopt;
    if (rules->engine_test && Listed(engine_test_tools_, include.header)) return std::nullopt;
    return layer.name + " may not include " + Quoted(include) +
           (layer.outside.empty() ? ": only the C++ standard library" : ": not among its outside headers");
  }

  // Must come before the lookup below, which would report a support/ header as in no layer unless
  // a src/ folder of that name had a row.
  if (rules->engine_test && StartsWith(include.header, "support/")) return std::nullopt;
  // Quoted names are looked up as paths under src/, even for headers that lie under tests/:
  // "game/TestCards.h" counts as game.
  const Layer* target = LayerOf(include.header);
  if (!target) return Quoted(include) + " is in no layer";
  if (StandsOn(layer, *target)) return std::nullopt;
  const Layer* headless = Find("headless");
  if (rules->engine_test && headless && StandsOn(*headless, *target)) return std::nullopt;
  return layer.name + " may not include " + Quoted(include) + ", of " + target->name + ", which is not below it";
}

std::vector<std::string> CheckTree(const std::filesystem::path& root, const IncludeRules& rules) {
  std::vector<std::string> out;
  for (const char* top : {"src", "tests"}) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
      const std::string name = std::filesystem::relative(path, root).generic_string();
      if (StartsWith(name, "tests/layers/")) continue;
      if (auto problem = rules.Unplaced(name)) {
        out.push_back(name + ": " + *problem);
        // Violation would give this same answer for each include, so an unplaced file is reported
        // once and its includes are not read.
        continue;
      }
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      for (const Include& include : Includes(text.str()))
        if (auto why = rules.Violation(name, include))
          out.push_back(name + ":" + std::to_string(include.line) + ": " + *why);
    }
  }
  return out;
}

}  // namespace layers
