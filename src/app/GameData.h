#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "util/Motion.h"

namespace store {
class GameHistory;
struct GameRecord;
}  // namespace store

namespace app {

// The only way into the persistent key-value store: the player's money, the
// chosen stake level, the sound switches, the look of the cards and the pace
// of the motions. Nothing is cached: every read asks the store and every
// write goes to it at once, so a value set on one screen is what the next
// screen reads, and nothing reaches the store before something is set.
class GameData final : public engine::Component {
 public:
  static constexpr int kStakeLevelCount = 9;
  // Riel per water of each stake level; a level is an index into this table.
  static constexpr std::array<int, kStakeLevelCount> kStakes = {100,   500,    1000,    5000,    10000,
                                                                50000, 100000, 1000000, 10000000};
  // A level is open to a player holding at least this many times its stake.
  static constexpr int kStakeEntryMultiple = 8;

  // The store's keys and what an absent key reads as.
  static constexpr const char* kMoneyKey = "Money";
  static constexpr const char* kMoneyPlayKey = "MoneyPlay";
  static constexpr const char* kSoundShuffleKey = "SoundShuffle";
  static constexpr const char* kIsMusicKey = "IsMusic";
  static constexpr const char* kIsSoundKey = "IsSound";
  // The card faces in four colours, one a suit, rather than two.
  static constexpr const char* kFourColourDeckKey = "FourColourDeck";
  static constexpr const char* kMotionSpeedKey = "MotionSpeed";
  // Whether the first-game guide comes at the table.
  static constexpr const char* kGuideKey = "Guide";
  static constexpr int kDefaultMoney = 1000;
  static constexpr int kDefaultMoneyPlay = 0;
  static constexpr int kDefaultSwitch = 1;  // SoundShuffle, IsMusic and IsSound start on
  static constexpr int kDefaultFourColourDeck = 0;

  // Money is a 32-bit amount in the store; sums beyond it stop here instead of
  // wrapping into a negative (which would be stored as 0).
  static constexpr std::int64_t kMaxMoney = 2'147'483'647;

  // The one GameData, created on first use on a host object "GameData" that
  // survives screen loads. A new engine gets a new one.
  static GameData& Instane();

  // The stake levels, read directly by the stake buttons.
  const std::array<int, kStakeLevelCount> moneyPlay = kStakes;

  // Never below 0: a negative stored value reads as 0.
  int Money() const;
  // Stores `value` limited to 0..kMaxMoney.
  void SetMoney(std::int64_t value);
  // Adds `delta` (a win or a loss) to the stored money, limited to
  // 0..kMaxMoney, in one step of the store: callers add through this rather
  // than SetMoney(Money() + x), which could lose a sum another copy of the
  // game saves in between (and whose 32-bit sum could overflow).
  void AddMoney(std::int64_t delta);
  // Adds `delta`, won or lost against `opponent` (0 to 2), as AddMoney does
  // and keeps `record`, the game it was won or lost in, with what the sum
  // moved, in the same step of the store: both are saved, or neither.
  // Without a record of games in the store, the money alone.
  void SettleMoney(std::int64_t delta, store::GameRecord& record, std::size_t opponent);
  // The record of games kept with the money (see KeptGames); null when the
  // store keeps none.
  static store::GameHistory* History();

  // The chosen stake level. The stake buttons store only 0..8; a stored value
  // outside that range reads as level 0, the smallest stake, so that a damaged
  // store can neither index past the table nor raise the stake.
  int MoneyPlay() const;
  void SetMoneyPlay(int level);
  // The stake of the chosen level, in riel per water.
  int GetMoneyPlay() const;

  int SoundShuffle() const;
  void SetSoundShuffle(int value);
  // 1 on, 0 off.
  int IsMusic() const;
  void SetIsMusic(int value);
  int IsSound() const;
  void SetIsSound(int value);
  // 1 on, anything else off.
  int FourColourDeck() const;
  void SetFourColourDeck(int value);
  // The pace of the game's motions: stored 0 normal, 1 fast, 2 off; any
  // other value reads as normal, the pace of a fresh install.
  util::MotionSpeed MotionSpeed() const;
  void SetMotionSpeed(util::MotionSpeed speed);
  // The guide: 1 on, 0 off (skipped, or followed to its end). A store
  // without the key reads on while it keeps no game, a new player's, and
  // off for a store that has played before the guide was there.
  int Guide() const;
  void SetGuide(int value);

 private:
  static int Read(const char* key, int default_value);
  static void Write(const char* key, int value);

  mutable bool reportedNegative_ = false;  // a negative amount found is logged once
};

}  // namespace app
