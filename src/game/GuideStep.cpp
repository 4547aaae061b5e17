/*
 * Turns a guide step into fixed text through a switch over its six values.
 */
#include "game/GuideStep.h"

namespace game {

const char* GuideStepName(GuideStep step) {
  switch (step) {
    case GuideStep::Split: return "split";
    case GuideStep::Readouts: return "readouts";
    case GuideStep::Stronger: return "stronger";
    case GuideStep::Open: return "open";
    case GuideStep::Label: return "label";
    case GuideStep::Results: return "results";
  }
  // Reached only by a value that is no enumerator.
  return "?";
}

}  // namespace game
