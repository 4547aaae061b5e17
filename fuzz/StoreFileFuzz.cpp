// Feeds arbitrary bytes to the store loader as the content of a store file.
// Every input must give a store that works (reads, adds within the bounds,
// sets, settles a game with its record) without throwing, and a file that
// is moved aside must hold exactly the bytes that were found.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "store/GameHistory.h"
#include "store/OpenStoreFile.h"

namespace {
namespace fs = std::filesystem;

// A folder of this process's own, in memory where the system has one, so
// that the store's syncs cost nothing.
const std::string& Folder() {
  static const std::string folder = [] {
    std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/fivecard-store-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = Folder();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  const std::string path = folder + "/store.db";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary) << bytes;

  {
    store::StoreFileOptions options;
    options.busy_timeout = std::chrono::milliseconds(0);
    store::OpenedStore opened = store::OpenStoreFile(path, options);
    store::PersistentStore& values = *opened.store;
    values.GetInt("Money", 1000);
    values.All();
    const int money = values.AddInt("Money", 250, 1000, 0, INT_MAX);
    if (money < 0) __builtin_trap();
    values.SetInt("IsSound", 0);
    if (values.GetInt("IsSound", 1) != 0) __builtin_trap();
    if (values.GetInt("Money", 1000) != money) __builtin_trap();

    // Whatever the file held of past games, reading it never throws, and a
    // settlement moves the money whether or not its game can be recorded.
    store::GameHistory* history = &values;
    history->Totals();
    history->Newest(100);
    history->ForEachGame([](const store::GameRecord&) {});
    store::GameRecord game;
    game.stake = 100;
    game.waters[0] = 2;
    const int settled = history->Settle("Money", 200, 1000, 0, INT_MAX, game, 0);
    if (settled != engine::BoundedSum(money, 200, 0, INT_MAX) || values.GetInt("Money", 1000) != settled)
      __builtin_trap();
    if (game.number > 0 && (!history->Game(game.number) || history->Game(game.number)->moneyAfter != settled))
      __builtin_trap();
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.find(".broken-") != std::string::npos && !companion && Slurp(entry.path()) != bytes) __builtin_trap();
  }
  return 0;
}
