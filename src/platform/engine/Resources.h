#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HostObject;

// A host-object template: its name and the code that fills a fresh object
// with its children and components.
struct Prefab {
  std::string name;
  std::function<void(HostObject&)> build;
};

// Resources by path, registered in code (the engine has no asset files).
// Any value type can be stored; prefabs are copied into the current screen.
class Resources {
 public:
  void RegisterPrefab(std::string path, Prefab prefab) { Register(std::move(path), std::move(prefab)); }

  template <class T>
  void Register(std::string path, T value) {
    entries_.push_back({std::move(path), std::any(std::move(value))});
  }

  // The resource at exactly `path` if it holds a T, else null.
  template <class T>
  const T* Load(std::string_view path) const {
    for (const auto& e : entries_)
      if (e.path == path) return std::any_cast<T>(&e.value);
    return nullptr;
  }

  // Every resource of type T at `folder` or under it, in registration order.
  template <class T>
  std::vector<const T*> LoadAll(std::string_view folder) const {
    std::vector<const T*> out;
    for (const auto& e : entries_)
      if (UnderFolder(e.path, folder))
        if (const T* t = std::any_cast<T>(&e.value)) out.push_back(t);
    return out;
  }

  // Copies the prefab at `path` into the current screen, named exactly as the
  // template; null when there is no prefab there.
  HostObject* Instantiate(std::string_view path) const;

 private:
  struct Entry {
    std::string path;
    std::any value;
  };
  static bool UnderFolder(std::string_view path, std::string_view folder);

  std::vector<Entry> entries_;
};

}  // namespace engine
