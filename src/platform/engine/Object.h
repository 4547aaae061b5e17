#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// Base of everything the engine owns (host objects and components). Each
// object carries a life token; weak references watch it, so a callback that
// outlives its object finds out instead of touching freed memory.
class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::weak_ptr<const void> lifeToken() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// A reference that reads as null once its object is gone.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object)  // NOLINT(google-explicit-constructor): a reference is made from a pointer
      : ptr_(object) {
    if (object) token_ = object->lifeToken();
  }

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool expired() const { return get() == nullptr; }
  void reset() { *this = WeakRef(); }

 private:
  std::weak_ptr<const void> token_;
  T* ptr_ = nullptr;
};

// Wraps a callable so that it runs only while `owner` is alive; once the owner
// is gone the call does nothing. Every callable stored beyond the current call
// (waits, delayed actions, tween completions, static callback lists) that
// touches an object is bound this way.
template <class T, class F>
auto BindWeak(T* owner, F&& fn) {
  return [ref = WeakRef<T>(owner), fn = std::forward<F>(fn)](auto&&... args) mutable {
    if (ref.get()) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
