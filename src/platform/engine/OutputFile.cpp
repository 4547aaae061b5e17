#include "platform/engine/OutputFile.h"

#include <fcntl.h>
#include <signal.h>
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

// The same place, whether or not a file is there now: the names with the
// folders' links followed.
bool SamePlace(const std::string& a, const std::string& b) {
  std::error_code ec_a, ec_b;
  const std::filesystem::path pa = std::filesystem::weakly_canonical(a, ec_a);
  const std::filesystem::path pb = std::filesystem::weakly_canonical(b, ec_b);
  return !ec_a && !ec_b && pa == pb;
}

// The new file of `name` written by the process `pid`, in the folder.
std::string PartName(const std::string& name, long pid) { return "." + name + "." + std::to_string(pid) + ".part"; }

// Removes the new files of `name` that runs no longer running left in
// `folder` (a run killed while it wrote); another run's, still writing, stay.
void RemoveStaleParts(const std::string& folder, const std::string& name) {
  const std::string prefix = "." + name + ".", suffix = ".part";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string found = entry.path().filename().string();
    if (found.size() <= prefix.size() + suffix.size() || found.rfind(prefix, 0) != 0 || !found.ends_with(suffix))
      continue;
    const std::string digits = found.substr(prefix.size(), found.size() - prefix.size() - suffix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const long pid = std::stol(digits);
    if (pid == static_cast<long>(::getpid()) || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
      ::unlink(entry.path().c_str());
  }
}

}  // namespace

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

std::string OutputFile::Open(const std::string& path, const std::vector<std::string>& kept) {
  if (path.empty()) return "no file named";
  // By name too: a side file of the store that is not there now may be
  // made by the next start, which would take the file written here as its own.
  for (const std::string& other : kept)
    if (SamePlace(path, other)) return Quoted(path) + " is the game's own saved data; name another file";
  struct stat found {};
  if (::lstat(path.c_str(), &found) == 0) {
    if (S_ISLNK(found.st_mode)) return Quoted(path) + " is a symbolic link; name the file itself";
    if (S_ISDIR(found.st_mode)) return Quoted(path) + " is a folder; name a file in it";
    if (!S_ISREG(found.st_mode)) return Quoted(path) + " is not a plain file";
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
  RemoveStaleParts(folder, name);
  // Named by the process, so that a run killed on the way leaves a file the
  // next one knows for stale, and two runs at once never share one.
  const std::string temp = folder + "/" + PartName(name, static_cast<long>(::getpid()));
  fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd_ < 0) return "cannot write in the folder of " + Quoted(path) + ": " + Why();
  temp_ = temp;
  path_ = path;
  // For reading elsewhere, whatever the process's mask.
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
