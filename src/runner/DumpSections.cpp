#include "runner/Dump.h"

#include "runner/AppDump.h"
#include "runner/AudioDump.h"
#include "runner/DialogAutomation.h"
#include "runner/GuideDump.h"
#include "runner/HistoryDump.h"
#include "runner/MotionDump.h"
#include "runner/TableDump.h"

namespace runner {

// The game layers' parts of the dump, in the order they appear.
const std::vector<DumpSection>& DumpSections() {
  static const std::vector<DumpSection> sections = {
      DumpDialog,
      DumpTable,
      DumpGuide,
      DumpHistory,
      DumpAudio,
      DumpGameSystem,
      DumpAds,
      DumpMotion,
  };
  return sections;
}

}  // namespace runner
