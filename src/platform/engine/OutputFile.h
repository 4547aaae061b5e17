#pragma once

#include <string>
#include <vector>

namespace engine {

// A file written where a user asked: its path comes from outside.
// It is written under a name of its own beside its place (".NAME.PID.part")
// and moved there once whole, so that a failure on the way leaves what was
// there, and the move replaces a plain file only: a folder, a symbolic link
// (whose target would be written), a device or a pipe at the path is
// refused, and so are the files the program must not replace. What a killed
// run left on the way is removed by the next one to write the file.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Readies the file at `path`; empty when it can be written, else why not.
  // `kept` are files it must not be (the game's store).
  std::string Open(const std::string& path, const std::vector<std::string>& kept);
  // Writes `bytes` and puts the file in its place; empty when done, else why not.
  std::string Commit(const std::string& bytes);

 private:
  std::string path_;
  std::string temp_;  // the file being written, until it is in place
  int fd_ = -1;
};

}  // namespace engine
