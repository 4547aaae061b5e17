#pragma once

#include <algorithm>
#include <concepts>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "util/Helper.h"

// Small list, dictionary and array operations for any element type.
class CollectionExtension {
 public:
  // Adds a live engine object; null or a destroyed object is left out. The
  // item comes as a weak reference because a plain pointer to a destroyed
  // object could not be told apart from a live one.
  template <class T>
  static void AddCheckNull(std::vector<T*>& list, std::type_identity_t<engine::WeakRef<T>> item) {
    static_assert(std::is_base_of_v<engine::Object, T>, "AddCheckNull takes engine objects");
    if (T* object = item.get()) list.push_back(object);
  }
  template <class T>
  static void AddCheckNull(std::vector<engine::WeakRef<T>>& list, std::type_identity_t<engine::WeakRef<T>> item) {
    static_assert(std::is_base_of_v<engine::Object, T>, "AddCheckNull takes engine objects");
    if (item) list.push_back(item);
  }

  // Adds `item` when there is a list.
  template <class List>
  static void SetValue(List* list, typename List::value_type item) {
    if (list) list->push_back(std::move(item));
  }

  // Adds `item` unless an equal element is already there.
  template <class List>
  static void AddCheckContaint(List& list, typename List::value_type item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
  }

  // Sets `key` to `value`, replacing any earlier entry.
  template <class Dict>
  static void ChangeValue(Dict& dict, const typename Dict::key_type& key, typename Dict::mapped_type value) {
    dict.erase(key);
    dict.emplace(key, std::move(value));
  }

  // The value of `key`; the value type's default when the key or the whole
  // dictionary is missing.
  template <class Dict>
  static typename Dict::mapped_type GetValue(const Dict* dict, const typename Dict::key_type& key) {
    if (!dict) return {};
    const auto it = dict->find(key);
    return it == dict->end() ? typename Dict::mapped_type{} : it->second;
  }

  // `result` becomes `array` without the element at `index`, in order. An
  // index outside the array throws std::out_of_range and leaves `result` as
  // it was.
  template <class T>
  static void Remove(const std::vector<T>& array, int index, std::vector<T>& result) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
      throw std::out_of_range("cannot remove index " + std::to_string(index) + " from an array of " +
                              std::to_string(array.size()));
    }
    std::vector<T> shorter;
    shorter.reserve(array.size() - 1);
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (i == static_cast<std::size_t>(index)) {
        engine::LogLine("item need remove : " + Describe(array[i]));
      } else {
        shorter.push_back(array[i]);
      }
    }
    engine::LogLine("array item : " + std::to_string(shorter.size()));
    result = std::move(shorter);
  }

  // Helper.Shuffle with its own generator, without a result.
  template <class List>
  static void Shuffle(List& list) {
    Helper::Shuffle(list);
  }

 private:
  // The element as the log shows it: its stream text, or its type's name for
  // a type that has none.
  template <class T>
  static std::string Describe(const T& value) {
    if constexpr (requires(std::ostream& out) { out << value; }) {
      std::ostringstream out;
      out << value;
      return out.str();
    } else {
      return typeid(T).name();
    }
  }
};
