/*
 * Drives a store that keeps the game running when its file fails, and checks that what it held in
 * memory reaches the file later. SimulatedDisk makes the file unusable and usable again, after
 * which the next write brings the held values to disk. Sums are held as amounts to add, not as
 * totals, so another writer's changes survive. Opened gathers the log lines from opening and from
 * play in one list, which lets tests prove that a fault is reported once. Stores that may not be
 * written share one helper.
 */
#include "store/PersistentStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/OpenStoreFile.h"
#include "support/SimulatedDisk.h"
#include "support/SmallFilesystem.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

std::vector<std::string> WithoutCompanions(std::vector<std::string> names) {
  std::erase_if(names, [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
  return names;
}

// What a file is: its bytes and when it was last written.
struct FileState {
  std::string bytes;
  struct timespec written {};
  bool operator==(const FileState& other) const {
    // timespec has no comparison of its own. The nanoseconds can tell a rewrite within the same
    // second.
    return bytes == other.bytes && written.tv_sec == other.written.tv_sec && written.tv_nsec == other.written.tv_nsec;
  }
};

FileState StateOf(const std::string& path) {
  FileState state;
  state.bytes = testing_support::ReadText(path);
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) state.written = info.st_mtim;
  return state;
}

// A store opened on `path`, with its log lines kept.
struct Opened {
  // Must stay declared before lines: members are initialised in declaration order, and lines
  // copies opened.log_lines.
  store::OpenedStore opened;
  std::vector<std::string> lines;

  explicit Opened(const std::string& path, const store::StoreFileOptions& options = {})
      : opened(store::OpenStoreFile(path, options)), lines(opened.log_lines) {
    // The callback keeps this, so an Opened has to stay where it was built while its store is in
    // use.
    opened.store->AttachLog([this](std::string_view line) { lines.emplace_back(line); });
  }
  engine::IntStore& store() { return *opened.store; }
  // The reference cast throws std::bad_cast if the store is not a PersistentStore, so a wrong type
  // fails the test instead of reading as not saving.
  bool saving() const { return dynamic_cast<const store::PersistentStore&>(*opened.store).saving(); }
  // The lines that contain `text`.
  long Count(const std::string& text) const {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  }
};

// The store is a temporary that closes at the end of the statement, so a test starts from a
// finished file with no open connection.
void MakeStore(const std::string& path, int money) { store::OpenStoreFile(path).store->SetInt("Money", money); }

int Add(engine::IntStore& store, int delta) { return store.AddInt("Money", delta, 1000, 0, INT_MAX); }

TEST(PersistentStoreTest, AFullDiskAtTheStartLeavesTheFileWhereItIsAndTheGameGoesOnWithWhatItHolds) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  MakeStore(path, 5000);
  const std::vector<std::string> names = testing_support::FolderNames(folder.path());
  const std::string bytes = testing_support::ReadText(path);
  testing_support::SimulatedDisk disk;
  disk.SetFull(true);
  {
    Opened full(path);
    EXPECT_FALSE(full.saving());
    ASSERT_EQ(full.lines.size(), 1u);
    EXPECT_NE(full.lines[0].find("disk I/O error"), std::string::npos) << full.lines[0];
    EXPECT_NE(full.lines[0].find("saves them when it can"), std::string::npos) << full.lines[0];
    // SQLite may leave an empty log beside it from the attempt to open it
    // for writing; the store itself stays.
    EXPECT_EQ(WithoutCompanions(testing_support::FolderNames(folder.path())), names) << "nothing is moved aside";
    EXPECT_EQ(testing_support::ReadText(path), bytes);

    EXPECT_EQ(full.store().GetInt("Money", 1000), 5000) << "the money on the full disk is shown";
    EXPECT_EQ(Add(full.store(), 300), 5300);
    full.store().SetInt("IsSound", 0);
    EXPECT_EQ(full.store().GetInt("Money", 1000), 5300);
    EXPECT_EQ(full.store().All(), (std::map<std::string, int>{{"IsSound", 0}, {"Money", 5300}}));
    EXPECT_EQ(full.lines.size(), 1u) << "said once";

    disk.SetFull(false);
    // The file still holds 5000, so this write has to bring the held 300 and IsSound along with
    // its own 200: 5000 + 300 + 200 = 5500.
    EXPECT_EQ(Add(full.store(), 200), 5500) << "the next write saves everything held";
    EXPECT_TRUE(full.saving());
    EXPECT_EQ(full.Count("saving again"), 1) << full.lines.back();
  }
  store::OpenedStore again = store::OpenStoreFile(path);
  EXPECT_TRUE(again.log_lines.empty());
  EXPECT_EQ(again.store->All(), (std::map<std::string, int>{{"IsSound", 0}, {"Money", 5500}}));
}

TEST(PersistentStoreTest, ADiskThatFillsDuringPlayHoldsEverySumAndAddsThemToWhatTheFileHoldsThen) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  MakeStore(path, 5000);
  testing_support::SimulatedDisk disk;
  Opened game(path);
  ASSERT_TRUE(game.saving());
  EXPECT_EQ(Add(game.store(), 100), 5100);

  disk.SetFull(true);
  // The three deltas come to -650, and 5100 - 650 = 4450 is shown meanwhile.
  for (int delta : {-300, 50, -400}) Add(game.store(), delta);
  EXPECT_EQ(game.store().GetInt("Money", 1000), 4450) << "the game goes on with its own sums";
  EXPECT_FALSE(game.saving());
  EXPECT_EQ(game.Count("cannot save"), 1);
  EXPECT_EQ(game.lines.size(), 1u) << "said once";

  // Meanwhile another copy of the game wins 1000 once the disk has room.
  disk.SetFull(false);
  {
    // Opened directly on the file, so this writer starts from the saved 5100 and knows nothing of
    // the held -650.
    store::SqliteStore other(path);
    EXPECT_EQ(Add(other, 1000), 6100);
  }
  // A write to another key is enough to save the held sum. Writing the total 4450 instead of
  // adding -650 would wipe out the other copy's 1000.
  game.store().SetInt("MoneyPlay", 2);
  EXPECT_TRUE(game.saving());
  EXPECT_EQ(game.store().GetInt("Money", 1000), 5450) << "both copies' sums: 6100 - 650";
  store::SqliteStore file(path);
  EXPECT_EQ(file.All(), (std::map<std::string, int>{{"Money", 5450}, {"MoneyPlay", 2}}));
}

TEST(PersistentStoreTest, AStoreThatCannotBeReadGoesOnWithTheLastValueKnown) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  MakeStore(path, 7000);
  testing_support::SimulatedDisk disk;
  Opened game(path);
  EXPECT_EQ(game.store().GetInt("Money", 1000), 7000);
  disk.SetUnreadable(true);
  EXPECT_EQ(game.store().GetInt("Money", 1000), 7000);
  EXPECT_EQ(game.store().GetInt("Money", 1000), 7000);
  EXPECT_EQ(game.store().All(), (std::map<std::string, int>{{"Money", 7000}}));
  EXPECT_EQ(game.Count("going on with the last value"), 1) << "one line, however often it is read";
  // Starts from the last known 7000; once the disk is readable again, the next add leaves 7000 +
  // 500 + 1 = 7501 in the file.
  EXPECT_EQ(Add(game.store(), 500), 7500);
  disk.SetUnreadable(false);
  EXPECT_EQ(Add(game.store(), 1), 7501);
  EXPECT_EQ(store::SqliteStore(path).GetInt("Money", 0), 7501);
}

TEST(PersistentStoreTest, AnAmountHeldWhileTheFileIsAwayStartsFromItsBoundsAsTheFileWouldAdd) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  store::SqliteStore(path).SetInt("Money", INT_MIN);  // below what money may be
  bool file_back = false;
  // Built by hand from no open file, a function that tries to open it, and the values known so
  // far. The function throws until file_back is set, a change it sees because it captures by
  // reference.
  store::PersistentStore store(nullptr,
                               [&]() -> std::unique_ptr<store::SqliteStore> {
                                 if (!file_back) throw std::runtime_error("not yet");
                                 return std::make_unique<store::SqliteStore>(path);
                               },
                               {{"Money", INT_MIN}});
  // INT_MIN is first raised to the lower bound 0 and then gets the 250. Adding first would give a
  // number far below 0, which the bound would turn into 0.
  EXPECT_EQ(Add(store, 250), 250) << "from 0, not from the value below it";
  file_back = true;
  // This write makes the store try the function again. The file's own INT_MIN is raised to 0 in
  // the same way, so it ends at 250 too.
  store.SetInt("IsSound", 0);
  EXPECT_TRUE(store.saving());
  EXPECT_EQ(store::SqliteStore(path).GetInt("Money", 1000), 250);
}

// Read-only stores ------------------------------------------------------------

void ExpectShownButUntouched(const std::string& path, const store::StoreFileOptions& options) {
  // Expects a closed store at path whose Money is 4321. Names and state are taken before the
  // opening and compared after the block has closed the store, so traces left by opening, playing
  // or closing would all show.
  const std::string folder = fs::path(path).parent_path().string();
  const std::vector<std::string> names = testing_support::FolderNames(folder);
  const FileState before = StateOf(path);
  {
    Opened read_only(path, options);
    EXPECT_FALSE(read_only.saving());
    ASSERT_EQ(read_only.lines.size(), 1u);
    EXPECT_NE(read_only.lines[0].find("is read-only; the game shows what it holds and saves nothing"),
              std::string::npos)
        << read_only.lines[0];
    EXPECT_EQ(read_only.store().GetInt("Money", 1000), 4321);
    EXPECT_EQ(Add(read_only.store(), 100), 4421) << "the game goes on in memory";
    read_only.store().SetInt("IsSound", 0);
    EXPECT_EQ(read_only.store().GetInt("IsSound", 1), 0);
    EXPECT_EQ(read_only.lines.size(), 1u) << "said once";
  }
  EXPECT_TRUE(StateOf(path) == before) << "the file keeps its bytes and its time";
  EXPECT_EQ(testing_support::FolderNames(folder), names) << "no file is added beside it";
}

TEST(PersistentStoreTest, AStoreTheProgramMayNotWriteIsShownAndLeftAsItWas) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  MakeStore(path, 4321);
  store::StoreFileOptions options;
  // Refuses every path, so the read-only case runs without changing real permissions, and also as
  // root.
  options.writable = [](const std::string&) { return false; };
  ExpectShownButUntouched(path, options);
}

TEST(PersistentStoreTest, AStoreOnAReadOnlyMediumIsShownAndLeftAsItWas) {
  TempFolder folder;
  fs::create_directory(folder / "disk");
  testing_support::SmallFilesystem disk(folder / "disk", 1 << 20);
  if (!disk.reason_unavailable().empty()) GTEST_SKIP() << disk.reason_unavailable();
  const std::string path = folder / "disk/store.db";
  MakeStore(path, 4321);
  disk.MakeReadOnly();
  ExpectShownButUntouched(path, {});
}

TEST(PersistentStoreTest, AWriteProtectedFileAndFolderAreShownAndLeftAsTheyWere) {
  if (geteuid() == 0)
    GTEST_SKIP() << "run as root, whom file permissions do not stop; the read-only medium and the"
                    " permission check above cover this";
  for (const char* protect : {"file", "folder"}) {
    TempFolder folder;
    fs::create_directory(folder / "data");
    const std::string path = folder / "data/store.db";
    MakeStore(path, 4321);
    // With the folder protected the file itself stays writable, but SQLite could not create its
    // log beside it.
    const std::string target = std::string(protect) == "file" ? path : folder / "data";
    fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    SCOPED_TRACE(protect);
    ExpectShownButUntouched(path, {});
    // Deleting a folder's contents needs write permission on it, so it is given back. A failed
    // ASSERT in the helper returns from the helper alone, so this line still runs.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
  }
}

}  // namespace
