/*
 * Runs three table-driven tests over a live engine, each in the same rhythm: build a small tree,
 * make the engine work with it once, apply the change of the case, and compare the next result.
 * The first drives frames and reads a journal the components write into, with the change made from
 * inside an Update. The second runs no frames and compares a chain of objects already read with an
 * unread twin. The third asks the event system what lies under one fixed point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/ui/Image.h"
#include "support/HeadlessTest.h"

// The engine keeps what it learns about the tree between frames (the
// components to start and update, the world transforms, the pointer
// targets); each test changes the tree after that was learnt and checks that
// the next use sees the change.
namespace {

using engine::HostObject;
using engine::Vec2;

using Journal = std::vector<std::string>;

// Notes its Start and each Update in a shared journal.
class Counter : public engine::Component {
 public:
  // The journal is held by reference, so it has to outlive the component; the frame test destroys
  // its tree at the end of each case, before the journal goes out of scope.
  Counter(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Start() override { journal_.push_back(name_ + ".Start"); }
  void Update() override { journal_.push_back(name_); }

 private:
  Journal& journal_;
  std::string name_;
};

// Has no Update of its own: it is started, and then costs the frames nothing.
class StartOnly : public engine::Component {
 public:
  StartOnly(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Start() override { journal_.push_back(name_ + ".Start"); }

 private:
  Journal& journal_;
  std::string name_;
};

// Runs its action once, in the Update of the next frame.
class Actor : public engine::Component {
 public:
  std::function<void()> act;
  void Update() override {
    if (!act) return;
    // The action leaves the member before it runs, so it runs once even if it changes the actor's
    // own object. A moved-from std::function has an unspecified state, hence the explicit null
    // below, which the check above relies on in later frames.
    std::function<void()> run = std::move(act);
    act = nullptr;
    run();
  }
};

class TreeChangeTest : public testing_support::HeadlessTest {};

TEST_F(TreeChangeTest, AChangeInsideAFrameReachesTheFramesAfterIt) {
  struct Scene {
    HostObject* before;
    HostObject* actor;
    HostObject* after;
    HostObject* shelf;  // inactive, with `shelved` under it
    HostObject* shelved;
    HostObject* hidden;  // inactive
  };
  // The change happens in the middle of a frame, between the Updates of `before` and `after`, so
  // each case needs two expectations: what was still to come in that frame, and what the following
  // frame does.
  struct Case {
    const char* what;
    std::function<void(Scene&, Journal&)> act;
    Journal in_that_frame;
    Journal in_the_next;
  };
  // Order matters in these journals. Deactivating `before` leaves {"before", "after"} for the
  // current frame, since it has already updated, and {"after"} for the next. An object that
  // becomes active waits for the next frame, where its Start entries precede all the Updates;
  // `hidden_idle` then adds a Start and nothing more. A component added to the actor updates at
  // the actor's place, between "before" and "after".
  const std::vector<Case> cases = {
      {"nothing", [](Scene&, Journal&) {}, {"before", "after"}, {"before", "after"}},
      {"a later object deactivated", [](Scene& s, Journal&) { s.after->SetActive(false); }, {"before"}, {"before"}},
            {"an earlier object deactivated",
       [](Scene& s, Journal&) { s.before->SetActive(false); },
       {"before", "after"},
       {"after"}},
      {"an object activated",
       [](Scene& s, Journal&) { s.hidden->SetActive(true); },
       {"before", "after"},
       {"hidden.Start", "hidden_idle.Start", "before", "after", "hidden"}},
      {"a later object moved under an inactive one",
       [](Scene& s, Journal&) { s.after->SetParent(*s.shelf); },
       {"before"},
       {"before"}},
      {"an object moved out from under an inactive one",
       [](Scene& s, Journal&) { s.shelved->SetParent(*s.actor->parent()); },
       {"before", "after"},
       {"shelved.Start", "before", "after", "shelved"}},
      {"a later object destroyed", [](Scene& s, Journal&) { HostObject::Destroy(s.after); }, {"before"}, {"before"}},
      {"a component added",
       [](Scene& s, Journal& j) { s.actor->AddComponent<Counter>(j, "added"); },
       {"before", "after"},
       {"added.Start", "before", "added", "after"}},
      {"an earlier object brought to the front",
       [](Scene& s, Journal&) { s.before->SetAsLastSibling(); },
       {"before", "after"},
       {"after", "before"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal journal;
    HostObject& root = engine().CreateObject("root");
    Scene scene{};
    scene.before = &root.CreateChild("before");
    scene.before->AddComponent<Counter>(journal, "before");
    scene.actor = &root.CreateChild("actor");
    Actor& actor = scene.actor->AddComponent<Actor>();
    scene.after = &root.CreateChild("after");
    scene.after->AddComponent<Counter>(journal, "after");
    scene.shelf = &root.CreateChild("shelf");
    scene.shelved = &scene.shelf->CreateChild("shelved");
    scene.shelved->AddComponent<Counter>(journal, "shelved");
    // Deactivated before any frame has run, so `shelved` has not been started; its Start can then
    // show up in the case that moves it out.
    scene.shelf->SetActive(false);
    scene.hidden = &root.CreateChild("hidden");
    scene.hidden->AddComponent<Counter>(journal, "hidden");
    scene.hidden->AddComponent<StartOnly>(journal, "hidden_idle");
    scene.hidden->SetActive(false);
    // Settles the tree: the active counters start and update once, and the engine has its list of
    // components before the change is made. The expected journal also proves that nothing under an
    // inactive object was started.
    Frame();
    EXPECT_EQ(journal, (Journal{"before.Start", "after.Start", "before", "after"}));

    journal.clear();
    // Captures the loop's locals by reference, which holds because the action is used up by the
    // Frame just below, within the same iteration.
    actor.act = [&] { c.act(scene, journal); };
    Frame();
    EXPECT_EQ(journal, c.in_that_frame);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, c.in_the_next);

    // The extra frame lets the destruction finish, so the next case starts without this tree and
    // no counter is left with a reference to a dead journal.
    HostObject::Destroy(&root);
    Frame();
  }
}

TEST_F(TreeChangeTest, WorldTransformsFollowEveryChangeAbove) {
  struct Chain {
    HostObject* grand;
    HostObject* parent;
    HostObject* child;
    HostObject* elsewhere;
  };
  // The values are uneven on purpose, so that a change higher up shows in the child. With the
  // parent anchored at a quarter of the width, shrinking the grandparent from 600 to 100 moves
  // that anchor from 150 to 25 left of the middle; a centred anchor would hide the resize.
  auto build = [this](const std::string& tag) {
    Chain chain{};
    chain.grand = &engine().CreateObject(tag + "grand");
    chain.grand->SetSize({600, 400});
    chain.grand->SetAnchoredPosition({-100, 40});
    chain.parent = &chain.grand->CreateChild(tag + "parent");
    chain.parent->SetSize({200, 100});
    chain.parent->SetAnchor({0.25f, 0.75f});
    chain.parent->SetLocalEulerAngles({0, 0, 10});
    chain.child = &chain.parent->CreateChild(tag + "child");
    chain.child->SetSize({40, 20});
    chain.child->SetAnchor({1, 0});
    chain.child->SetAnchoredPosition({7, 9});
    chain.elsewhere = &engine().CreateObject(tag + "elsewhere");
    chain.elsewhere->SetAnchoredPosition({300, -200});
    chain.elsewhere->SetLocalScale({1.5f, 1.5f, 1});
    return chain;
  };
  struct Case {
    const char* what;
    std::function<void(Chain&)> change;
  };
  const std::vector<Case> cases = {
      {"grandparent moved", [](Chain& c) { c.grand->SetAnchoredPosition({30, -20}); }},
      {"grandparent turned", [](Chain& c) { c.grand->SetLocalEulerAngles({0, 0, 30}); }},
      {"grandparent scaled", [](Chain& c) { c.grand->SetLocalScale({2, 0.5f, 1}); }},
      {"grandparent resized", [](Chain& c) { c.grand->SetSize({100, 900}); }},
      {"parent's pivot moved", [](Chain& c) { c.parent->SetPivot({0, 1}); }},
      {"parent re-anchored", [](Chain& c) { c.parent->SetAnchor({1, 1}); }},
      {"parent placed locally", [](Chain& c) { c.parent->SetLocalPosition({5, 6, 0}); }},
      {"child placed on the screen", [](Chain& c) { c.child->SetPosition({100, 100, 0}); }},
      {"child moved to its grandparent", [](Chain& c) { c.child->SetParent(*c.grand); }},
      {"parent moved elsewhere", [](Chain& c) { c.parent->SetParent(*c.elsewhere); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string tag = std::to_string(n++);
    // One chain is read before the change, so that it holds its transforms;
    // its twin is read only after it.
    Chain read = build("read" + tag);
    // `elsewhere` is read as well, so that the parent can be moved under an object whose transform
    // is already known.
    for (HostObject* o : {read.grand, read.parent, read.child, read.elsewhere}) (void)o->worldTransform();
    c.change(read);
    Chain fresh = build("fresh" + tag);
    c.change(fresh);
    const engine::Affine2 got = read.child->worldTransform();
    const engine::Affine2 want = fresh.child->worldTransform();
    // Origin and both axes together are the whole transform, so a stale turn or scale is caught as
    // well as a stale position. The small tolerance allows for float rounding.
    for (auto [g, w] : {std::pair{got.origin, want.origin}, std::pair{got.ax, want.ax}, std::pair{got.ay, want.ay}}) {
      EXPECT_NEAR(g.x, w.x, 1e-3f);
      EXPECT_NEAR(g.y, w.y, 1e-3f);
    }
    // The point comes from the twin, so the containment check of the read chain is tested against
    // a position it did not supply itself.
    const Vec2 centre = want.Apply({0, 0});
    EXPECT_TRUE(read.child->ContainsScreenPoint(centre));
  }
}

TEST_F(TreeChangeTest, HitTestsFollowActivityOrderTargetsAndDestruction) {
  // A screen that builds nothing, needed by the last case to leave the current one.
  engine().RegisterScreen("Empty", [](HostObject&) {});
  struct Scene {
    HostObject* canvas;
    HostObject* low;
    HostObject* high;  // later, so above `low` where they overlap
    HostObject* shelf;  // inactive
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    const char* hit;  // at the overlap, or null for nothing
  };
  const std::vector<Case> cases = {
      {"nothing", [](Scene&) {}, "high"},
      {"the upper one deactivated", [](Scene& s) { s.high->SetActive(false); }, "low"},
      {"the lower one brought to the front", [](Scene& s) { s.low->SetAsLastSibling(); }, "low"},
      {"the upper one stops catching the pointer",
       [](Scene& s) { s.high->GetComponent<engine::Image>()->set_raycastTarget(false); },
       "low"},
      {"the upper one moved under an inactive object", [](Scene& s) { s.high->SetParent(*s.shelf); }, "low"},
      {"a cover added on top",
       [](Scene& s) {
         // Created last and as large as the canvas, so it lies above both elements at the overlap.
         HostObject& cover = s.canvas->CreateChild("cover");
         cover.SetSize({1280, 720});
         cover.AddComponent<engine::Image>();
       },
       "cover"},
      {"the canvas moved away", [](Scene& s) { s.canvas->SetAnchoredPosition({2000, 0}); }, nullptr},
      {"the upper one marked for destruction", [](Scene& s) { HostObject::Destroy(s.high); }, "low"},
      {"the upper one destroyed",
       [this](Scene& s) {
         // Differs from the case before by the frame, which carries the destruction out; there the
         // object is only marked, and the hit test has to pass over it already.
         HostObject::Destroy(s.high);
         Frame();
       },
       "low"},
      {"the screen left",
       [this](Scene&) {
         engine().LoadScreen("Empty");
         Frame();
       },
       nullptr},
  };
  // Measured from the canvas middle, `low` spans -100 to 100 and `high` -50 to 150, so a point 20
  // to the right lies in both.
  const Vec2 overlap{640 + 20, 360};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene{};
    scene.canvas = &engine().CreateObject("canvas");
    scene.canvas->SetSize({1280, 720});
    for (auto [name, x, slot] : {std::tuple{"low", 0.0f, &scene.low}, std::tuple{"high", 50.0f, &scene.high}}) {
      HostObject& element = scene.canvas->CreateChild(name);
      element.SetSize({200, 80});
      element.SetAnchoredPosition({x, 0});
      element.AddComponent<engine::Image>();
      *slot = &element;
    }
    scene.shelf = &scene.canvas->CreateChild("shelf");
    scene.shelf->SetActive(false);
    // More than a check of the setup: this first hit test makes the engine gather its pointer
    // targets, so the one after the change would expose stale ones.
    ASSERT_EQ(engine().eventSystem().HitTest(engine(), overlap), scene.high);

    c.change(scene);
    HostObject* hit = engine().eventSystem().HitTest(engine(), overlap);
    // Compared by name, since the cover is made inside its case and has no slot in Scene;
    // "nothing" stands for null on both sides.
    EXPECT_EQ(hit ? hit->name() : "nothing", c.hit ? c.hit : "nothing");

    // Looked up by name instead of through scene.canvas, because leaving the screen may already
    // have destroyed the canvas and left that pointer dangling.
    if (engine::HostObject* left = engine().FindObject("canvas")) HostObject::Destroy(left);
    Frame();
  }
}

}  // namespace
