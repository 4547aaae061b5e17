/*
 * Wraps the standard library's file calls so that a failure leaves as an exception with the path
 * in its text. The stream functions take the reason from errno, the filesystem ones from an error
 * code. The functions share no state.
 */
#include "platform/engine/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine::files {
namespace fs = std::filesystem;

namespace {
// Reads errno, so it has to run right after the call that failed.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + " '" + path + "': " + std::strerror(errno));
}
}  // namespace

bool Exists(const std::string& path) {
  // With an error code nothing is thrown: a path that cannot be examined counts as absent, as does
  // a folder.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void Remove(const std::string& path) {
  std::error_code ec;
  // A file already gone is no error here; the code stays clear.
  fs::remove(path, ec);
  if (ec) throw std::runtime_error("cannot delete '" + path + "': " + ec.message());
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open", path);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) Fail("cannot read", path);
  return bytes;
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) Fail("cannot create", path);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Pushes the buffered bytes out before the check, since an error met later, in the destructor,
  // would go unseen.
  out.flush();
  if (!out) Fail("cannot write", path);
}

void Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throw std::runtime_error("cannot move '" + from + "' to '" + to + "': " + ec.message());
}

void MakeDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) throw std::runtime_error("cannot create folder '" + path + "': " + ec.message());
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%SZ", &utc);
  return text;
}

std::string DefaultDataDir() {
  // A variable set to an empty string counts as unset; with neither one, the folder is relative to
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/fivecard";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/fivecard";
  return "fivecard-data";
}

}  // namespace engine::files
