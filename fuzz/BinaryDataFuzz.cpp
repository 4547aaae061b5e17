// Feeds arbitrary bytes to the binary data file reader. Every input must
// either fail with std::runtime_error or give a text that fits the file:
// 28 bytes of frame plus one ASCII character per stored byte.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "util/BinaryDataHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text;
  try {
    text = BinaryDataHelper::FromFileBytes(std::span<const std::uint8_t>(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  if (text.size() + 28 != size) __builtin_trap();
  for (const char c : text)
    if (static_cast<unsigned char>(c) > 0x7F) __builtin_trap();
  return 0;
}
