#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>

// A lazy view of `base` that keeps the first element of each key. Every
// enumeration (each call to begin) starts with no keys seen, so the same
// view can be walked any number of times with the same result; nothing is
// read from `base` before that.
template <class Base, class KeyFn>
  requires std::ranges::view<Base> && std::ranges::input_range<Base> && std::is_object_v<KeyFn>
class DistinctByView {
  // Const is true for a walk over a const view (when the base allows one).
  template <bool Const>
  using Walked = std::conditional_t<Const, const Base, Base>;

 public:
  template <bool Const>
  class Sentinel {
   public:
    Sentinel() = default;
    explicit Sentinel(std::ranges::sentinel_t<Walked<Const>> end) : end_(std::move(end)) {}
    const std::ranges::sentinel_t<Walked<Const>>& base() const { return end_; }

   private:
    std::ranges::sentinel_t<Walked<Const>> end_{};
  };

  template <bool Const>
  class Iterator {
    using Parent = std::conditional_t<Const, const DistinctByView, DistinctByView>;
    using BaseIterator = std::ranges::iterator_t<Walked<Const>>;
    using Reference = std::ranges::range_reference_t<Walked<Const>>;
    using Key = std::decay_t<std::invoke_result_t<const KeyFn&, Reference>>;

   public:
    using value_type = std::ranges::range_value_t<Walked<Const>>;
    using difference_type = std::ranges::range_difference_t<Walked<Const>>;
    using iterator_concept = std::input_iterator_tag;

    Iterator() = default;

    Reference operator*() const { return *current_; }
    Iterator& operator++() {
      ++current_;
      SkipSeen();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, const Sentinel<Const>& end) { return it.current_ == end.base(); }

   private:
    friend class DistinctByView;
    Iterator(Parent& view, BaseIterator current)
        : view_(&view), current_(std::move(current)), seen_(std::make_shared<std::unordered_set<Key>>()) {
      SkipSeen();
    }
    // Moves to the next element whose key is new, and records that key.
    void SkipSeen() {
      const auto end = std::ranges::end(view_->base_);
      while (current_ != end && !seen_->insert(std::invoke(view_->key_, *current_)).second) ++current_;
    }

    Parent* view_ = nullptr;
    BaseIterator current_{};
    // Shared by the copies of one enumeration's iterator: an input iterator
    // walks its enumeration once.
    std::shared_ptr<std::unordered_set<Key>> seen_;
  };

  DistinctByView(Base base, KeyFn key) : base_(std::move(base)), key_(std::move(key)) {}

  Iterator<false> begin() { return Iterator<false>(*this, std::ranges::begin(base_)); }
  Sentinel<false> end() { return Sentinel<false>(std::ranges::end(base_)); }
  Iterator<true> begin() const
    requires std::ranges::input_range<const Base>
  {
    return Iterator<true>(*this, std::ranges::begin(base_));
  }
  Sentinel<true> end() const
    requires std::ranges::input_range<const Base>
  {
    return Sentinel<true>(std::ranges::end(base_));
  }

 private:
  Base base_;
  KeyFn key_;
};
