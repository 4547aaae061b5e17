/*
 * Holds the source tree to its include rules, and tests the rules themselves on chosen pairs of
 * file and header, since a tree without faults cannot show that a wrong include would be refused.
 * The tests that judge files build their rules from the same layer table as the tree check, so an
 * edit to that table can change the answers expected here. The reader of include lines is tested
 * by itself on a text in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/IncludeCheck.h"
#include "layers/LayerTable.h"

namespace {

using layers::Include;
using layers::IncludeRules;

// The constructor takes its lists by value, so each caller gets rules with their own copy of the
// table.
IncludeRules TheRules() {
  return IncludeRules(layers::kLayers, layers::kTestFolders, layers::kTestTools, layers::kEngineTestTools);
}

TEST(LayersTest, EveryIncludeInTheTreeKeepsToTheLayers) {
  // The build must define FIVECARD_SOURCE_DIR as the top of the tree, the folder that holds src/
  // and tests/.
  const std::vector<std::string> broken = layers::CheckTree(FIVECARD_SOURCE_DIR, TheRules());
  // Joins the broken rules into one message, so a single run shows them all and not just the
  // first.
  std::string report;
  for (const std::string& line : broken) report += line + "\n";
  EXPECT_TRUE(broken.empty()) << report;
}

TEST(LayersTest, TheRulesAllowTheLayersBelowAndNothingElse) {
  struct Case {
    const char* file;
    const char* header;
    bool angled;
    bool allowed;
  };
  // Permission passes down through the layers in turn. The screens reach platform/engine by way of
  // game, app, audio, util, platform, render and ui, though their own row names only game. Outside
  // headers match by their start, so "CLI/" in the runner's row lets in CLI/CLI.hpp.
  const Case cases[] = {
      // Down and sideways within a layer.
      {"src/app/GameData.cpp", "audio/AudioSystem.h", false, true},
      {"src/screens/Screens.cpp", "platform/engine/Engine.h", false, true},
      {"src/platform/ui/Image.cpp", "platform/engine/Engine.h", false, true},
      {"src/platform/adnetworks/AdOverlay.cpp", "platform/ui/Image.h", false, true},
      {"src/platform/playback/AudioSource.cpp", "platform/engine/Engine.h", false, true},
      {"src/main.cpp", "runner/App.h", false, true},
      {"src/runner/App.cpp", "platform/sdl/WindowApp.h", false, true},
      {"src/runner/App.cpp", "platform/headless/HeadlessBackend.h", false, true},
      {"src/runner/App.cpp", "CLI/CLI.hpp", true, true},
      // Up, or across to a neighbour.
      {"src/audio/AudioSystem.cpp", "app/GameData.h", false, false},
      {"src/ads/AdMobManager.cpp", "audio/AudioSystem.h", false, false},
      {"src/platform/engine/Engine.cpp", "util/Helper.h", false, false},
      // Up or across among the engine's rooms.
      {"src/platform/engine/Engine.cpp", "platform/ui/Image.h", false, false},
      {"src/platform/playback/AudioSource.cpp", "platform/ui/Image.h", false, false},
      {"src/platform/tween/Tween.cpp", "platform/render/Canvas.h", false, false},
      {"src/platform/ui/Image.cpp", "tweeny/tweeny.h", true, false},
      {"src/util/Helper.cpp", "art/CardArt.h", false, false},
      {"src/util/Helper.cpp", "game/Card.h", false, false},
      // The rules library: the standard library only.
      {"src/rules/Hand.h", "vector", true, true},
      {"src/rules/Hand.h", "cstdint", true, true},
      {"src/rules/Hand.h", "stdint.h", true, false},
      {"src/rules/Hand.h", "platform/engine/Random.h", false, false},
      {"src/rules/Hand.h", "SDL.h", true, false},
      // The backend and the art stay apart; the game sees neither SDL nor a backend.
      {"src/platform/sdl/SdlBackend.cpp", "SDL.h", true, true},
      {"src/platform/sdl/SdlBackend.cpp", "art/CardArt.h", false, false},
      {"src/art/CardArt.cpp", "platform/sdl/Painter.h", false, false},
      {"src/art/CardArt.cpp", "platform/render/Canvas.h", false, true},
      {"src/game/Player.cpp", "SDL.h", true, false},
      {"src/game/Player.cpp", "platform/sdl/SdlBackend.h", false, false},
      {"src/game/Player.cpp", "platform/headless/HeadlessBackend.h", false, false},
      {"src/app/GameData.cpp", "nlohmann/json.hpp", true, false},
      // Tests: their layer and below, the headless engine and the support on top of the platform.
      {"tests/app/GameDataTest.cpp", "support/HeadlessTest.h", false, true},
      {"tests/app/GameDataTest.cpp", "platform/headless/HeadlessBackend.h", false, true},
      {"tests/app/GameDataTest.cpp", "gtest/gtest.h", true, true},
      {"tests/app/GameDataTest.cpp", "screens/Screens.h", false, false},
      {"tests/screens/TableTest.cpp", "game/TestCards.h", false, true},
      {"tests/platform/UiTest.cpp", "platform/ui/Image.h", false, true},
      {"tests/sdl/PainterTest.cpp", "SDL.h", true, true},
      {"tests/util/HelperTest.cpp", "SDL.h", true, false},
      {"tests/rules/HandTest.cpp", "gtest/gtest.h", true, true},
      {"tests/rules/HandTest.cpp", "support/HeadlessTest.h", false, false},
      {"tests/rules/HandTest.cpp", "nlohmann/json.hpp", true, false},
  };
  const IncludeRules rules = TheRules();
  for (const Case& c : cases) {
    // An empty result means the include is allowed, so its negation is compared with the expected
    // answer. A reason that does come back goes into the failure message.
    const std::optional<std::string> why = rules.Violation(c.file, Include{1, c.header, c.angled});
    EXPECT_EQ(!why, c.allowed) << c.file << " including " << c.header << (why ? ": " + *why : "");
  }
}

TEST(LayersTest, AFileOrHeaderOutsideEveryLayerIsReported) {
  const IncludeRules rules = TheRules();
  // Three ways to be unplaced: a folder that no layer lists, a file directly under src/ that no
  // layer names as the runner names main.cpp, and a test folder that is neither a layer's own nor
  // in the table of test folders.
  for (const char* file : {"src/extra/Thing.cpp", "src/Helper.h", "tests/tools/ThingTest.cpp"})
    EXPECT_TRUE(rules.Unplaced(file)) << file;
  EXPECT_FALSE(rules.Unplaced("src/platform/engine/Engine.h"));
  // A header in no layer gets a different reason from one in a layer that is out of reach. Both
  // are compared word for word, so rewording a message means changing it here too.
  EXPECT_EQ(rules.Violation("src/app/GameData.cpp", Include{1, "extra/Thing.h", false}),
            "\"extra/Thing.h\" is in no layer");
  EXPECT_EQ(rules.Violation("src/audio/AudioSystem.cpp", Include{1, "app/GameData.h", false}),
            "audio may not include \"app/GameData.h\", of app, which is not below it");
}

TEST(LayersTest, IncludesAreReadWithTheirLines) {
  // Five lines, of which three count: a commented include and one that follows other code on its
  // line are passed over. Spaces around the # and a missing space before the < make no difference.
  const std::string text =
      "#include <vector>\n"
      "// #include \"commented/Out.h\"\n"
      "  #  include \"platform/engine/Engine.h\"  // why\n"
      "int x;  #include <not_here>\n"
      "#include<SDL.h>\n";
  const std::vector<Include> includes = layers::Includes(text);
  // Stops the test here if the count is wrong, because the checks below index into the list.
  ASSERT_EQ(includes.size(), 3u);
  EXPECT_EQ(includes[0].header, "vector");
  EXPECT_TRUE(includes[0].angled);
  EXPECT_EQ(includes[1].line, 3);
  EXPECT_EQ(includes[1].header, "platform/engine/Engine.h");
  EXPECT_FALSE(includes[1].angled);
  EXPECT_EQ(includes[2].line, 5);
  EXPECT_EQ(includes[2].header, "SDL.h");
}

}  // namespace
