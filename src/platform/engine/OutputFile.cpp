/*
 * Checks a path that came from outside, writes the bytes to a hidden temporary file in the same
 * folder and renames it over the path. Open has to succeed before Commit; both return an empty
 * string on success. The descriptor and the temporary name carry the state between them, and the
 * destructor closes and unlinks whatever they still hold.
 */
#include "platform/engine/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }
std::string Why() { return std::strerror(errno); }

}  // namespace

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

std::string OutputFile::Open(const std::string& path, const std::vector<std::string>& kept) {
  if (path.empty()) return "no file named";
  struct stat found {};
  if (::lstat(path.c_str(), &found) == 0) {
    if (S_ISLNK(found.st_mode)) return Quoted(path) + " is a symbolic link; name the file itself";
    if (S_ISDIR(found.st_mode)) return Quoted(path) + " is a folder; name a file in it";
    if (!S_ISREG(found.st_mode)) return Quoted(path) + " is not a plain file";
    // Device and inode are compared, not names, so another spelling of the store's path or a hard
    // link to it is refused too.
    for (const std::string& other : kept) {
      struct stat own {};
      if (::stat(other.c_str(), &own) == 0 && own.st_dev == found.st_dev && own.st_ino == found.st_ino)
        return Quoted(path) + " is the game's own saved data; name another file";
    }
  } else if (errno != ENOENT) {
    return "cannot use " + Quoted(path) + ": " + Why();
  }
  const std::filesystem::path place(path);
  const std::string name = place.filename().string();
  if (name.empty() || name == "." || name == "..") return Quoted(path) + " names no file";
  const std::string folder = place.has_parent_path() ? place.parent_path().string() : ".";
  // For "out/a.csv" this gives "out/.a.csv.XXXXXX"; staying in one folder lets the later rename
  // replace the file in one step.
  std::string pattern = folder + "/." + name + ".XXXXXX";
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) return "cannot write in the folder of " + Quoted(path) + ": " + Why();
  temp_ = pattern;
  path_ = path;
  // mkostemp makes the file private; an export is for reading elsewhere.
  ::fchmod(fd_, 0644);
  return {};
}

std::string OutputFile::Commit(const std::string& bytes) {
  if (fd_ < 0) return "no file is open";
  for (std::size_t done = 0; done < bytes.size();) {
    // A write may take only part of the bytes, so the loop goes on from what is done.
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return "cannot write " + Quoted(path_) + ": " + Why();
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd_) != 0) return "cannot write " + Quoted(path_) + ": " + Why();
  const int closed = ::close(fd_);
  // Cleared even when close fails, so the destructor does not close the number again.
  fd_ = -1;
  if (closed != 0) return "cannot write " + Quoted(path_) + ": " + Why();
  // A rename replaces the name itself: a link put at the path since it was
  // looked at is replaced, never followed.
  if (::rename(temp_.c_str(), path_.c_str()) != 0) return "cannot put the file at " + Quoted(path_) + ": " + Why();
  // The temporary name is gone now; the destructor has nothing to unlink.
  temp_.clear();
  return {};
}

}  // namespace engine
