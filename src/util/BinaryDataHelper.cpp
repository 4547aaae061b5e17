/*
 * Converts a text to a framed byte array and back, and keeps it in a file. Writing goes from
 * WriteBinaryData through ToFileBytes, which reduces the text to ASCII with GetCompressByte and
 * puts the frame around it. Loading reads the whole file and lets FromFileBytes check the frame
 * before it copies out any text. Both directions share the constants below, so a change to the
 * layout has to keep the order of writing and the offsets in step.
 */
#include "util/BinaryDataHelper.h"

#include <cstddef>
#include <stdexcept>

#include "platform/engine/Files.h"

namespace {

// Record types and fixed values of the layout.
constexpr std::uint8_t kStreamHeader = 0x00;
constexpr std::uint8_t kPrimitiveArray = 0x0F;
constexpr std::uint8_t kUnsignedByte = 0x02;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kArrayId = 1;

// Offsets of the fields.
constexpr std::size_t kRootIdAt = 1;
// Each offset is the previous field's offset plus its size: one byte for a record type, four for
// an integer. The header id at offset 5 has no constant because reading does not check it.
constexpr std::size_t kMajorAt = 9;
constexpr std::size_t kMinorAt = 13;
constexpr std::size_t kArrayRecordAt = 17;
constexpr std::size_t kArrayIdAt = 18;
constexpr std::size_t kLengthAt = 22;
constexpr std::size_t kElementTypeAt = 26;
constexpr std::size_t kDataAt = 27;
// The 27 bytes before the data plus the end record, which is also the size of the file for an
// empty text.
constexpr std::size_t kFrameSize = 28;

constexpr char kReplacement = '?';

// Appends the low byte first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// Does not check the range: the caller must make sure that four bytes exist from `at` on.
std::int32_t GetInt32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | bytes[at + static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(bits);
}

// Throws the type that LoadFromBinaryToString catches to add the path.
[[noreturn]] void Malformed(const std::string& problem) {
  throw std::runtime_error("not a serialised byte array: " + problem);
}

std::string Hex(std::uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

void ExpectRecord(std::span<const std::uint8_t> bytes, std::size_t at, std::uint8_t expected, const char* what) {
  if (bytes[at] != expected) {
    Malformed("record type " + Hex(bytes[at]) + " at offset " + std::to_string(at) + " where " + what + " (" +
              Hex(expected) + ") belongs");
  }
}

void ExpectInt(std::span<const std::uint8_t> bytes, std::size_t at, std::int32_t expected, const char* what) {
  const std::int32_t value = GetInt32(bytes, at);
  if (value != expected) {
    Malformed(std::string(what) + " is " + std::to_string(value) + ", expected " + std::to_string(expected));
  }
}

// The length in bytes of the UTF-8 sequence that `lead` starts, or 0 when
// `lead` cannot start one.
std::size_t SequenceLength(std::uint8_t lead) {
  // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
  // leads above 0xF4 would pass the last Unicode code point.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::vector<std::uint8_t> BinaryDataHelper::GetCompressByte(std::string_view string_data) {
  std::vector<std::uint8_t> out;
  out.reserve(string_data.size());
  for (std::size_t i = 0; i < string_data.size();) {
    const auto byte = static_cast<std::uint8_t>(string_data[i]);
    if (byte < 0x80) {
      out.push_back(byte);
      ++i;
      continue;
    }
    // One character outside ASCII: a whole UTF-8 sequence, or a stray byte
    // that starts none.
    std::size_t length = SequenceLength(byte);
    // A sequence cut off by the end of the text is taken byte by byte, so each of its bytes
    // becomes a "?" of its own.
    if (length == 0 || i + length > string_data.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k) {
      if (!IsContinuation(static_cast<std::uint8_t>(string_data[i + k]))) {
        length = 1;
        break;
      }
    }
    out.push_back(static_cast<std::uint8_t>(kReplacement));
    i += length;
  }
  return out;
}

std::vector<std::uint8_t> BinaryDataHelper::ToFileBytes(std::string_view Data) {
  const std::vector<std::uint8_t> data = GetCompressByte(Data);
  // Keeps the array length, and the size of the whole file, within a signed 32-bit integer, so the
  // cast below cannot change the value.
  if (data.size() > static_cast<std::size_t>(INT32_MAX) - kFrameSize) {
    throw std::length_error("a text of " + std::to_string(data.size()) + " characters is too long to store");
  }
  std::vector<std::uint8_t> out;
  out.reserve(kFrameSize + data.size());
  out.push_back(kStreamHeader);
  PutInt32(out, kRootId);
  PutInt32(out, kHeaderId);
  PutInt32(out, kMajorVersion);
  PutInt32(out, kMinorVersion);
  out.push_back(kPrimitiveArray);
  PutInt32(out, kArrayId);
  PutInt32(out, static_cast<std::int32_t>(data.size()));
  out.push_back(kUnsignedByte);
  out.insert(out.end(), data.begin(), data.end());
  out.push_back(kMessageEnd);
  return out;
}

std::string BinaryDataHelper::FromFileBytes(std::span<const std::uint8_t> bytes) {
  // Has to come first: the checks below read fixed offsets without testing the range, and 28 bytes
  // cover all of them.
  if (bytes.size() < kFrameSize) {
    Malformed("truncated: " + std::to_string(bytes.size()) + " bytes, the frame alone takes " +
              std::to_string(kFrameSize));
  }
  ExpectRecord(bytes, 0, kStreamHeader, "the stream header");
  ExpectInt(bytes, kMajorAt, kMajorVersion, "the major version");
  ExpectInt(bytes, kMinorAt, kMinorVersion, "the minor version");
  ExpectRecord(bytes, kArrayRecordAt, kPrimitiveArray, "a byte array");
  // The root id is compared with the array's own id and not with 1, so another number is accepted
  // as long as both fields agree.
  const std::int32_t array_id = GetInt32(bytes, kArrayIdAt);
  ExpectInt(bytes, kRootIdAt, array_id, "the root object id");
  if (bytes[kElementTypeAt] != kUnsignedByte) {
    Malformed("element type " + Hex(bytes[kElementTypeAt]) + " where unsigned bytes (" + Hex(kUnsignedByte) +
              ") belong");
  }
  const std::int32_t length = GetInt32(bytes, kLengthAt);
  // Must precede the cast to an unsigned size, which would turn -1 into a huge length.
  if (length < 0) Malformed("negative array length " + std::to_string(length));
  // The length is checked against the bytes at hand before anything is made
  // of that size.
  const std::size_t room = bytes.size() - kFrameSize;
  const auto n = static_cast<std::size_t>(length);
  if (n > room) {
    Malformed("array length " + std::to_string(n) + " is larger than the file allows (" + std::to_string(room) +
              " bytes)");
  }
  // As `n` is at most `room`, this offset is inside the file. A file of 33 bytes has room for 5: a
  // length of 5 puts the end record at offset 32, the last byte, while a length of 3 expects it at
  // 30 and leaves 2 bytes over, which the next line rejects.
  ExpectRecord(bytes, kDataAt + n, kMessageEnd, "the end of the message");
  if (n < room) Malformed(std::to_string(room - n) + " bytes after the end of the message");

  std::string text;
  text.reserve(n);
  for (const std::uint8_t byte : bytes.subspan(kDataAt, n)) {
    // Bytes outside 7-bit ASCII are not an error; they are read as the same "?" that writing uses.
    text.push_back(byte > 0x7F ? kReplacement : static_cast<char>(byte));
  }
  return text;
}

void BinaryDataHelper::WriteBinaryData(const std::string& path, std::string_view Data) {
  // Done before the file system is touched, so a text that is too long leaves no new file behind.
  const std::vector<std::uint8_t> bytes = ToFileBytes(Data);
  const std::string fresh = path + ".new";
  try {
    engine::files::WriteAll(fresh, bytes);
    engine::files::Rename(fresh, path);
  } catch (...) {
    // The failure to report is the write's; a leftover that cannot be
    // removed is replaced by the next write.
    try {
      if (engine::files::Exists(fresh)) engine::files::Remove(fresh);
    } catch (const std::exception&) {
    }
    // The inner handler has ended by now, so this rethrows the failure of the write or the rename,
    // not one from the cleanup.
    throw;
  }
}

std::string BinaryDataHelper::LoadFromBinaryToString(const std::string& path) {
  // A missing file and a stored empty text both give "", so the caller cannot tell them apart.
  if (!engine::files::Exists(path)) return "";
  // Reading stays outside the try block, so its failures pass on unchanged and only format
  // problems get the path put in front.
  const std::vector<std::uint8_t> bytes = engine::files::ReadAll(path);
  try {
    return FromFileBytes(bytes);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("binary data file '" + path + "': " + e.what());
  }
}
