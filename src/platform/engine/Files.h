#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// File access for the game's own files. Failures throw std::runtime_error
// naming the path and the reason.
namespace files {

bool Exists(const std::string& path);
void Remove(const std::string& path);
std::vector<std::uint8_t> ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Moves the file `from` to `to` in one step, replacing a file at `to`.
void Rename(const std::string& from, const std::string& to);
void MakeDirectories(const std::string& path);
// Now, in UTC, as a file name can carry it: "20240501-123456Z".
std::string UtcStamp();
// The per-user data folder: $XDG_DATA_HOME/fivecard or ~/.local/share/fivecard.
std::string DefaultDataDir();

}  // namespace files
}  // namespace engine
