#include "app/GameData.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "app/KeptGames.h"
#include "platform/engine/Api.h"
#include "store/GameHistory.h"

namespace app {
namespace {
// Held weakly: when the engine that owns the object is gone, the next request
// makes a new one in the engine that runs then.
engine::WeakRef<GameData> g_instance;
}  // namespace

GameData& GameData::Instane() {
  if (GameData* existing = g_instance.get()) return *existing;
  engine::HostObject& host = engine::CreateObject("GameData");
  GameData& data = host.AddComponent<GameData>();
  g_instance = &data;
  engine::DontDestroyOnLoad(host);
  return data;
}

int GameData::Read(const char* key, int default_value) { return engine::Store().GetInt(key, default_value); }

void GameData::Write(const char* key, int value) {
  // A store that cannot keep a write (a full disk) still holds the previous
  // value on disk; the game goes on rather than stopping mid-hand, and the
  // line says what was not kept.
  try {
    engine::Store().SetInt(key, value);
  } catch (const std::exception& e) {
    engine::LogLine(std::string("Could not save ") + key + " = " + std::to_string(value) + ": " + e.what());
  }
}

int GameData::Money() const {
  const int stored = Read(kMoneyKey, kDefaultMoney);
  if (stored >= 0) return stored;
  if (!reportedNegative_) engine::LogLine("Money reads " + std::to_string(stored) + " in the store; taken as 0");
  reportedNegative_ = true;
  return 0;
}

void GameData::SetMoney(std::int64_t value) {
  Write(kMoneyKey, static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxMoney)));
}

void GameData::AddMoney(std::int64_t delta) {
  // The store adds in one step, so that a sum another copy of the game makes
  // at the same moment is kept as well.
  try {
    engine::Store().AddInt(kMoneyKey, delta, kDefaultMoney, 0, static_cast<int>(kMaxMoney));
  } catch (const std::exception& e) {
    engine::LogLine("Could not save Money + " + std::to_string(delta) + ": " + e.what());
  }
}

void GameData::SettleMoney(std::int64_t delta, store::GameRecord& record, std::size_t opponent) {
  store::GameHistory* history = History();
  if (!history) return AddMoney(delta);
  try {
    history->Settle(kMoneyKey, delta, kDefaultMoney, 0, static_cast<int>(kMaxMoney), record, opponent);
  } catch (const std::exception& e) {
    engine::LogLine("Could not save Money + " + std::to_string(delta) + ": " + e.what());
  }
}

store::GameHistory* GameData::History() { return KeptGames::Of(engine::Engine::Current()); }

int GameData::MoneyPlay() const {
  const int level = Read(kMoneyPlayKey, kDefaultMoneyPlay);
  return level >= 0 && level < kStakeLevelCount ? level : 0;
}

void GameData::SetMoneyPlay(int level) { Write(kMoneyPlayKey, level); }

int GameData::GetMoneyPlay() const { return moneyPlay[static_cast<std::size_t>(MoneyPlay())]; }

int GameData::SoundShuffle() const { return Read(kSoundShuffleKey, kDefaultSwitch); }
void GameData::SetSoundShuffle(int value) { Write(kSoundShuffleKey, value); }
int GameData::IsMusic() const { return Read(kIsMusicKey, kDefaultSwitch); }
void GameData::SetIsMusic(int value) { Write(kIsMusicKey, value); }
int GameData::IsSound() const { return Read(kIsSoundKey, kDefaultSwitch); }
void GameData::SetIsSound(int value) { Write(kIsSoundKey, value); }
int GameData::Guide() const {
  if (engine::Store().HasKey(kGuideKey)) return Read(kGuideKey, 0) == 1 ? 1 : 0;
  const store::GameHistory* record = History();
  return record == nullptr || record->Totals().games == 0 ? 1 : 0;
}
void GameData::SetGuide(int value) { Write(kGuideKey, value == 1 ? 1 : 0); }
int GameData::FourColourDeck() const { return Read(kFourColourDeckKey, kDefaultFourColourDeck); }
void GameData::SetFourColourDeck(int value) { Write(kFourColourDeckKey, value); }

namespace {
constexpr util::MotionSpeed kStoredSpeeds[] = {util::MotionSpeed::Normal, util::MotionSpeed::Fast,
                                               util::MotionSpeed::Off};
}  // namespace

util::MotionSpeed GameData::MotionSpeed() const {
  const int stored = Read(kMotionSpeedKey, 0);
  return stored >= 0 && stored < int(std::size(kStoredSpeeds)) ? kStoredSpeeds[stored] : util::MotionSpeed::Normal;
}

void GameData::SetMotionSpeed(util::MotionSpeed speed) {
  for (int i = 0; i < int(std::size(kStoredSpeeds)); ++i)
    if (kStoredSpeeds[i] == speed) Write(kMotionSpeedKey, i);
}

}  // namespace app
