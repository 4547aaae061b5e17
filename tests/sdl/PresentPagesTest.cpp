#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl/PresentPages.h"

namespace {

// How many of the pages from `memory` for `bytes` are in memory.
std::size_t Resident(std::uint8_t* memory, std::size_t bytes) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> in((bytes + page - 1) / page);
  if (mincore(memory, bytes, in.data()) != 0) return 0;
  std::size_t count = 0;
  for (unsigned char flags : in) count += flags & 1;
  return count;
}

// Fresh memory, large enough to be shared among threads and not: every
// whole page comes in, the edges shared with other memory are left, and
// what the memory held stays.
TEST(PresentPagesTest, FreshPagesComeInWithWhatTheyHold) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  for (const std::size_t pages : {std::size_t(3), std::size_t(1000)}) {
    const std::size_t bytes = pages * page;
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* memory = static_cast<std::uint8_t*>(mapped);
    memory[page / 2] = 7;  // the first page is in, and holds a mark
    ASSERT_EQ(Resident(memory, bytes), 1u) << pages;
    // From inside the first page to inside the last: the last is not whole.
    sdl::MakePagesPresent(memory + 100, bytes - 200);
    EXPECT_EQ(Resident(memory, bytes), pages - 1) << pages;
    EXPECT_EQ(Resident(memory + bytes - page, page), 0u) << pages << ": the page the range ends inside";
    EXPECT_EQ(memory[page / 2], 7) << pages;
    std::vector<std::uint8_t> zeros(bytes - 2 * page);
    EXPECT_EQ(std::memcmp(memory + page, zeros.data(), zeros.size()), 0) << pages;
    munmap(mapped, bytes);
  }
  sdl::MakePagesPresent(nullptr, 0);  // nothing to do
}

}  // namespace
