#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace engine {

// A record that grows with play (log lines, sounds, ad loads, opened pages):
// the most recent entries are kept, oldest first, and every entry is
// counted, so that a session of any length holds a bounded amount of it.
template <class T>
class RecentList {
 public:
  // Keeps at least one entry.
  explicit RecentList(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

  void Add(T item) {
    if (items_.size() == capacity_) items_.pop_front();
    items_.push_back(std::move(item));
    ++total_;
  }
  void Clear() {
    items_.clear();
    total_ = 0;
  }

  // Every entry added since the start or the last Clear, kept or not.
  std::uint64_t total() const { return total_; }
  // The number of the first kept entry among all those added.
  std::uint64_t firstKept() const { return total_ - items_.size(); }
  std::size_t capacity() const { return capacity_; }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T& front() const { return items_.front(); }
  const T& back() const { return items_.back(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::size_t capacity_;
  std::deque<T> items_;
  std::uint64_t total_ = 0;
};

}  // namespace engine
