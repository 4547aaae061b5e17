/*
 * Steps a headless engine frame by frame and checks which component callbacks have run at each
 * point. Components write tagged lines to one journal owned by the fixture, so a single vector
 * shows the order across objects. Adding a component or changing its active state calls back
 * within the call, while Destroy and LoadScreen wait for the switch point inside Frame(). Checks
 * placed before and after Frame() tell the two kinds apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "support/HeadlessTest.h"

namespace {

using engine::HostObject;

// Records every callback it receives into a shared journal.
class Probe : public engine::Component {
 public:
  Probe(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Counted rather than noted, so that journal.back() still names the last lifecycle callback
  // after a frame.
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  int updates = 0;

 private:
  void Note(const char* what) { journal_.push_back(tag_ + "." + what); }
  std::vector<std::string>& journal_;
  std::string tag_;
};

class EngineLifecycleTest : public testing_support::HeadlessTest {
 protected:
  std::vector<std::string> journal;
};

TEST_F(EngineLifecycleTest, ComponentCallbacksRunInEngineOrder) {
  HostObject& object = engine().CreateObject("probe");
  Probe& probe = object.AddComponent<Probe>(journal, "p");
  // Awake and OnEnable run inside AddComponent, while Start waits for the first frame and shares
  // it with the first Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Frame();
  EXPECT_EQ(journal.back(), "p.Start");
  EXPECT_EQ(probe.updates, 1);

  object.SetActive(false);
  Frame();
  EXPECT_EQ(journal.back(), "p.OnDisable");
  EXPECT_EQ(probe.updates, 1) << "an inactive object gets no Update";
  object.SetActive(true);
  EXPECT_EQ(journal.back(), "p.OnEnable");

  HostObject::Destroy(&object);
  EXPECT_EQ(journal.back(), "p.OnEnable") << "destruction waits for the switch point";
  Frame();
  // Start appears once although the object was enabled twice, and OnDisable comes before OnDestroy
  // because the object was still active.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable",
                                               "p.OnDisable", "p.OnDestroy"}));
  EXPECT_EQ(engine().FindObject("probe"), nullptr);
}

TEST_F(EngineLifecycleTest, ScreenBuildDefersCallbacksAndSkipsHiddenPanels) {
  engine().RegisterScreen("Table", [&](HostObject& root) {
    root.CreateChild("seat").AddComponent<Probe>(journal, "seat");
    HostObject& panel = root.CreateChild("panel");
    panel.AddComponent<Probe>(journal, "panel");
    // Hiding the panel after adding its Probe still prevents its Awake, because callbacks are held
    // until the build ends. On a live object AddComponent would already have run it.
    panel.SetActive(false);
    EXPECT_TRUE(journal.empty()) << "nothing runs while the screen is being built";
  });
  engine().LoadScreen("Table");
  EXPECT_EQ(engine().screenName(), "") << "a load is applied at the switch point, not in the call";
  Frame();
  EXPECT_EQ(engine().screenName(), "Table");
  // No Start yet: the screen appears at the end of the frame's work, so Start is left for the next
  // one.
  EXPECT_EQ(journal, (std::vector<std::string>{"seat.Awake", "seat.OnEnable"}));
  Find("panel").SetActive(true);
  EXPECT_EQ(journal.back(), "panel.OnEnable");
}

TEST_F(EngineLifecycleTest, ScreenLoadKeepsPersistentObjectsAndDestroysTheRest) {
  engine().RegisterScreen("A", [&](HostObject& root) { root.CreateChild("a").AddComponent<Probe>(journal, "a"); });
  engine().RegisterScreen("B", [&](HostObject&) {});
  engine().LoadScreen("A");
  Frame();
  HostObject& service = engine().CreateObject("service");
  service.AddComponent<Probe>(journal, "s");
  engine::DontDestroyOnLoad(service);
  engine().LoadScreen("B");
  Frame();
  EXPECT_EQ(engine().FindObject("a"), nullptr);
  EXPECT_EQ(engine().FindObject("service"), &service);
  EXPECT_TRUE(log().lines().empty());
  engine().LoadScreen("Nowhere");
  EXPECT_TRUE(log().Contains("Screen 'Nowhere' is not registered"));
}

TEST_F(EngineLifecycleTest, CallbackMayDestroyAnotherObjectInTheSameFrame) {
  struct Killer : engine::Component {
    // The killer keeps updating after the victim is gone, so a plain pointer would dangle from the
    // next frame on.
    engine::WeakRef<HostObject> victim;
    void Update() override { HostObject::Destroy(victim.get()); }
  };
  struct Counting : engine::Component {
    int* updates = nullptr;
    void Update() override { ++*updates; }
  };
  int victim_updates = 0;
  HostObject& victim = engine().CreateObject("victim");
  victim.AddComponent<Counting>().updates = &victim_updates;
  HostObject& killer = engine().CreateObject("killer");
  killer.AddComponent<Killer>().victim = &victim;
  // The killer runs after the victim in tree order. The victim lives on
  // until the switch point, so its Update and its wait due in this frame
  // still run; its later wait is dropped with it (checked under ASan).
  int waits_run = 0;
  engine::RoutineHandle due_now = engine::StartWait(victim, 0, [&] { ++waits_run; });
  engine::RoutineHandle due_later = engine::StartWait(victim, 0.5f, [&] { ++waits_run; });
  Frame();
  EXPECT_EQ(victim_updates, 1);
  EXPECT_EQ(waits_run, 1);
  EXPECT_EQ(engine().FindObject("victim"), nullptr);
  EXPECT_FALSE(due_later.running());
  // Goes well past the 0.5 s wait, which would raise waits_run to 2 if it had outlived its host.
  Advance(1.0);
  EXPECT_EQ(waits_run, 1);
}

}  // namespace
