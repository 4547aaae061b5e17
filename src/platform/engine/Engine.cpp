#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/engine/BackKey.h"
#include "platform/engine/DueTime.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(Backend& backend, std::unique_ptr<IntStore> store, EngineOptions options)
    : backend_(backend), store_(std::move(store)), options_(options), random_(options.seed) {
  if (g_current) throw std::logic_error("only one engine may exist at a time");
  g_current = this;
  log_.set_echo(options.echo_log);
  store_->AttachLog([this](std::string_view line) { log_.Write(line); });
  screen_root_ = MakeRoot("Screen");
  persistent_root_ = MakeRoot("Persistent");
}

Engine::~Engine() {
  // Screen objects first, then the persistent ones, each with its OnDisable and
  // OnDestroy; the services go last because components may use them on the
  // way out.
  for (auto* root : {screen_root_.get(), persistent_root_.get()}) {
    while (!root->children_.empty()) {
      std::unique_ptr<HostObject> child = std::move(root->children_.back());
      root->children_.pop_back();
      TreeChanged();
      DestroyNow(*child);
    }
  }
  routines_.clear();
  frame_systems_.clear();
  for (auto it = service_order_.rbegin(); it != service_order_.rend(); ++it) services_.erase(*it);
  // Last, so that objects and services may still unsubscribe on the way out.
  hooks_.Clear();
  screen_root_.reset();
  persistent_root_.reset();
  // The store outlives the log: what it says on its way out goes nowhere.
  store_->AttachLog(nullptr);
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

std::unique_ptr<HostObject> Engine::MakeRoot(const std::string& name) {
  auto root = std::make_unique<HostObject>(*this, name);
  root->anchor_ = {0, 0};
  root->pivot_ = {0, 0};
  // The roots are the screen, whatever its size.
  root->size_ = {};
  root->stretch_x_ = root->stretch_y_ = true;
  return root;
}

void Engine::SetOutputSize(int width, int height) {
  const ScreenFit fit = ScreenFit::For(width, height);
  if (fit == fit_) return;
  const bool reshaped = fit.logical != fit_.logical;
  fit_ = fit;
  if (reshaped) {
    screen_root_->RectChanged();
    persistent_root_->RectChanged();
  }
  MarkChanged();
}

// ---------------------------------------------------------------- frame ---

void Engine::Step(float dt) {
  ++frame_;
  delta_ = dt;
  time_ += dt;

  input_.pointer_events.clear();
  backend_.PollInput(input_);
  events_.Dispatch(*this, input_.pointer_events);
  Service<BackKey>().Poll(input_.back_held);

  RunStartsAndUpdates();
  RunRoutines();
  for (std::size_t i = 0; i < frame_systems_.size(); ++i) frame_systems_[i]->Tick(dt);

  SweepDestroyed();
  SwitchScreen();

  backend_.Render(*this);
}

void Engine::CollectFrameComponents(HostObject& object) {
  if (!object.active_ || object.destroy_pending_) return;
  for (const auto& c : object.components_)
    if (!c->started_ || c->updates_) frame_components_.emplace_back(c.get());
  for (const auto& child : object.children_) CollectFrameComponents(*child);
}

void Engine::RunStartsAndUpdates() {
  if (frame_components_version_ != tree_version_) {
    frame_components_version_ = tree_version_;
    frame_components_.clear();
    if (screen_live_) CollectFrameComponents(*screen_root_);
    CollectFrameComponents(*persistent_root_);
  }

  // Nothing changes the list before the passes end: what they add, activate
  // or move waits for the next frame, and what they deactivate or destroy is
  // skipped by the check.
  auto usable = [](Component* c) {
    return c && c->enabled_ && !c->host_->destroy_pending_ && c->host_->activeInHierarchy();
  };
  bool settled = false;  // a component started, or showed that it does not update
  for (auto& ref : frame_components_) {
    Component* c = ref.get();
    if (usable(c) && !c->started_) {
      c->started_ = true;
      c->Start();
      settled = true;
    }
  }
  for (auto& ref : frame_components_) {
    Component* c = ref.get();
    if (usable(c) && c->started_ && c->updates_) {
      c->Update();
      settled |= !c->updates_;
    }
  }
  if (settled)
    std::erase_if(frame_components_, [](const WeakRef<Component>& ref) {
      const Component* c = ref.get();
      return !c || (c->started_ && !c->updates_);
    });
}

// ------------------------------------------------------------- objects ---

HostObject& Engine::CreateObject(std::string name) { return screen_root_->CreateChild(std::move(name)); }

void Engine::MarkPersistent(HostObject& object) {
  HostObject* top = &object;
  while (top->parent_ && top->parent_->parent_) top = top->parent_;
  if (top->parent_ != screen_root_.get()) return;  // already persistent, or a root
  top->SetParent(*persistent_root_);
}

HostObject* Engine::FindObject(std::string_view name) {
  for (auto* root : {screen_root_.get(), persistent_root_.get()})
    for (const auto& child : root->children_)
      if (HostObject* found = child->Find(name)) return found;
  return nullptr;
}

bool Engine::IsLive(const HostObject& object) const {
  const HostObject* top = &object;
  while (top->parent_) top = top->parent_;
  return top == persistent_root_.get() || (top == screen_root_.get() && screen_live_);
}

void Engine::ActivateTree(HostObject& object) {
  if (!object.activeInHierarchy() || object.destroy_pending_) return;
  WeakRef<HostObject> self(&object);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
      if (!self) return;
    }
    if (!c->enabled_ && object.activeInHierarchy()) {
      c->enabled_ = true;
      c->OnEnable();
      if (!self) return;
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    HostObject& child = *object.children_[i];
    if (child.active_) ActivateTree(child);
  }
}

void Engine::DeactivateTree(HostObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->enabled_) {
      c->enabled_ = false;
      c->OnDisable();
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) DeactivateTree(*object.children_[i]);
}

void Engine::DestroyNow(HostObject& object) {
  object.destroy_pending_ = true;
  DeactivateTree(object);
  // Children go before their parent, as they were made after it.
  for (std::size_t i = object.children_.size(); i-- > 0;) DestroyNow(*object.children_[i]);
  for (std::size_t i = object.components_.size(); i-- > 0;) {
    Component* c = object.components_[i].get();
    if (c->awoken_) c->OnDestroy();
  }
}

bool Engine::SweepIn(HostObject& object) {
  bool any = false;
  for (std::size_t i = 0; i < object.children_.size();) {
    HostObject& child = *object.children_[i];
    if (child.destroy_pending_) {
      DestroyNow(child);
      // OnDestroy may have added or removed siblings; find the child again.
      auto& siblings = object.children_;
      auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &child; });
      if (it != siblings.end()) siblings.erase(it);
      TreeChanged();
      any = true;
    } else {
      any |= SweepIn(child);
      ++i;
    }
  }
  return any;
}

void Engine::SweepDestroyed() {
  while (destroy_pending_) {
    destroy_pending_ = false;
    if (SweepIn(*screen_root_) | SweepIn(*persistent_root_)) MarkChanged();
  }
}

// ------------------------------------------------------------- screens ---

void Engine::RegisterScreen(std::string name, ScreenBuilder builder) { screens_[std::move(name)] = std::move(builder); }

void Engine::LoadScreen(const std::string& name) {
  if (!HasScreen(name)) {
    log_.Write("Screen '" + name + "' is not registered");
    return;
  }
  pending_screen_ = name;
}

void Engine::SwitchScreen() {
  if (!pending_screen_) return;
  const std::string name = *pending_screen_;
  pending_screen_.reset();

  auto& old = screen_root_->children_;
  while (!old.empty()) {
    std::unique_ptr<HostObject> child = std::move(old.back());
    old.pop_back();
    TreeChanged();  // nothing kept about the tree may point into the child once it is gone
    DestroyNow(*child);
  }
  SweepDestroyed();  // objects that the old screen's OnDestroy marked elsewhere

  screen_root_ = MakeRoot("Screen");
  TreeChanged();
  screen_live_ = false;
  screen_name_ = name;
  screens_.at(name)(*screen_root_);
  screen_live_ = true;
  TreeChanged();
  ActivateTree(*screen_root_);
  MarkChanged();
}

// ------------------------------------------------------------ routines ---

RoutineHandle Engine::StartRoutine(HostObject& owner, RoutineStep step) {
  auto state = std::make_shared<RoutineState>();
  state->owner = WeakRef<HostObject>(&owner);
  state->step = std::move(step);
  state->last_frame = frame_;
  routines_.push_back(state);
  std::optional<float> wait = state->step();
  if (wait) {
    state->due = time_ + *wait;
  } else {
    state->finished = true;
  }
  return RoutineHandle(state);
}

RoutineHandle Engine::StartWait(HostObject& owner, float seconds, std::function<void()> action) {
  return StartRoutine(owner, [seconds, action = std::move(action), waited = false]() mutable -> std::optional<float> {
    if (!waited) {
      waited = true;
      return seconds;
    }
    if (action) action();
    return std::nullopt;
  });
}

void Engine::RunRoutines() {
  // The routines of the frame's start: a step may start others, which go to
  // the end of the list and wait for a later frame. Nothing leaves the list
  // before the loop ends, so each state outlives its step.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState* r = routines_[i].get();
    if (r->finished) continue;
    if (!r->owner) {
      r->finished = true;
      continue;
    }
    // A routine steps at most once per frame and never in the frame that
    // started it.
    if (r->last_frame == frame_ || time_ + kDueSlack < r->due) continue;
    r->last_frame = frame_;
    std::optional<float> wait = r->step();
    if (r->finished) continue;  // stopped from inside its own step
    if (wait) {
      r->due = time_ + *wait;
    } else {
      r->finished = true;
    }
  }
  std::erase_if(routines_, [](const auto& r) { return r->finished || !r->owner; });
}

bool Engine::HasPendingRoutines(double* next_due) const {
  bool any = false;
  double earliest = 0;
  for (const auto& r : routines_) {
    if (r->finished || !r->owner) continue;
    if (!any || r->due < earliest) earliest = r->due;
    any = true;
  }
  if (any && next_due) *next_due = earliest;
  return any;
}

namespace {

// The earliest of the systems' times, each asked with `due` (one of
// FrameSystem's NextDue).
std::optional<double> EarliestDue(const std::vector<FrameSystem*>& systems, double now,
                                  std::optional<double> (FrameSystem::*due)(double) const) {
  std::optional<double> earliest;
  for (const FrameSystem* system : systems)
    if (auto at = (system->*due)(now); at && (!earliest || *at < *earliest)) earliest = at;
  return earliest;
}

}  // namespace

std::optional<double> Engine::FrameSystemsDue() const {
  return EarliestDue(frame_systems_, time_, &FrameSystem::NextDue);
}

std::optional<double> Engine::FrameSystemsDueBesidesAmbient() const {
  return EarliestDue(frame_systems_, time_, &FrameSystem::NextDueBesidesAmbient);
}

// --------------------------------------------------------- application ---

void Engine::OpenURL(const std::string& url) {
  opened_urls_.Add(url);
  backend_.OpenURL(url);
}

}  // namespace engine
