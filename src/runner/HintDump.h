#pragma once

#include <nlohmann/json.hpp>

#include "rules/SplitHint.h"

namespace runner {

// The split hint as the dump shows it: the best valid split's `down` and
// `up` cards and its `expectedWaters` (null when no split is valid), and
// `splits`, all ten with their cards, `valid` and `expectedWaters`. Cards are
// picture names in dealing order; waters are the exact expectation against
// the three opponents, unrounded.
nlohmann::json HintJson(const rules::SplitHint& hint);

}  // namespace runner
