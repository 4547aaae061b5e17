/*
 * Draws a money graph out of host objects: turned images for lines, sprites for chips and gifts,
 * texts for labels. Show hides every child, rebuilds shown_ from the games, lets Levels choose the
 * vertical range and then draws from the lower-left corner. Line and Label take their objects from
 * Element, which finds them by name and switches them on again. The names are therefore the keys
 * of a pool: repeated calls reuse objects, and those a shorter list does not need stay hidden.
 */
#include "game/MoneyPlot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "util/MoneyFormat.h"

namespace game {
namespace {

constexpr int kBands = 4;
// Below this the money moved too little to show: the range is widened.
constexpr std::int64_t kLeastRange = 100;
constexpr float kDegreesPerRadian = 57.2957795f;

}  // namespace

// Picks the smallest step of 1, 2 or 5 times a power of ten whose four bands cover the span. For
// 130 to 870 the span is 740: 100 covers only 400, 200 covers 800, so the step is 200. Rounding
// the ends outward then gives 0 to 1000, which is five bands, so there can be more than kBands.
std::vector<std::int64_t> MoneyPlot::Levels(std::int64_t low, std::int64_t high) {
  const std::int64_t span = std::max(high - low, kLeastRange);
  std::int64_t step = 1;
  for (std::int64_t power = 1;; power *= 10) {
    const std::int64_t tries[] = {power, 2 * power, 5 * power};
    const auto fits =
        std::find_if(std::begin(tries), std::end(tries), [&](std::int64_t t) { return t * kBands >= span; });
    if (fits != std::end(tries)) {
      step = *fits;
      break;
    }
  }
  // Whole steps below and above: floor and ceiling, for amounts of any sign.
  const std::int64_t first = (low >= 0 ? low / step : -((-low + step - 1) / step)) * step;
  // Integer division cuts toward zero, so each sign needs its own form: with step 200 a low of
  // -130 becomes -200 and a high of -130 becomes 0.
  std::int64_t last = (high >= 0 ? (high + step - 1) / step : -(-high / step)) * step;
  // Equal ends on a step, such as 500 and 500, would leave no range; with step 50 the top becomes
  // 550. Show divides by this range.
  if (last <= first) last = first + step;
  std::vector<std::int64_t> levels;
  for (std::int64_t level = first; level <= last; level += step) levels.push_back(level);
  return levels;
}

// The component is chosen when a name is first used, so a name must keep the same `text` value:
// Line and Label count on finding their own kind. The font size is read only then, too.
engine::HostObject& MoneyPlot::Element(const std::string& name, bool text) {
  engine::HostObject* element = host().Find(name);
  if (!element) {
    element = &host().CreateChild(name);
    element->SetAnchor({0, 0});
    if (text) element->AddComponent<engine::Text>("", labelFont, labelColour);
    else element->AddComponent<engine::Image>(engine::Sprite{lineSprite});
  }
  element->SetActive(true);
  return *element;
}

void MoneyPlot::Line(const std::string& name, engine::Vec2 a, engine::Vec2 b, float width, engine::Color colour) {
  engine::HostObject& line = Element(name, false);
  const engine::Vec2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  line.SetAnchoredPosition((a + b) * 0.5f);
  // A little longer than the segment, so that the segments of a polyline meet.
  line.SetSize({length + width * 0.5f, width});
  line.SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * kDegreesPerRadian});
  line.GetComponent<engine::Image>()->set_color(colour);
}

void MoneyPlot::Label(const std::string& name, const std::string& text, engine::Vec2 at, engine::Vec2 size,
                      engine::Color colour) {
  engine::HostObject& label = Element(name, true);
  label.SetAnchoredPosition(at);
  label.SetSize(size);
  auto* t = label.GetComponent<engine::Text>();
  t->set_text(text);
  t->set_color(colour);
}

void MoneyPlot::Show(const std::vector<store::GameLine>& games) {
  for (const auto& child : host().children()) child->SetActive(false);
  shown_ = {};
  const engine::Vec2 size = host().size();
  const float left = marginLeft, right = size.x - marginRight, bottom = marginBottom, top = size.y - marginTop;
  Line("plot_axis_x", {left, bottom}, {right, bottom}, 2, axisColour);
  Line("plot_axis_y", {left, bottom}, {left, top}, 2, axisColour);
  if (games.empty()) return;

  std::vector<std::int64_t> befores;  // each game's money before it
  for (auto it = games.rbegin(); it != games.rend(); ++it) {
    // money gets one entry more than numbers: money[i + 1] is the amount after game i.
    if (shown_.money.empty()) shown_.money.push_back(it->moneyBefore);
    // If game 0 ended at 900 and game 1 began with 1400, this stores {1, 900, 1400}. The first
    // game never differs, as its own amount was just pushed.
    if (it->moneyBefore != shown_.money.back())
      shown_.between.push_back({shown_.numbers.size(), shown_.money.back(), it->moneyBefore});
    befores.push_back(it->moneyBefore);
    // Taken before the push below, the size is this game's own index.
    if (!shown_.stakes.empty() && it->stake != shown_.stakes.back())
      shown_.stakeChanges.push_back(shown_.stakes.size());
    shown_.numbers.push_back(it->number);
    shown_.money.push_back(it->moneyAfter);
    shown_.stakes.push_back(it->stake);
  }
  const auto [lowest, highest] = std::minmax_element(shown_.money.begin(), shown_.money.end());
  const auto [lowest_before, highest_before] = std::minmax_element(befores.begin(), befores.end());
  // The befores count too: 0 raised to 500 by a gift and then played down to 300 leaves 500 in no
  // money entry.
  shown_.levels = Levels(std::min(*lowest, *lowest_before), std::max(*highest, *highest_before));
  shown_.low = shown_.levels.front();
  shown_.high = shown_.levels.back();

  const float width = right - left, height = top - bottom;
  const std::size_t steps = shown_.numbers.size();
  // Game i spans x_of(i) to x_of(i + 1). At least one game is present here, so steps is not 0.
  auto x_of = [&](std::size_t i) { return left + width * static_cast<float>(i) / static_cast<float>(steps); };
  auto y_of = [&](std::int64_t money) {
    return bottom + height * static_cast<float>(money - shown_.low) / static_cast<float>(shown_.high - shown_.low);
  };

  const engine::Vec2 label_size{marginLeft - 10, labelFont * 2};
  for (std::size_t i = 0; i < shown_.levels.size(); ++i) {
    const float y = y_of(shown_.levels[i]);
    const std::string name = "plot_level" + std::to_string(i);
    // The lowest level lies on the horizontal axis, which is already drawn.
    if (i > 0) Line(name, {left, y}, {right, y}, 1, levelColour);
    Label(name + "_text", util::MoneyDisplay(shown_.levels[i]), {label_size.x / 2, y}, label_size, labelColour);
    host().Find(name + "_text")->GetComponent<engine::Text>()->set_align(engine::TextAlign::Right);
  }

  // The stake at the start, and each change: a line up the plot, and at its
  // top a chip with the stake.
  std::vector<std::size_t> marks{0};
  marks.insert(marks.end(), shown_.stakeChanges.begin(), shown_.stakeChanges.end());
  for (std::size_t m = 0; m < marks.size(); ++m) {
    const float x = x_of(marks[m]);
    const std::string name = "plot_stake" + std::to_string(m);
    if (m > 0) Line(name + "_line", {x, bottom}, {x, top}, 2, stakeColour);
    engine::HostObject& chip = Element(name, false);
    chip.GetComponent<engine::Image>()->set_sprite(engine::Sprite{chipSprite});
    chip.SetAnchoredPosition({x, top + chipSize / 2 + 2});
    chip.SetSize({chipSize, chipSize});
    Label(name + "_text", util::RielText(shown_.stakes[marks[m]]), {x + chipSize / 2 + 44, top + chipSize / 2 + 2},
          {84, labelFont * 2}, labelColour);
    host().Find(name + "_text")->GetComponent<engine::Text>()->set_align(engine::TextAlign::Left);
  }

  // Each game from its own money before to its money after.
  for (std::size_t i = 0; i < steps; ++i)
    Line("plot_line" + std::to_string(i), {x_of(i), y_of(befores[i])}, {x_of(i + 1), y_of(shown_.money[i + 1])},
         lineWidth, lineColour);
  // The left edge of b.game is also where the game before it ends, so the jump is vertical and
  // joins both lines.
  for (std::size_t g = 0; g < shown_.between.size(); ++g) {
    const Shown::Between& b = shown_.between[g];
    const float x = x_of(b.game);
    const std::string name = "plot_gift" + std::to_string(g);
    Line(name + "_line", {x, y_of(b.from)}, {x, y_of(b.to)}, lineWidth, betweenColour);
    if (b.to < b.from) continue;  // none of the gift's
    engine::HostObject& gift = Element(name, false);
    gift.GetComponent<engine::Image>()->set_sprite(engine::Sprite{giftSprite});
    gift.GetComponent<engine::Image>()->set_color({});
    // The picture sits just above the line's upper end, but its centre goes no higher than the
    // plot's top.
    gift.SetAnchoredPosition({x, std::min(y_of(b.to) + chipSize / 2 + 2, top)});
    gift.SetSize({chipSize, chipSize});
  }

  // The games' numbers under their own stretch of the line: one game's under
  // its middle, alone.
  const engine::Vec2 number_size{90, labelFont * 2};
  const float first_x = steps == 1 ? (x_of(0) + x_of(1)) / 2 : x_of(0) + 12;
  Label("plot_first", std::to_string(shown_.numbers.front()), {first_x, bottom - labelFont}, number_size, labelColour);
  if (steps > 1)
    Label("plot_last", std::to_string(shown_.numbers.back()), {x_of(steps) - 12, bottom - labelFont}, number_size,
          labelColour);
}

}  // namespace game
