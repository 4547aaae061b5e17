#pragma once

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

// Helpers for tests that prepare and inspect store files by hand.
namespace testing_support {

// The names of the files in `folder`, sorted.
std::vector<std::string> FolderNames(const std::string& folder);

void WriteText(const std::string& path, const std::string& bytes);
std::string ReadText(const std::string& path);
// Replaces bytes of an existing file from `offset` on.
void Overwrite(const std::string& path, long offset, const std::string& bytes);
// Runs `sql` on the database file at `path` (created when absent); throws
// std::runtime_error when it fails.
void ExecSql(const std::string& path, const std::string& sql);
// The first column of the first row `sql` gives on the database at `path`,
// as text; empty when there is no row.
std::string QuerySql(const std::string& path, const std::string& sql);

using SqliteConnection = std::unique_ptr<sqlite3, void (*)(sqlite3*)>;
// A connection that holds the database at `path` exclusively, as a crashed-
// looking or very slow other copy would, until it is destroyed.
SqliteConnection HoldExclusively(const std::string& path);

}  // namespace testing_support
