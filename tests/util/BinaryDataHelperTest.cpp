/*
 * Checks the byte layout, the round trip and the error reports of BinaryDataHelper through real
 * files in a temporary folder. kAbcFile is the shared reference: the first test compares written
 * output with it, and most malformed cases are copies with one byte, the length or the end
 * changed. The frame takes 28 bytes, 27 before the content and one end record after it, and the
 * offsets used in the tests follow from that array. The last test covers writes that fail and what
 * then stays on disk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "support/TempFolder.h"
#include "util/BinaryDataHelper.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The file of "abc", byte for byte.
const Bytes kAbcFile = {
    0x00,                    // stream header
    0x01, 0x00, 0x00, 0x00,  // root object id 1
    0xFF, 0xFF, 0xFF, 0xFF,  // header id -1
    0x01, 0x00, 0x00, 0x00,  // major version 1
    0x00, 0x00, 0x00, 0x00,  // minor version 0
    0x0F,                    // single-dimension array of a primitive type
    0x01, 0x00, 0x00, 0x00,  // object id 1
    0x03, 0x00, 0x00, 0x00,  // length 3
    0x02,                    // unsigned bytes
    0x61, 0x62, 0x63,        // "abc"
    0x0B,                    // end of message
};

// Google Test builds a new fixture for each test, so no test sees another's files through folder_.
class BinaryDataHelperTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_ / name; }

  testing_support::TempFolder folder_;
};

TEST_F(BinaryDataHelperTest, WritesTheLayoutByteForByteAndReadsItBack) {
  const std::string path = Path("data.bin");
  BinaryDataHelper::WriteBinaryData(path, "abc");
  EXPECT_EQ(engine::files::ReadAll(path), kAbcFile);
  EXPECT_EQ(BinaryDataHelper::LoadFromBinaryToString(path), "abc");

  // Writing over the "abc" file also shows that old content is replaced, not patched: the size
  // must drop from 31 bytes to 28.
  BinaryDataHelper::WriteBinaryData(path, "");
  const Bytes empty = engine::files::ReadAll(path);
  // Fatal on a mismatch, because the iterator arithmetic below would run past the end of a shorter
  // file.
  ASSERT_EQ(empty.size(), 28u);
  // The length sits at offsets 22 to 25: before it come 1 byte of stream header, 16 of ids and
  // versions, 1 of record type and 4 of object id.
  EXPECT_EQ(Bytes(empty.begin() + 22, empty.begin() + 26), (Bytes{0, 0, 0, 0})) << "length 0";
  EXPECT_EQ(empty.back(), 0x0B);
  EXPECT_EQ(BinaryDataHelper::LoadFromBinaryToString(path), "");
  EXPECT_FALSE(fs::exists(path + ".new")) << "no file is left beside it";
}

TEST_F(BinaryDataHelperTest, TextsReadBackAsAscii) {
  struct Case {
    std::string text;
    std::string read_back;
  };
  // A complete character outside ASCII becomes one question mark however many bytes it has, while
  // the bytes of an incomplete one give a mark each, so E1 9F reads back as two. The literal with
  // FF is split because the b after it would otherwise count as another hex digit. The text with a
  // zero byte needs its length of 10 spelled out, or it would end after "nul".
  const std::vector<Case> cases = {
      {"a longer text, with spaces", "a longer text, with spaces"},
      {"1000\xE1\x9F\x9B", "1000?"},               // the riel sign, three bytes in UTF-8
      {"\xC3\xA9t\xC3\xA9", "?t?"},                // two-byte characters
      {"\xF0\x9F\x82\xA1!", "?!"},                 // a four-byte character
      {"a\xFF" "b", "a?b"},                        // a byte that starts no character
      {"\xE1\x9F", "??"},                          // a character cut short
      {std::string("nul\0inside", 10), std::string("nul\0inside", 10)},
  };
  const std::string path = Path("data.bin");
  for (const Case& c : cases) {
    BinaryDataHelper::WriteBinaryData(path, c.text);
    EXPECT_EQ(BinaryDataHelper::LoadFromBinaryToString(path), c.read_back);
    // The size follows the converted text, not the input: "1000" with the riel sign is 7 bytes
    // going in but 5 on disk, which makes a file of 33.
    EXPECT_EQ(fs::file_size(path), 28 + c.read_back.size());
  }
  EXPECT_EQ(BinaryDataHelper::GetCompressByte("\xE1\x9F\x9B"), (Bytes{0x3F}));
}

TEST_F(BinaryDataHelperTest, AMissingFileReadsAsEmptyAndStaysMissing) {
  const std::string path = Path("none.bin");
  EXPECT_EQ(BinaryDataHelper::LoadFromBinaryToString(path), "");
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(BinaryDataHelperTest, MalformedFilesFailNamingTheProblem) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::string message;
  };
  // Changes one byte in a copy of the good file, so a case has a single defect at a known offset.
  const auto with = [](std::size_t at, std::uint8_t value) {
    Bytes b = kAbcFile;
    b[at] = value;
    return b;
  };
  const auto length = [](std::uint32_t n) {
    Bytes b = kAbcFile;
    // Stores n low byte first over offsets 22 to 25, so 0x7FFFFFFF becomes FF FF FF 7F.
    for (std::size_t i = 0; i < 4; ++i) b[22 + i] = static_cast<std::uint8_t>(n >> (8 * i));
    return b;
  };
  Bytes trailing = kAbcFile;
  trailing.push_back(0x00);
  // The length is judged against what the 28-byte frame leaves over. Without its end record the
  // file has 30 bytes, so the stated 3 exceeds the 2 available, and that is what gets reported.
  // The length is signed, hence -1 for 0xFFFFFFFF.
  const std::vector<Case> cases = {
      {"empty", {}, "truncated: 0 bytes, the frame alone takes 28"},
      {"cut in the header", Bytes(kAbcFile.begin(), kAbcFile.begin() + 20), "truncated: 20 bytes"},
      {"cut before the end record", Bytes(kAbcFile.begin(), kAbcFile.end() - 1),
       "array length 3 is larger than the file allows (2 bytes)"},
      {"not a stream", with(0, 0x01), "record type 0x01 at offset 0 where the stream header (0x00) belongs"},
      {"another version", with(9, 0x02), "the major version is 2, expected 1"},
      {"another minor version", with(13, 0x01), "the minor version is 1, expected 0"},
      {"not an array", with(17, 0x10), "record type 0x10 at offset 17 where a byte array (0x0F) belongs"},
      {"root is another object", with(1, 0x02), "the root object id is 2, expected 1"},
      {"array of int32", with(26, 0x08), "element type 0x08 where unsigned bytes (0x02) belong"},
      {"huge length", length(0x7FFFFFFF), "array length 2147483647 is larger than the file allows (3 bytes)"},
      {"negative length", length(0xFFFFFFFF), "negative array length -1"},
      {"no end record", with(30, 0x0C), "record type 0x0C at offset 30 where the end of the message (0x0B) belongs"},
      {"trailing garbage", trailing, "1 bytes after the end of the message"},
  };
  const std::string path = Path("bad.bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::files::WriteAll(path, c.bytes);
    try {
      BinaryDataHelper::LoadFromBinaryToString(path);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // A substring search lets a case give just the part of the message that matters, while the
      // path and the common prefix are still required in front of it.
      EXPECT_NE(message.find("'" + path + "': not a serialised byte array: " + c.message), std::string::npos)
          << message;
    }
  }
}

TEST_F(BinaryDataHelperTest, AFailedWriteKeepsTheOldFile) {
  const std::string path = Path("data.bin");
  BinaryDataHelper::WriteBinaryData(path, "abc");
  // A folder where the new content would go makes the write fail.
  fs::create_directory(path + ".new");
  EXPECT_THROW(BinaryDataHelper::WriteBinaryData(path, "replacement"), std::runtime_error);
  EXPECT_EQ(BinaryDataHelper::LoadFromBinaryToString(path), "abc");

  // Missing parent folders are not created on demand; the write fails.
  EXPECT_THROW(BinaryDataHelper::WriteBinaryData(Path("missing/folder/data.bin"), "abc"), std::runtime_error);
}

}  // namespace
