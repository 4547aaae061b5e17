/*
 * Finds the guide through the game manager's object on the game-play screen; a missing object,
 * component or step leaves the value null, and the key is written regardless.
 */
#include "runner/GuideDump.h"

#include "app/ScreenNames.h"
#include "game/TableGuide.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HostObject.h"
#include "screens/GamePlayLayout.h"

namespace runner {

void DumpGuide(engine::Engine& engine, nlohmann::json& out) {
  nlohmann::json step;  // null
  if (engine.screenName() == app::kGamePlayScreen)
    if (engine::HostObject* host = engine.FindObject(screens::gameplay::kGameManager))
      if (const game::TableGuide* guide = host->GetComponent<game::TableGuide>(); guide && guide->step())
        step = game::GuideStepName(*guide->step());
  out["guide"] = {{"step", step}};
}

}  // namespace runner
