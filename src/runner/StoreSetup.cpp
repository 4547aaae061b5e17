/*
 * Keeps the store's file name in one place, so opening the store and asking for its path agree.
 */
#include "runner/StoreSetup.h"

namespace runner {

namespace {
constexpr const char* kStoreFileName = "store.db";
}  // namespace

std::string StoreFilePath(const std::string& data_dir) { return data_dir + "/" + kStoreFileName; }

store::OpenedStore OpenGameStore(const std::string& data_dir) { return store::OpenStoreFile(StoreFilePath(data_dir)); }

}  // namespace runner
