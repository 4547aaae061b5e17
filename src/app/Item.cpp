/*
 * Handles a tap on a stake button and the lock drawn over it. Both compare the stored money with
 * eight times the level's stake, so the lock and the refusal agree.
 */
#include "app/Item.h"

#include <string>

#include "app/DialogTexts.h"
#include "app/GameData.h"
#include "app/GameDialog.h"
#include "app/GameSystem.h"
#include "app/MenuConfig.h"
#include "app/ScreenNames.h"
#include "audio/AudioSystem.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "util/MoneyFormat.h"

namespace app {

void Item::OnClick() {
  audio::AudioSystem::Instance().PlayVoice(menu_config::kClickSound);
  GameData& data = GameData::Instane();
  GameSystem& system = GameSystem::Instane();
  // The level indexes the stake table, so one outside it must stop here.
  if (ID < 0 || ID >= GameData::kStakeLevelCount) {
    engine::LogLine("Stake button with level " + std::to_string(ID) + " outside 0.." +
                    std::to_string(GameData::kStakeLevelCount - 1) + " ignored");
    return;
  }
  // Level 4 gives 10000 * 8 = 80000; the top level gives 80000000, which still fits an int. The
  // target is set before the check, so a refused tap changes it too.
  system.money_target = data.moneyPlay[static_cast<std::size_t>(ID)] * GameData::kStakeEntryMultiple;
  if (data.Money() < system.money_target) {
    GameDialog().ShowMessageDialog(*this, texts::kTitle,
                             texts::kStakeRefusalBefore + util::RielText(system.money_target) + texts::kStakeRefusalAfter);
    return;
  }
  // Stored before the screen loads, since GameData is where the chosen stake is read from.
  data.SetMoneyPlay(ID);
  engine::LoadScreen(kGamePlayScreen);
}

void Item::ShowLock() {
  if (ID < 0 || ID >= GameData::kStakeLevelCount) return;
  // The same sum as the money check's.
  const GameData& data = GameData::Instane();
  const int need = data.moneyPlay[static_cast<std::size_t>(ID)] * GameData::kStakeEntryMultiple;
  if (engine::Text* text = lockText.get()) text->set_text(util::RielText(need));
  // Holding exactly the sum opens the stake: at level 0, 800 hides the lock and 799 shows it.
  if (engine::HostObject* shown = lock.get()) shown->SetActive(data.Money() < need);
}

}  // namespace app
