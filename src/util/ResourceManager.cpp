/*
 * Fetches the copy that the header's typed load searches for a component.
 */
#include "util/ResourceManager.h"

namespace Framework::Common {

engine::HostObject* ResourceManager::loadOriginalObject(std::string_view path) {
  return engine::Engine::Current().resources().Instantiate(path);
}

}  // namespace Framework::Common
