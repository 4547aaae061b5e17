#include "screens/TableGuideView.h"

#include <string>

#include "game/GameManager.h"
#include "game/TableGuide.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GuideLayout.h"
#include "screens/MenuParts.h"

namespace screens {
namespace {

namespace L = guide_layout;
using engine::HostObject;
using namespace menu_parts;

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Drawn, but never in the way of a tap: the taps go to what lies under it.
HostObject& SeeThrough(HostObject& o) {
  if (auto* image = o.GetComponent<engine::Image>()) image->set_raycastTarget(false);
  return o;
}

}  // namespace

game::TableGuide& BuildTableGuide(HostObject& root, game::GameManager& manager) {
  // The guide's component stays on the table's manager, which is always
  // active, so that it can show and hide its element.
  auto& guide = manager.host().AddComponent<game::TableGuide>();
  guide.gameManager = &manager;
  HostObject& host = FillScreen(Place(root, L::kGuide, kCentre, {}, {}));
  guide.root = &host;
  HostObject& bubble =
      SeeThrough(MakeImage(host, L::kBubble, L::kBubbleSprite, L::kBubbleEdge, L::kBubbleAt, L::kBubbleSize));
  guide.prompt = &MakeText(bubble, L::kPrompt, "", kCentre, L::kPromptAt, L::kPromptSize, L::kPromptFont, L::kPromptColour);
  guide.prompt->set_bold(true);
  guide.count = &MakeText(bubble, L::kCount, "", kCentre, L::kCountAt, L::kCountSize, L::kCountFont, L::kCountColour);
  guide.count->set_bold(true);
  HostObject& skip = MakeImage(bubble, L::kSkip, L::kSkip, kCentre, L::kSkipAt, L::kSkipSize);
  OnTap(skip, guide, [&guide] { guide.Skip(); });
  HostObject& next = MakeImage(bubble, L::kNext, L::kNext, kCentre, L::kNextAt, L::kNextSize);
  OnTap(next, guide, [&guide] { guide.Next(); });
  guide.next = &next;
  // Over the prompt, which an arrow may reach.
  for (int i = 0; i < L::kArrows; ++i)
    guide.arrows[static_cast<std::size_t>(i)] =
        &SeeThrough(MakeImage(host, L::kArrowPrefix + std::to_string(i), L::kArrowSprite, kCentre, {}, L::kArrowSize));
  for (std::size_t i = 0; i < L::kPrompts.size(); ++i) guide.prompts[i] = L::kPrompts[i];
  guide.arrowGap = L::kArrowGap;
  guide.pulseScale = L::kPulseScale;
  guide.pulseSeconds = L::kPulseSeconds;
  guide.pulseBeats = L::kPulseBeats;
  host.SetActive(false);
  return guide;
}

}  // namespace screens
