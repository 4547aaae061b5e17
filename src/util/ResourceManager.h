#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/HostObject.h"

namespace Framework::Common {

// Resources by path, from the engine's resource store.
class ResourceManager {
 public:
  // Copies the template at `path` into the current screen and returns the
  // copy's component of type T; null when there is no template there or the
  // copy has no such component (the copy then stays in the screen).
  template <class T>
  static T* load(std::string_view path) {
    engine::HostObject* copy = loadOriginalObject(path);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  // Every resource of type T at `path` or under it, in the store's order;
  // empty when there is none.
  template <class T>
  static std::vector<const T*> loadAll(std::string_view path) {
    return engine::Engine::Current().resources().LoadAll<T>(path);
  }

 private:
  // A copy of the template at `path` in the current screen, named exactly as
  // the template; null when there is no resource there or it is no template.
  static engine::HostObject* loadOriginalObject(std::string_view path);
};

}  // namespace Framework::Common
