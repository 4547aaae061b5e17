/*
 * Fills a fixed set of rows with the newest kept games whenever the panel opens. Opened copies
 * those games into shown_ and writes game i into row i. OpenRow later looks up a tapped index in
 * the same shown_, so a tap leads to the game the row displays even if the record has grown since.
 */
#include "game/HistoryPanel.h"

#include <algorithm>
#include <ctime>

#include "app/GameData.h"
#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "game/PastGamePanel.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "store/GameHistory.h"
#include "util/MoneyFormat.h"

namespace game {

std::string HistoryPanel::TimeText(std::int64_t utc_seconds) {
  const auto time = static_cast<std::time_t>(utc_seconds);
  std::tm local{};
  // A time whose year does not fit std::tm gives an empty text.
  if (!localtime_r(&time, &local)) return "";
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local);
  return text;
}

void HistoryPanel::Opened() {
  store::GameHistory* record = app::GameData::History();
  shown_ = record ? record->Newest(kRows) : std::vector<store::GameLine>{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (!row.host) continue;
    // Rows past the last game are hidden and keep their old texts.
    row.host->SetActive(i < shown_.size());
    if (i >= shown_.size()) continue;
    const store::GameLine& game = shown_[i];
    if (row.time) row.time->set_text(TimeText(game.playedAt));
    if (row.stake) row.stake->set_text(util::RielText(game.stake));
    if (row.result) {
      row.result->set_text(util::SignedRielText(game.result));
      row.result->set_color(game.result > 0 ? winColour : game.result < 0 ? loseColour : evenColour);
    }
  }
  if (content) {
    // As tall as the rows shown, and from the top each time it opens.
    const float viewport = content->parent() ? content->parent()->size().y : 0;
    // Three rows of 72 give 216, so in a viewport 600 high the content stays 600.
    content->SetSize({content->size().x, std::max(viewport, rowHeight * static_cast<float>(shown_.size()))});
    content->SetAnchoredPosition({content->anchoredPosition().x, 0});
  }
}

void HistoryPanel::OpenRow(std::size_t index) {
  if (index >= shown_.size() || !pastGame) return;
  audio::AudioSystem::Instance().PlayVoice(app::menu_config::kClickSound);
  pastGame->Show(shown_[index].number);
}

}  // namespace game
