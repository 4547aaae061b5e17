/*
 * Checks the SQLite store itself, without the memory fallback around it: values and defaults,
 * bounded adds, damaged or foreign files, read-only access and locks. Where a test needs a file
 * the store would not write, SQL or raw bytes build it and the store is then opened on it. The
 * last two tests fork real processes through Child and use pipes to learn what was written or to
 * start writers together, to show that finished writes survive a kill and a second writer.
 */
#include "store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/OpenStoreFile.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

namespace {

using testing_support::ExecSql;
using testing_support::TempFolder;

TEST(SqliteStoreTest, GetsSetsAndListsValuesWithDefaults) {
  TempFolder folder;
  store::SqliteStore store(folder / "store.db");
  // The default -9 used below equals no value here. The key built with length 10 keeps its inner
  // nul; without the length it would be just 'nul'.
  const std::map<std::string, int> values{
      {"Money", 1000},
      {"Negative", -250},
      {"Smallest", INT_MIN},
      {"Largest", INT_MAX},
      {"Zero", 0},
      {"'; DROP TABLE ints; --", 7},  // a key is data, never SQL
      {"ប្រាក់", 42},
      {std::string("nul\0inside", 10), 3},
      {"", 5},
  };
  for (const auto& [key, value] : values) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt(key, -9), -9) << "an absent key reads as the default: " << key;
    store.SetInt(key, value);
  }
  for (const auto& [key, value] : values) {
    EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt(key, -9), value) << key;
  }
  EXPECT_FALSE(store.HasKey("nul")) << "the key with a nul in it is kept whole";
  EXPECT_EQ(store.All(), values);

  store.SetInt("Money", 0);
  EXPECT_EQ(store.GetInt("Money", 1000), 0) << "a stored 0 is a value, not an absent key";
  EXPECT_EQ(store.All().size(), values.size()) << "overwriting adds no key";
}

TEST(SqliteStoreTest, ReopeningKeepsEveryValue) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  {
    store::SqliteStore store(path);
    store.SetInt("Money", 1000);
    store.SetInt("Money", -5);
    store.SetInt("IsSound", 0);
  }
  store::SqliteStore again(path);
  EXPECT_EQ(again.All(), (std::map<std::string, int>{{"IsSound", 0}, {"Money", -5}}));
}

TEST(SqliteStoreTest, AddKeepsTheSumWithinItsBoundsLikeTheMemoryStore) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    // Wider than a stored int, so a case can push the sum past 64 bits.
    std::int64_t delta;
    int expected;  // with the default 1000 and bounds 0..INT_MAX
  };
  // The stored value is brought into the bounds before the add: -250 counts as 0, and 0 + 100 =
  // 100, where adding first would give -150 and then 0. The sum is cut as well: 5000 - 6000 gives
  // 0. 7 + INT64_MAX does not fit in a signed 64-bit integer, so a plain addition would overflow.
  const Case cases[] = {
      {"an absent key adds to its default", std::nullopt, 250, 1250},
      {"a win", 5000, 300, 5300},
      {"a loss", 5000, -300, 4700},
      {"a loss beyond the money stops at 0", 5000, -6000, 0},
      {"a win beyond the largest amount stops there", INT_MAX - 10, 100, INT_MAX},
      {"a stored negative counts as 0", -250, 100, 100},
      {"a delta past 64 bits of money", 7, INT64_MAX, INT_MAX},
      {"the most negative delta", 7, INT64_MIN, 0},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    store::SqliteStore file(folder / "store.db");
    engine::MemoryStore memory;
    // Both stores run each case through the same interface, so a difference in their arithmetic
    // fails here.
    for (engine::IntStore* store : std::initializer_list<engine::IntStore*>{&file, &memory}) {
      if (c.stored) store->SetInt("Money", *c.stored);
      EXPECT_EQ(store->AddInt("Money", c.delta, 1000, 0, INT_MAX), c.expected) << c.name;
      EXPECT_EQ(store->GetInt("Money", 1000), c.expected) << c.name;
    }
  }
}

TEST(SqliteStoreTest, ValuesThatAreNoIntsAreBroughtIntoRangeNeverWrappedAndReportedOncePerKey) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  { store::SqliteStore(path).SetInt("Money", 1); }
  // A table of this game's store written by something that did not check.
  ExecSql(path,
          "DROP TABLE ints; CREATE TABLE ints (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
          " INSERT INTO ints VALUES ('Money', 1099511627776), ('Debt', -1099511627776), ('Word', 'abc'),"
          " ('Digits', '5000'), ('Fraction', 3.7), ('Plain', 42)");
  // The value column of the table above has no type, so SQLite keeps text as text and 3.7 as a
  // real number instead of converting them on insert. Money and Debt are 2^40 and -2^40.
  store::SqliteStore store(path);
  std::vector<std::string> lines;
  store.AttachLog([&lines](std::string_view line) { lines.emplace_back(line); });
  // The low 32 bits of 2^40 are zero, so a plain cut to int would read 0; the nearest bound is
  // expected instead. 3.7 loses its fraction, the text '5000' is read as its number and 'abc' as
  // 0.
  const std::map<std::string, int> expected{{"Debt", INT_MIN},  {"Digits", 5000}, {"Fraction", 3},
                                            {"Money", INT_MAX}, {"Plain", 42},    {"Word", 0}};
  for (const auto& [key, value] : expected) EXPECT_EQ(store.GetInt(key, -9), value) << key;
  EXPECT_EQ(store.All(), expected);
  // Each of the six keys has been read twice by now, by GetInt and by All; Plain holds an int and
  // gets no line.
  ASSERT_EQ(lines.size(), 5u) << "one line for each value that is not an int, however often it is read";
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Store: 'Money' holds '1099511627776', not an integer from -2147483648 to 2147483647; read as "
                      "2147483647"),
            lines.end());
  EXPECT_EQ(store.AddInt("Money", -7, 1000, 0, INT_MAX), INT_MAX - 7) << "an add starts from the value read";
  // The key exists and reads as 0, so the sum is 0 + 5 and not 1000 + 5.
  EXPECT_EQ(store.AddInt("Word", 5, 1000, 0, INT_MAX), 5);
}

TEST(SqliteStoreTest, ReadOnlyAccessReadsTheNewestCommitsAndWritesNothing) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  const std::string copy = folder / "copy/store.db";
  std::filesystem::create_directory(folder / "copy");
  {
    store::SqliteStore store(path);
    store.SetInt("Money", 5000);
    store.SetInt("Money", 7777);
    // While it is open, the last commits are in its log only: a copy taken
    // now is what a kill would leave.
    for (const char* suffix : {"", "-wal"}) std::filesystem::copy_file(path + suffix, copy + suffix);
  }
  // An ordinary last connection moves the log into the file when it closes, then deletes the log.
  // Comparing both with these copies shows that a read-only one does not.
  const std::string bytes = testing_support::ReadText(copy);
  const std::string log = testing_support::ReadText(copy + "-wal");
  {
    store::SqliteStore read_only(copy, store::SqliteStore::kBusyTimeout, store::SqliteStore::Access::ReadOnly);
    EXPECT_EQ(read_only.GetInt("Money", 1000), 7777);
    EXPECT_THROW(read_only.SetInt("Money", 1), std::runtime_error);
    EXPECT_THROW(read_only.AddInt("Money", 1, 1000, 0, INT_MAX), std::runtime_error);
  }
  EXPECT_EQ(testing_support::ReadText(copy), bytes);
  EXPECT_EQ(testing_support::ReadText(copy + "-wal"), log);
  EXPECT_FALSE(std::filesystem::exists(copy + "-shm")) << "no shared index is made";

  // A store closed cleanly has no log; reading it makes none.
  const std::string clean = folder / "store.db";
  store::SqliteStore read_only(clean, store::SqliteStore::kBusyTimeout, store::SqliteStore::Access::ReadOnly);
  EXPECT_EQ(read_only.All(), (std::map<std::string, int>{{"Money", 7777}}));
  EXPECT_FALSE(std::filesystem::exists(clean + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(clean + "-shm"));
}

// Files the store must refuse as damaged or not its own.
struct UnusableFile {
  const char* name;
  std::function<void(const std::string& path)> make;
};

std::vector<UnusableFile> UnusableFiles() {
  return {
      {"garbage bytes", [](const std::string& path) { testing_support::WriteText(path, "not a database\n"); }},
      {"another program's database",
       [](const std::string& path) {
         ExecSql(path, "CREATE TABLE notes (line TEXT); INSERT INTO notes VALUES ('hi')");
       }},
      {"a store table of another shape",
       [](const std::string& path) {
         { store::SqliteStore(path).SetInt("Money", 1); }
         ExecSql(path, "DROP TABLE ints; CREATE TABLE ints (key TEXT, amount REAL)");
       }},
      {"a store table of another shape in a file that never used a log",
       [](const std::string& path) {
         // SqliteStore does not open this file before the test, so its header lacks the
         // write-ahead log mode, which SQLite records in the file. Refusing it must not switch
         // that mode on, or the byte comparison fails.
         ExecSql(path,
                 "PRAGMA application_id=1178817619; PRAGMA user_version=1;"
                 " CREATE TABLE ints (key TEXT PRIMARY KEY, amount INTEGER)");
       }},
      {"a store with a damaged page",
       [](const std::string& path) {
         { store::SqliteStore(path).SetInt("Money", 1); }
         ExecSql(path,  // enough rows for several pages, in one transaction
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                 " INSERT INTO ints (key, value) SELECT 'key-' || i, i FROM n");
         // With SQLite's default page size of 4096, offset 4104 is 8 bytes into the second page.
         // The first page, with the file header, stays whole, so looking at the header alone
         // cannot reveal the damage.
         testing_support::Overwrite(path, 4096 + 8, std::string(64, '\xA5'));
       }},
  };
}

TEST(SqliteStoreTest, RefusesFilesThatAreNotASoundStore) {
  for (const UnusableFile& file : UnusableFiles()) {
    TempFolder folder;
    const std::string path = folder / "store.db";
    file.make(path);
    const std::string bytes = testing_support::ReadText(path);
    try {
      store::SqliteStore store(path);
      ADD_FAILURE() << file.name << " opened as a store";
    } catch (const store::SqliteStore::OpenError& e) {
      EXPECT_TRUE(e.file_at_fault()) << file.name << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << "the error names the file: " << e.what();
    }
    EXPECT_EQ(testing_support::ReadText(path), bytes) << file.name << ": a refused file is left as it was";
  }
}

TEST(SqliteStoreTest, AStoreOfALaterVersionIsReadButNeverOpenedForWriting) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  { store::SqliteStore(path).SetInt("Money", 4321); }
  ExecSql(path, "PRAGMA user_version=2");
  const std::string bytes = testing_support::ReadText(path);
  try {
    store::SqliteStore store(path);
    ADD_FAILURE() << "a later version's store opened for writing";
  } catch (const store::SqliteStore::OpenError& e) {
    EXPECT_TRUE(e.newer()) << e.what();
    EXPECT_FALSE(e.file_at_fault()) << "nothing is wrong with it: " << e.what();
  }
  store::SqliteStore read_only(path, store::SqliteStore::kBusyTimeout, store::SqliteStore::Access::ReadOnly);
  EXPECT_EQ(read_only.GetInt("Money", 1000), 4321);
  EXPECT_EQ(testing_support::ReadText(path), bytes);
  EXPECT_EQ(testing_support::FolderNames(folder.path()), (std::vector<std::string>{"store.db"}))
      << "no log or index is made beside it";
}

TEST(SqliteStoreTest, AFileHeldByAnotherProcessIsBusyNotDamaged) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  { store::SqliteStore(path).SetInt("Money", 1234); }

  const auto hold = testing_support::HoldExclusively(path);
  try {
    store::SqliteStore store(path, std::chrono::milliseconds(50));
    ADD_FAILURE() << "opened a store another connection holds exclusively";
  } catch (const store::SqliteStore::OpenError& e) {
    EXPECT_FALSE(e.file_at_fault()) << e.what();
  }
}

// --- several processes -------------------------------------------------------

// A child process running `body`, ending with _exit: 0 when `body`
// returned, 1 when it threw. A child still running when its guard goes (a
// failed assertion) is killed, so no test leaves a writer behind.
class Child {
 public:
  explicit Child(const std::function<void()>& body) {
    // Empties the output buffers first; otherwise the child starts with a copy of unwritten text,
    // which could then appear twice.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ != 0) return;
    try {
      body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "child failed: %s\n", e.what());
      _exit(1);
    }
    // Without this the child would return into the test and run the rest of it as a second copy of
    // the program.
    _exit(0);
  }
  ~Child() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  // Two guards for one pid would each try to kill it and wait for it.
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  void Kill() const { kill(pid_, SIGKILL); }
  // The wait status.
  int Wait() {
    int status = 0;
    // A signal can interrupt waitpid before the child has ended; in that case it is called again.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Tells the destructor that the child is gone; the system may since have given its pid to
    // another process.
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
};

// Every value the child reported as written, in order.
std::vector<int> ReadReports(int fd) {
  // read returns 0 once the pipe is empty and no write end is open in any process, so the caller
  // must close its own copy first or the loop would wait for ever. A single int is small enough
  // for a pipe to take in one piece.
  std::vector<int> values;
  int value;
  while (read(fd, &value, sizeof value) == sizeof value) values.push_back(value);
  return values;
}

TEST(SqliteStoreTest, AWriterKilledAtAnyMomentLeavesTheLastOrTheNextValue) {
  TempFolder folder;
  const std::string path = folder / "store.db";
  constexpr int kRounds = 60;
  int previous = 0;
  for (int round = 0; round < kRounds; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    Child child([&] {
      close(report[0]);
      // Counts up from what the last child left; a value is reported only
      // once SetInt has returned, that is once it must survive.
      store::SqliteStore store(path);
      for (int value = store.GetInt("counter", 0) + 1;; ++value) {
        store.SetInt("counter", value);
        // A kill between SetInt and this write leaves a stored value one above the last report,
        // which is why the test accepts both.
        if (write(report[1], &value, sizeof value) != sizeof value) _exit(2);
      }
    });
    // Leaves the child as the sole holder of the write end, so ReadReports can reach the end of
    // the data.
    close(report[1]);
    // Even rounds wait for the first write and kill in the middle of the
    // writing; odd rounds kill soon after the start, often while opening.
    if (round % 2 == 0) {
      int first;
      ASSERT_EQ(read(report[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
      ASSERT_EQ(first, previous + 1);
      // This report has been taken out of the pipe, so ReadReports will not return it; previous
      // keeps it in case no other follows.
      previous = first;
    }
    // Spreads the kills over 0 to 1499 microseconds in a repeatable pattern: round 1 waits 173,
    // round 8 waits 1384, round 9 waits 1557 % 1500 = 57.
    usleep(static_cast<useconds_t>((round * 173) % 1500));
    child.Kill();
    const int status = child.Wait();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
    const std::vector<int> reports = ReadReports(report[0]);
    close(report[0]);
    // With reports 41, 42 and 43 the store must hold 43 or 44. With no reports it must hold
    // previous or one more.
    const int last_reported = reports.empty() ? previous : reports.back();

    store::SqliteStore store(path);  // throws if the kill left it damaged
    const int stored = store.GetInt("counter", 0);
    EXPECT_TRUE(stored == last_reported || stored == last_reported + 1)
        << "round " << round << ": stored " << stored << " after the child reported " << last_reported;
    ASSERT_GE(stored, previous) << "round " << round << ": a written value was lost";
    EXPECT_EQ(store.All().size(), stored == 0 ? 0u : 1u);
    previous = stored;
  }
  EXPECT_GT(previous, kRounds / 2) << "every other round writes at least once";
}

TEST(SqliteStoreTest, TwoProcessesWritingAtOnceKeepAllTheirWrites) {
  constexpr int kKeys = 50;
  for (int round = 0; round < 3; ++round) {
    TempFolder folder;
    const std::string path = folder / "store.db";  // both create the file at once
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<std::unique_ptr<Child>> writers;
    for (const std::string name : {"first", "second"}) {
      writers.push_back(std::make_unique<Child>([&, name] {
        // The child's own copy of the write end has to go, or the read below would never see the
        // pipe close.
        close(go[1]);
        char ignored;
        if (read(go[0], &ignored, 1) != 0) _exit(3);  // both start when the pipe closes
        store::OpenedStore opened = store::OpenStoreFile(path);
        // A log line here could mean that one process took the other's half-made file for a broken
        // one, so it counts as a failure.
        if (!opened.log_lines.empty()) throw std::runtime_error(opened.log_lines.front());
        for (int i = 0; i < kKeys; ++i) opened.store->SetInt(name + "-" + std::to_string(i), i);
      }));
    }
    close(go[0]);
    // The starting signal: once no write end is left open, the waiting read returns 0 in both
    // children.
    close(go[1]);
    for (const auto& writer : writers) {
      const int status = writer->Wait();
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed: " << status;
    }

    const std::map<std::string, int> all = store::SqliteStore(path).All();
    ASSERT_EQ(all.size(), 2u * kKeys);
    for (const std::string name : {"first", "second"})
      for (int i = 0; i < kKeys; ++i) EXPECT_EQ(all.at(name + "-" + std::to_string(i)), i);
  }
}

}  // namespace
