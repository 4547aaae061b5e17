/*
 * Puts a layer of memory over a SqliteStore, so that values and games the file refuses stay
 * usable. An add or a settlement goes straight to the file while nothing is held; otherwise it
 * lands in unsaved_ or unsaved_games_, and Save offers everything held to the file at once,
 * opening one first if there is none. Reads prefer held values, then the file, then known_. Each
 * key in unsaved_ must also be in known_, where GetInt, All and Save look it up with at().
 */
#include "store/PersistentStore.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "store/ValuesCopy.h"

namespace store {

PersistentStore::PersistentStore(std::unique_ptr<SqliteStore> file, Opener open, std::map<std::string, int> known,
                                 std::string copy_path)
    : file_(std::move(file)), open_(std::move(open)), known_(std::move(known)), copy_path_(std::move(copy_path)) {}

PersistentStore::~PersistentStore() { Save(); }

void PersistentStore::AttachLog(engine::StoreLog log) {
  log_ = std::move(log);
  if (file_) file_->AttachLog(log_);
}

void PersistentStore::Note(const std::string& line) const {
  if (log_) log_(line);
}

void PersistentStore::Failed(const std::string& why) {
  // Told once per spell of failures: failing_ is cleared only by a Save that gets everything held
  // into the file.
  if (failing_) return;
  failing_ = true;
  Note("Store: cannot save: " + why + "; the game goes on with its values in memory and saves them when it can");
}

std::optional<int> PersistentStore::Read(const std::string& key) const {
  if (file_) {
    try {
      const std::optional<int> value = file_->Find(key);
      // Callers look at unsaved_ first: for a key with a held change, this would overwrite its
      // newer value with the file's. A key gone from the file is erased, so that a later failed
      // read does not bring its old value back.
      if (value) known_[key] = *value;
      else known_.erase(key);
      read_failing_ = false;
      return value;
    } catch (const std::exception& e) {
      if (!read_failing_) Note("Store: " + std::string(e.what()) + "; going on with the last value known");
      read_failing_ = true;
    }
  }
  const auto it = known_.find(key);
  return it == known_.end() ? std::nullopt : std::optional<int>(it->second);
}

int PersistentStore::GetInt(const std::string& key, int default_value) const {
  // A value held back is newer than the file's.
  if (unsaved_.count(key) != 0) return known_.at(key);
  return Read(key).value_or(default_value);
}

bool PersistentStore::HasKey(const std::string& key) const { return unsaved_.count(key) != 0 || Read(key).has_value(); }

std::map<std::string, int> PersistentStore::All() const {
  if (!file_) return known_;
  std::map<std::string, int> values;
  try {
    values = file_->All();
    read_failing_ = false;
  } catch (const std::exception& e) {
    if (!read_failing_) Note("Store: " + std::string(e.what()) + "; going on with the last values known");
    read_failing_ = true;
    return known_;
  }
  // Held values go over the file's older ones before known_ takes the result; the other way round,
  // known_ would lose them.
  for (const auto& [key, unsaved] : unsaved_) values[key] = known_.at(key);
  for (const auto& [key, value] : values) known_[key] = value;
  return values;
}

void PersistentStore::SetInt(const std::string& key, int value) {
  known_[key] = value;
  // Sets take this path even while the file works. A fresh Unsaved replaces any sum held for the
  // key, since the new value already stands for it.
  unsaved_[key] = Unsaved{};
  Save();
}

int PersistentStore::AddInt(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest) {
  // With anything held, the direct path is closed: an add written now to a key whose set is still
  // held would be overwritten when that set is saved.
  if (file_ && unsaved_.empty() && unsaved_games_.empty()) {
    try {
      const int value = file_->AddInt(key, delta, default_value, lowest, highest);
      known_[key] = value;
      RenewCopy();
      return value;
    } catch (const std::exception& e) {
      Failed(e.what());
    }
  }
  HoldSum(key, delta, default_value, lowest, highest);
  Save();
  return known_.at(key);
}

std::pair<int, int> PersistentStore::HoldSum(const std::string& key, std::int64_t delta, int default_value, int lowest,
                                             int highest) {
  // The sum starts from the value within its bounds, as the file's add does.
  const int before = std::clamp(GetInt(key, default_value), lowest, highest);
  // With before at 950, a delta of 100 and bounds of 0 to 1000, after is 1000 and the held delta
  // grows by 50, not 100.
  const int after = engine::BoundedSum(before, delta, lowest, highest);
  known_[key] = after;
  // A key already held as a sum keeps the default and bounds of its first one.
  auto [it, added] = unsaved_.try_emplace(key, Unsaved{true, 0, default_value, lowest, highest});
  // Only what this sum changed is held, so that the file's own value (with
  // another copy's sums) is kept when it is saved; a value set outright
  // stays set outright.
  if (it->second.add) it->second.delta += std::int64_t{after} - before;
  return {before, after};
}

int PersistentStore::Settle(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest,
                            GameRecord& record, std::size_t opponent) {
  // The caller may still use a number below 0 for a game the file has taken since; left so, the
  // file would add it as a new game.
  Renumber(record);
  if (file_ && unsaved_.empty() && unsaved_games_.empty()) {
    try {
      const int value = file_->Settle(key, delta, default_value, lowest, highest, record, opponent);
      known_[key] = value;
      // Once a game, when its last opponent is settled: a copy costs a
      // synced write of its own.
      if (std::ranges::all_of(record.waters, [](const std::optional<int>& w) { return w.has_value(); })) RenewCopy();
      return value;
    } catch (const std::exception& e) {
      Failed(e.what());
    }
  }
  const auto [before, after] = HoldSum(key, delta, default_value, lowest, highest);
  // Own numbers run -1, -2 and so on. Only a game's first settlement sets moneyBefore; later ones
  // move moneyAfter and their opponent's entry.
  if (record.number == 0) {
    record.number = --last_own_number_;
    record.moneyBefore = before;
  }
  record.moneyAfter = after;
  if (opponent < record.moved.size()) record.moved[opponent] = std::int64_t{after} - before;
  HoldGame(record);
  Save();
  // If Save succeeded, the game may now have a number from the file, and known_ holds the sum the
  // file computed, which can include another copy's.
  Renumber(record);
  return known_.at(key);
}

void PersistentStore::HoldGame(const GameRecord& record) {
  // A game settled opponent by opponent stays one entry, replaced by its newest state.
  for (GameRecord& held : unsaved_games_)
    if (held.number == record.number) {
      held = record;
      return;
    }
  unsaved_games_.push_back(record);
  // A disk full for a very long session: the oldest games held go, the
  // money never does.
  if (unsaved_games_.size() > static_cast<std::size_t>(kKeptGames)) unsaved_games_.erase(unsaved_games_.begin());
}

void PersistentStore::Renumber(GameRecord& record) const {
  if (const auto it = saved_numbers_.find(record.number); it != saved_numbers_.end()) record.number = it->second;
}

void PersistentStore::SaveHint(const GameRecord& record) {
  GameRecord game = record;
  Renumber(game);
  for (GameRecord& held : unsaved_games_)
    if (held.number == game.number) {
      // Only the hint's figures are copied, so the held money stays as it was settled.
      held.bestUp = game.bestUp;
      held.expectedChosen = game.expectedChosen;
      held.expectedBest = game.expectedBest;
      return;
    }
  if (!file_ || game.number <= 0) return;
  try {
    file_->SaveHint(game);
  } catch (const std::exception& e) {
    // Only a figure of the statistics: it is not held for later.
    Note("Store: the hint of game " + std::to_string(game.number) + " is not saved: " + e.what());
  }
}

std::optional<GameRecord> PersistentStore::Game(std::int64_t number) const {
  return file_ ? file_->Game(number) : std::nullopt;
}

std::vector<GameLine> PersistentStore::Newest(int count) const {
  return file_ ? file_->Newest(count) : std::vector<GameLine>{};
}

HistoryTotals PersistentStore::Totals() const { return file_ ? file_->Totals() : HistoryTotals{}; }

void PersistentStore::ForEachGame(const std::function<void(const GameRecord&)>& visit) const {
  if (file_) file_->ForEachGame(visit);
}

void PersistentStore::RenewCopy() {
  if (copy_path_.empty() || !file_) return;
  std::string failed;
  try {
    // The copy takes the file's values, not known_, so a value still held does not get into it. An
    // empty result means the write succeeded.
    failed = values_copy::Write(copy_path_, file_->All());
  } catch (const std::exception& e) {
    failed = e.what();
  }
  // Told once: the store itself keeps every value all the same.
  if (!failed.empty() && !copy_failing_) Note("Store: the copy of the values is not renewed: " + failed);
  copy_failing_ = !failed.empty();
}

bool PersistentStore::Save() {
  if (unsaved_.empty() && unsaved_games_.empty()) return true;
  if (!file_) {
    if (!open_) return false;
    try {
      file_ = open_();
      file_->AttachLog(log_);
    } catch (const std::exception& e) {
      Failed(e.what());
      return false;
    }
  }
  std::vector<SqliteStore::Change> changes;
  for (const auto& [key, unsaved] : unsaved_) {
    if (unsaved.add)
      changes.push_back({key, unsaved.delta, true, unsaved.default_value, unsaved.lowest, unsaved.highest});
    else changes.push_back({.key = key, .amount = known_.at(key)});
  }
  std::vector<GameRecord> games = unsaved_games_;
  // Only the copies are renumbered: unsaved_games_ keeps the own numbers, which the loop after
  // Apply maps to the file's.
  for (GameRecord& game : games) Renumber(game);
  // Sums held (money won while the file was away), not a switch set.
  const bool money = !games.empty() || std::ranges::any_of(unsaved_, [](const auto& u) { return u.second.add; });
  try {
    // The file's results replace the sums worked out here: a held +50 on a file now at 700 gives
    // 750, bounds permitting, whatever known_ said.
    for (const auto& [key, value] : file_->Apply(changes, &games)) known_[key] = value;
  } catch (const std::exception& e) {
    Failed(e.what());
    return false;
  }
  // Apply keeps the order, so index i is the same game in both lists. A file that records no games
  // leaves the numbers as they were, and nothing is mapped.
  for (std::size_t i = 0; i < games.size(); ++i)
    if (const std::int64_t own = unsaved_games_[i].number; own < 0 && games[i].number > 0)
      saved_numbers_[own] = games[i].number;
  // Reached only after the commit; a failure returns earlier, with everything still held for the
  // next write.
  unsaved_.clear();
  unsaved_games_.clear();
  if (money) RenewCopy();
  if (failing_) {
    failing_ = false;
    Note("Store: saving again; every value held in memory is saved");
  }
  return true;
}

}  // namespace store
