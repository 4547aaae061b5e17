#pragma once

#include <cstddef>

// Linked into a benchmark, this replaces the program's operator new and
// delete with ones that count: every allocation made so far.
std::size_t AllocationCount();
