/*
 * Builds a screen for trying out advertising by hand: a canvas with two side-by-side panels and
 * two corner controls. Each panel builder makes the panel, puts the component under test on it,
 * gives that component pointers to the elements it works with, and adds buttons whose clicks call
 * its methods. The corner controls skip those components and change the state of the simulated
 * networks directly. BuildAdsTestScreen runs the builders once; after that only click listeners
 * run, and they hold references to the components made here.
 */
#include "screens/AdsTestScreen.h"

#include <functional>
#include <string>

#include "ads/DemoVideoAds.h"
#include "ads/TestAds.h"
#include "ads/AdsConfig.h"
#include "ads/VideoAdsManager.h"
#include "platform/adnetworks/MobileAdsNetwork.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/adnetworks/VideoNetwork.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace screens {
namespace {

// Layout of the screen, 1280x720 with y up; the bottom strip is left free for
// the banner.
constexpr engine::Color kBackground{0.12f, 0.16f, 0.22f, 1};
constexpr engine::Color kPanel{0.18f, 0.23f, 0.31f, 1};
constexpr engine::Color kButton{0.20f, 0.55f, 0.35f, 1};
constexpr engine::Color kLabel{1, 1, 1, 1};
// At 560 wide and centred 300 from the middle, each panel runs from 20 to 580, which leaves 40
// between the two and 60 to the screen's edge.
constexpr engine::Vec2 kPanelSize{560, 520};
constexpr float kPanelX = 300;  // panel centres, left and right of the middle
// The panel is 520 high, so this puts its foot at -220, 140 above the bottom of the screen at
// -360.
constexpr float kPanelY = 40;
constexpr engine::Vec2 kButtonSize{400, 64};
// Row n sits at 150 - 84n, so rows 0 to 4 are at 150, 66, -18, -102 and -186, with 20 between
// 64-high buttons.
constexpr float kFirstButtonY = 150;
constexpr float kButtonStep = 84;
constexpr engine::Vec2 kControlSize{250, 48};
constexpr engine::Vec2 kControlMargin{30, 12};  // from the top corners
constexpr engine::Color kControl{0.45f, 0.35f, 0.20f, 1};
constexpr float kControlFont = 22;
constexpr float kTitleFont = 36;
constexpr float kButtonFont = 28;

// Returns the label's host, not its Text, so a caller that has to change the text later fetches
// the component from it.
engine::HostObject& AddLabel(engine::HostObject& parent, const std::string& name, const std::string& text,
                             engine::Vec2 size, engine::Vec2 at, float font) {
  engine::HostObject& label = parent.CreateChild(name);
  label.SetSize(size);
  label.SetAnchoredPosition(at);
  label.AddComponent<engine::Text>(text, font, kLabel);
  return label;
}

engine::HostObject& AddPanel(engine::HostObject& root, const std::string& name, const std::string& title, float x) {
  engine::HostObject& panel = root.CreateChild(name);
  panel.SetSize(kPanelSize);
  panel.SetAnchoredPosition({x, kPanelY});
  panel.AddComponent<engine::Image>(engine::Sprite{}, kPanel);
  AddLabel(panel, name + "Title", title, {kPanelSize.x, 60}, {0, kPanelSize.y / 2 - 40}, kTitleFont);
  return panel;
}

// Callers name Panel explicitly because it can't be deduced from a member function pointer passed
// as the std::function. The listener copies action but refers to owner, so owner must still exist
// whenever the button is clicked.
template <class Panel>
engine::HostObject& AddButton(engine::HostObject& panel, Panel& owner, const std::string& name,
                              const std::string& text, int row, std::function<void(Panel&)> action) {
  engine::HostObject& button = panel.CreateChild(name);
  button.SetSize(kButtonSize);
  button.SetAnchoredPosition({0, kFirstButtonY - row * kButtonStep});
  button.AddComponent<engine::Image>(engine::Sprite{}, kButton);
  button.AddComponent<engine::Button>().onClick.Add(&owner, [&owner, action] { action(owner); });
  AddLabel(button, name + "Label", text, kButtonSize, {0, 0}, kButtonFont);
  return button;
}

void BuildTestAdsPanel(engine::HostObject& root) {
  engine::HostObject& panel = AddPanel(root, "TestAdsPanel", "Mobile ads", -kPanelX);
  TestAds& test = panel.AddComponent<TestAds>();
  AddButton<TestAds>(panel, test, "ShowBannerButton", "Show banner", 0, &TestAds::ShowBanner);
  AddButton<TestAds>(panel, test, "HideBannerButton", "Hide banner", 1, &TestAds::HideBanner);
  AddButton<TestAds>(panel, test, "ShowInterstitialButton", "Show interstitial", 2, &TestAds::ShowInterstitial);
  AddButton<TestAds>(panel, test, "RequestVideoButton", "Request video", 3, &TestAds::RequestVideo);
  // TestAds keeps the address of this button's host, so the button has to stay alive as long as
  // the component uses it.
  test.buttonVideoAds = &AddButton<TestAds>(panel, test, "VideoAdsButton", "Show video", 4, &TestAds::VideoAds);
  test.text = AddLabel(panel, "TestAdsText", "Every ad event goes to the log", {kPanelSize.x, 40},
                       {0, -kPanelSize.y / 2 + 30}, 22)
                  .GetComponent<engine::Text>();
}

void BuildDemoVideoPanel(engine::HostObject& root) {
  engine::HostObject& panel = AddPanel(root, "DemoVideoAdsPanel", "Rewarded video", kPanelX);
  // The panel's own manager, as a scene would hold one, in test mode.
  engine::HostObject& manager_host = panel.CreateChild("DemoVideoAdsManager");
  VideoAdsManager& manager = manager_host.AddComponent<VideoAdsManager>();
  manager.IsTestMode = true;

  AddLabel(panel, "BonusCaption", "Videos watched", {kPanelSize.x, 50}, {0, 110}, kButtonFont);
  engine::HostObject& bonus = AddLabel(panel, "BonusText", "0", {kPanelSize.x, 80}, {0, 40}, 56);
  engine::HostObject& show = panel.CreateChild("ShowVideoButton");  // filled below, once the panel exists
  // The component takes the button in its constructor, while the button's listener needs the
  // component. Creating the button empty, then the component, then the listener breaks that
  // circle.
  DemoVideoAds& demo = panel.AddComponent<DemoVideoAds>(bonus.GetComponent<engine::Text>(), &show);
  demo.videoAdsManager = &manager;

  show.SetSize(kButtonSize);
  show.SetAnchoredPosition({0, -80});
  show.AddComponent<engine::Image>(engine::Sprite{}, kButton);
  show.AddComponent<engine::Button>().onClick.Add(&demo, [&demo] { demo.ShowAds(); });
  AddLabel(show, "ShowVideoButtonLabel", "Watch a video", kButtonSize, {0, 0}, kButtonFont);
  show.SetActive(false);  // shown when a video is ready
}

// Two controls of the simulated networks themselves, so that a person can
// try the paths that a real network only takes now and then.
void AddNetworkControl(engine::HostObject& canvas, const std::string& name, const std::string& text, float side,
                       std::function<void()> action) {
  engine::HostObject& button = canvas.CreateChild(name);
  button.SetSize(kControlSize);
  button.SetAnchor({side, 1});
  button.SetPivot({side, 1});
  // Anchor and pivot are the same corner, so the position is the gap between the button's corner
  // and the screen's. The x margin turns inward on each side: side 0 gives {30, -12} and side 1
  // gives {-30, -12}.
  button.SetAnchoredPosition({side == 0 ? kControlMargin.x : -kControlMargin.x, -kControlMargin.y});
  button.AddComponent<engine::Image>(engine::Sprite{}, kControl);
  button.AddComponent<engine::Button>().onClick.Add(std::move(action));
  AddLabel(button, name + "Label", text, kControlSize, {0, 0}, kControlFont);
}

void BuildNetworkControls(engine::HostObject& canvas) {
  // These listeners capture nothing and look the network up on each click, so they don't depend on
  // the panels.
  AddNetworkControl(canvas, "FailNextLoadButton", "Fail the next load", 0, [] {
    adnetworks::mobile_ads::MobileAdsNetwork::Get().SetNextLoad(std::nullopt, {false, adnetworks::kDefaultFailure});
    engine::LogLine("Simulated mobile ads: the next load fails");
  });
  AddNetworkControl(canvas, "VideoReadyButton", "Make a video ready", 1, [] {
    adnetworks::video_network::VideoNetwork::Get().SetReady(ads::config::kVideoPlacement, true);
    engine::LogLine("Simulated video network: a video is ready");
  });
}

}  // namespace

void BuildAdsTestScreen(engine::HostObject& root) {
  engine::HostObject& canvas = root.CreateChild("AdsTestCanvas");
  canvas.SetStretch(true, true);  // the whole screen, whatever its shape
  canvas.SetSize({});
  // The background goes on the canvas itself, so the title, panels and controls, being its
  // children, show in front of it.
  canvas.AddComponent<engine::Image>(engine::Sprite{}, kBackground);
  AddLabel(canvas, "AdsTestTitle", "Ad test panels", {1280, 60}, {0, 320}, 40);
  BuildTestAdsPanel(canvas);
  BuildDemoVideoPanel(canvas);
  BuildNetworkControls(canvas);
}

}  // namespace screens
