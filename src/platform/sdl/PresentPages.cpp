#include "platform/sdl/PresentPages.h"

#include <cstdint>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace sdl {
namespace {

// Threads beside the caller's; more gain little, the kernel's page lists
// being shared.
constexpr unsigned kHelpers = 3;
// Below this much, starting threads costs more than it saves.
constexpr std::size_t kShared = std::size_t(1) << 20;

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
void Populate(std::uintptr_t from, std::uintptr_t to) {
  // Only when the kernel cannot (before Linux 5.14) is each page written,
  // with what it already holds.
  if (madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0) return;
  const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  for (std::uintptr_t at = from; at < to; at += page) {
    volatile std::uint8_t* byte = reinterpret_cast<std::uint8_t*>(at);
    *byte = *byte;
  }
}
#endif

}  // namespace

void MakePagesPresent([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  // Whole pages only: the ones the picture shares with its neighbours in
  // memory are left to the first touch.
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(memory) + page - 1) / page * page;
  const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(memory) + bytes) / page * page;
  if (to <= from) return;
  const unsigned parts = to - from >= kShared ? kHelpers + 1 : 1;
  const std::uintptr_t part = (to - from) / page / parts * page;
  std::vector<std::thread> helpers;
  for (unsigned i = 1; i < parts; ++i)
    helpers.emplace_back(Populate, from + i * part, i + 1 == parts ? to : from + (i + 1) * part);
  Populate(from, parts > 1 ? from + part : to);
  for (std::thread& helper : helpers) helper.join();
#endif
}

}  // namespace sdl
