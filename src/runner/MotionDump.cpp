/*
 * Reports the pace of the motions and where each moving element is now, both read from the motion
 * service. Without that service the speed is given as Off and the list is empty, so a reader finds
 * both keys either way.
 */
#include "runner/MotionDump.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "util/Motion.h"

namespace runner {
namespace {

// Hundredths: enough to follow a card, short to read.
double Rounded(float v) { return std::round(double(v) * 100) / 100; }

}  // namespace

void DumpMotion(engine::Engine& engine, nlohmann::json& out) {
  // Looked up, not created: a dump changes nothing.
  const util::Motion* motion = engine.FindService<util::Motion>();
  out["speed"] = util::MotionSpeedName(motion ? motion->speed() : util::MotionSpeed::Off);
  nlohmann::json moving = nlohmann::json::array();
  if (motion)
    for (const util::Motion::Moving& m : motion->moving()) {
      const engine::Vec3 at = m.host->position();
      const engine::Vec3 scale = m.host->localScale();
      // Rounded takes 3.14159 to 314.159, then 314, then 3.14.
      nlohmann::json entry = {{"name", m.host->name()},
                              {"motion", m.kind},
                              {"at", {Rounded(at.x), Rounded(at.y)}},
                              {"scale", {Rounded(scale.x), Rounded(scale.y)}}};
      // Without a CanvasGroup there is no `alpha` key, which is not the same as an alpha of 0.
      if (const auto* group = m.host->GetComponent<engine::CanvasGroup>()) entry["alpha"] = Rounded(group->alpha());
      moving.push_back(std::move(entry));
    }
  out["moving"] = std::move(moving);
}

}  // namespace runner
