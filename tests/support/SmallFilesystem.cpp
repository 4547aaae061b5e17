#include "support/SmallFilesystem.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// Enters a mount namespace of this process's own, once; why not, or empty.
std::string EnterOwnMountNamespace() {
  static const std::string reason = [] {
    if (unshare(CLONE_NEWNS) != 0) {
      const std::string as_root = std::strerror(errno);
      // Without root: a user namespace in which this process is root. The
      // kernel allows that only to a process with one thread.
      const uid_t uid = getuid();
      const gid_t gid = getgid();
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return "cannot make a mount namespace (" + as_root + ") nor a user namespace (" + std::strerror(errno) + ")";
      WriteFile("/proc/self/setgroups", "deny");
      if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
          !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
        return std::string("cannot map this user into a user namespace");
    }
    // Nothing mounted here reaches the rest of the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("cannot make the mounts private: ") + std::strerror(errno);
    return std::string();
  }();
  return reason;
}

}  // namespace

SmallFilesystem::SmallFilesystem(const std::string& folder, std::size_t bytes) : folder_(folder) {
  reason_ = EnterOwnMountNamespace();
  if (!reason_.empty()) return;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    reason_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallFilesystem::~SmallFilesystem() {
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

void SmallFilesystem::Fill() {
  const std::string path = folder_ + "/filler";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) throw std::runtime_error("cannot make " + path);
  const std::vector<char> block(4096, 'x');
  // Blocks, then single bytes, until the disk says no more.
  for (std::size_t size = block.size(); size > 0; size /= 2)
    while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  close(fd);
}

void SmallFilesystem::Unfill() { unlink((folder_ + "/filler").c_str()); }

void SmallFilesystem::MakeReadOnly() {
  if (mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0)
    throw std::runtime_error(std::string("cannot mount read-only: ") + std::strerror(errno));
}

}  // namespace testing_support
