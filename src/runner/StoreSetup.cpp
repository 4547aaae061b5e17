#include "runner/StoreSetup.h"

namespace runner {

std::unique_ptr<engine::IntStore> OpenGameStore(const std::string& /*data_dir*/, std::ostream& errors) {
  errors << "note: saved games are not kept yet; this run starts from a fresh store\n";
  return std::make_unique<engine::MemoryStore>();
}

}  // namespace runner
