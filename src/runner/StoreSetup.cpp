#include "runner/StoreSetup.h"

namespace runner {

namespace {
constexpr const char* kStoreFileName = "store.db";
}  // namespace

engine::OpenedStore OpenGameStore(const std::string& data_dir) {
  return engine::OpenStoreFile(data_dir + "/" + kStoreFileName);
}

}  // namespace runner
