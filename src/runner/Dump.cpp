/*
 * Turns the running app into one JSON object. The common keys are filled in first, with both
 * element trees walked by the same recursion, and the registered dump sections then add theirs to
 * the same object. Nothing is kept between calls, so each dump reflects the moment it is taken.
 */
#include "runner/Dump.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace runner {

nlohmann::json DumpElement(const engine::HostObject& element) {
  nlohmann::json j;
  j["name"] = element.name();
  j["active"] = element.activeSelf();
  if (auto* text = element.GetComponent<engine::Text>()) j["text"] = text->text();
  if (auto* image = element.GetComponent<engine::Image>(); image && !image->sprite().empty())
    j["sprite"] = image->sprite().name;
  if (element.GetComponent<engine::Button>()) j["button"] = true;
  // A leaf gets no "children" key at all, rather than an empty array.
  if (element.childCount() > 0) {
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : element.children()) children.push_back(DumpElement(*child));
    j["children"] = std::move(children);
  }
  return j;
}

nlohmann::json DumpState(engine::Engine& engine) {
  nlohmann::json j;
  j["screen"] = engine.screenName();
  j["time"] = engine.time();
  j["frame"] = engine.frameCount();
  nlohmann::json tree = nlohmann::json::array();
  for (const auto& child : engine.screenRoot().children()) tree.push_back(DumpElement(*child));
  j["elements"] = std::move(tree);
  nlohmann::json persistent = nlohmann::json::array();
  for (const auto& child : engine.persistentRoot().children()) persistent.push_back(DumpElement(*child));
  j["persistent"] = std::move(persistent);
  // Started as an object so that an empty store dumps as {} and not as null.
  nlohmann::json store = nlohmann::json::object();
  for (const auto& [key, value] : engine.store().All()) store[key] = value;
  j["store"] = std::move(store);
  j["save_warning"] = !engine.store().saving();
  // The sections run last: one that assigns a key already set above would replace it.
  for (const auto& section : DumpSections()) section(engine, j);
  return j;
}

}  // namespace runner
