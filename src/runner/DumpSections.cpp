#include "runner/AppDump.h"
#include "runner/Dump.h"

namespace runner {

// The game layers' parts of the dump, in the order they appear.
const std::vector<DumpSection>& DumpSections() {
  static const std::vector<DumpSection> sections = {
      DumpGameSystem,
      DumpAds,
  };
  return sections;
}

}  // namespace runner
