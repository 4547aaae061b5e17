/*
 * Turns a registered prefab into a live object, and decides which paths LoadAll counts as inside a
 * folder.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Engine.h"

namespace engine {

HostObject* Resources::Instantiate(std::string_view path) const {
  const Prefab* prefab = Load<Prefab>(path);
  if (!prefab) return nullptr;
  HostObject& copy = Engine::Current().CreateObject(prefab->name);
  if (prefab->build) prefab->build(copy);
  return &copy;
}

bool Resources::UnderFolder(std::string_view path, std::string_view folder) {
  if (folder.empty()) return true;
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  if (path == folder) return true;
  // The slash check keeps siblings out: for folder "ui", "ui/menu" passes but "uikit" does not.
  return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

}  // namespace engine
