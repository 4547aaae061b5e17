#pragma once

#include <functional>

namespace util {

// A callback without arguments, possibly empty; an empty one is skipped.
using Action = std::function<void()>;

}  // namespace util
