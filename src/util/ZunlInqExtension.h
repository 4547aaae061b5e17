#pragma once

#include <ranges>
#include <type_traits>
#include <utility>

#include "util/DistinctByView.h"

// Sequence operations beyond the standard library's.
class ZunlInqExtension {
 public:
  // The elements of `source` whose key is new, in order, computed lazily on
  // each enumeration. Keys compare with their own equality and std::hash. An
  // lvalue source is referred to, not copied, and must outlive the result.
  template <std::ranges::viewable_range Source, class KeyFn>
  static auto DistinctBy(Source&& source, KeyFn keySelector) {
    return DistinctByView<std::views::all_t<Source>, std::decay_t<KeyFn>>(
        std::views::all(std::forward<Source>(source)), std::move(keySelector));
  }
};
