#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Stores one text in a file as a serialised byte array and reads it back.
//
// The file is a byte array in the standard binary object-serialisation
// layout: a 17-byte stream header, the array record (type 0x0F, object id,
// length n, element type 0x02 for unsigned bytes), the n bytes, and the end
// record 0x0B; 28 + n bytes in all, integers 32-bit little-endian.
class BinaryDataHelper {
 public:
  // The text as 7-bit ASCII, one byte per character; a character outside
  // ASCII, a multi-byte UTF-8 sequence counted as one, becomes "?".
  static std::vector<std::uint8_t> GetCompressByte(std::string_view string_data);

  // Replaces the file at `path` with `Data`. The new content goes to a file
  // beside it first and then takes the old one's place, so a failed write
  // leaves the old file whole. Failures throw std::runtime_error.
  static void WriteBinaryData(const std::string& path, std::string_view Data);

  // The text stored at `path`; "" when there is no file. A file that is not
  // exactly one serialised byte array throws std::runtime_error naming the
  // path and the problem.
  static std::string LoadFromBinaryToString(const std::string& path);

  // The file's bytes for `Data`, and the text back from a file's bytes (the
  // two halves of the operations above, without the file). FromFileBytes
  // throws std::runtime_error naming the problem and never allocates more
  // than the bytes it was given.
  static std::vector<std::uint8_t> ToFileBytes(std::string_view Data);
  static std::string FromFileBytes(std::span<const std::uint8_t> bytes);
};
