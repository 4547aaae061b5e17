#pragma once

#include <map>
#include <optional>
#include <string>

namespace store {

// A copy of the store's values in a small text file of its own beside the
// store, renewed whenever the money moves, for the day the page that holds
// them in the store is lost: a store whose values cannot be salvaged gives
// them back from here.
//
// It is written whole under another name and moved into place, so a kill at
// any moment leaves the old copy or the new one; it ends with a count of its
// lines, so a copy cut short or changed by hand is refused whole, never read
// in part.
namespace values_copy {

// The copy kept for the store at `store_path`.
std::string PathFor(const std::string& store_path);
// Replaces the copy at `path` with `values`; empty when done, else why not.
std::string Write(const std::string& path, const std::map<std::string, int>& values);
// The values of the copy at `path`, or nothing when there is none or it is
// not whole.
std::optional<std::map<std::string, int>> Read(const std::string& path);

}  // namespace values_copy
}  // namespace store
