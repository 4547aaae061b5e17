#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

// A real file system of `bytes` (tmpfs) mounted at `folder`, seen only by
// this process and the programs it starts: it mounts in a mount namespace of
// its own, which the process enters first. Needs root, or user namespaces;
// where neither is to be had, `reason_unavailable()` says why and the folder
// stays an ordinary one. Unmounted when dropped: drop it before the folder.
class SmallFilesystem {
 public:
  SmallFilesystem(const std::string& folder, std::size_t bytes);
  ~SmallFilesystem();
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;

  // Empty when mounted.
  const std::string& reason_unavailable() const { return reason_; }

  // Fills every free byte with a file of its own; Unfill removes it.
  void Fill();
  void Unfill();
  // Mounts it again read-only: no one, root included, writes to it then.
  void MakeReadOnly();

 private:
  std::string folder_;
  std::string reason_;
  bool mounted_ = false;
};

}  // namespace testing_support
