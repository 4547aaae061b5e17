#include "screens/SaveWarningMark.h"

#include "app/SaveWarning.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"

namespace screens {
namespace {

constexpr const char* kName = "save_warning";
constexpr const char* kSprite = "save_warning";
constexpr engine::Vec2 kSize{40, 40};
// From the corner in, so that the badge overlaps the bar's edge.
constexpr engine::Vec2 kInset{10, 8};

}  // namespace

void AddSaveWarning(engine::HostObject& bar, engine::Vec2 bar_size) {
  engine::HostObject& mark = bar.CreateChild(kName);
  mark.SetAnchor({0.5f, 0.5f});
  mark.SetAnchoredPosition({bar_size.x / 2 - kInset.x, bar_size.y / 2 - kInset.y});
  mark.SetSize(kSize);
  mark.AddComponent<engine::Image>(engine::Sprite{kSprite});
  mark.SetActive(false);
  bar.AddComponent<app::SaveWarning>().mark = &mark;
}

}  // namespace screens
