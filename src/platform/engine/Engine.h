#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/HookLists.h"
#include "platform/engine/HostObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogicalScreen.h"
#include "platform/engine/Random.h"
#include "platform/engine/RecentList.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Store.h"

namespace engine {

// The running platform, as far as the game asks about it. Desktop builds
// report DesktopEditor, a platform on which the back key (Escape) is handled.
enum class RuntimePlatform { Android, IPhonePlayer, DesktopEditor };

// Builds a screen's objects under its root.
using ScreenBuilder = std::function<void(HostObject& screen_root)>;

// A part of the engine that lives as long as the engine and advances once per
// frame in the tween phase (the tween libraries, the ad networks).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Tick(float dt) = 0;
  // The game time at which this system next needs a frame, so that a backend
  // may sleep until then: `now` (or earlier) while it moves something every
  // frame, a later time while it only waits for something to fall due,
  // nothing while Tick would change nothing until something else happens. A
  // system that cannot tell needs every frame.
  virtual std::optional<double> NextDue(double now) const { return now; }
  // As NextDue, leaving out endless decoration (see AmbientScope): nothing
  // while that is all the system moves.
  virtual std::optional<double> NextDueBesidesAmbient(double now) const { return NextDue(now); }
};

// A service created on first use and kept for the engine's life; it need not
// tick.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

struct EngineOptions {
  std::optional<std::uint64_t> seed;
  RuntimePlatform platform = RuntimePlatform::DesktopEditor;
  bool echo_log = true;
};

// The engine: the object tree of the current screen and of the persistent
// objects, the frame loop, timed routines, input, clock, log, random source,
// key-value store, resources and services.
//
// Frame order, fixed: input (taps run button handlers, a back press goes to
// the layer in front, see BackKey), Start of new components, Update, due
// routines and waits, frame systems (tweens), screen switch and the sweep of
// destroyed objects, render.
//
// One engine exists at a time; Current() reaches it. Destroying the engine
// destroys every object, so a test can start each case from nothing.
class Engine {
 public:
  Engine(Backend& backend, std::unique_ptr<IntStore> store, EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // --- frame ---------------------------------------------------------------
  void Step(float dt);
  double time() const { return time_; }
  float deltaTime() const { return delta_; }
  std::uint64_t frameCount() const { return frame_; }

  // --- objects -------------------------------------------------------------
  // A new object at the top of the current screen.
  HostObject& CreateObject(std::string name);
  // Moves the object's top-level ancestor to the persistent root, where it
  // survives screen loads.
  void MarkPersistent(HostObject& object);
  HostObject& screenRoot() { return *screen_root_; }
  HostObject& persistentRoot() { return *persistent_root_; }
  // The first object with the name in the screen, then among the persistent
  // objects; null when there is none.
  HostObject* FindObject(std::string_view name);
  // The one place where the output's size comes in: the backend tells the
  // engine how many device pixels it draws on (a window, a page at its
  // pixel ratio, a screenshot), and the logical screen takes that output's
  // shape (ScreenFit); everything anchored to the screen moves with it.
  void SetOutputSize(int width, int height);
  const ScreenFit& screenFit() const { return fit_; }
  Vec2 screenSize() const { return fit_.logical; }

  // --- screens -------------------------------------------------------------
  void RegisterScreen(std::string name, ScreenBuilder builder);
  bool HasScreen(const std::string& name) const { return screens_.count(name) != 0; }
  // Queued; applied at the switch point of the current frame. An unknown name
  // is logged and ignored.
  void LoadScreen(const std::string& name);
  const std::string& screenName() const { return screen_name_; }

  // --- routines and waits --------------------------------------------------
  // Runs the first step now; later steps after the waits they return. The
  // routine dies with `owner`.
  RoutineHandle StartRoutine(HostObject& owner, RoutineStep step);
  // Runs `action` once, `seconds` from now, never inside this call: a wait of
  // 0 runs on a later frame.
  RoutineHandle StartWait(HostObject& owner, float seconds, std::function<void()> action);
  // True when a routine could run in the next frame (for a backend that
  // sleeps while nothing moves); `next_due` gets the earliest due time.
  bool HasPendingRoutines(double* next_due = nullptr) const;
  // The earliest time a frame system needs a frame (see FrameSystem::NextDue).
  std::optional<double> FrameSystemsDue() const;
  // The same, leaving out endless decoration (FrameSystem::NextDueBesidesAmbient).
  std::optional<double> FrameSystemsDueBesidesAmbient() const;

  // --- input ---------------------------------------------------------------
  const Input& input() const { return input_; }
  bool backHeld() const { return input_.back_held; }
  EventSystem& eventSystem() { return events_; }

  // --- application ---------------------------------------------------------
  RuntimePlatform platform() const { return options_.platform; }
  void OpenURL(const std::string& url);
  // The pages opened most recently, oldest first.
  static constexpr std::size_t kKeptUrls = 64;
  const RecentList<std::string>& openedUrls() const { return opened_urls_; }
  void Quit() { quit_requested_ = true; }
  bool quitRequested() const { return quit_requested_; }

  Log& log() { return log_; }
  Random& random() { return random_; }
  IntStore& store() { return *store_; }
  Resources& resources() { return resources_; }
  Backend& backend() { return backend_; }
  // The lists behind the class-wide hooks (see Hook).
  HookLists& hooks() { return hooks_; }

  // --- services ------------------------------------------------------------
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    if constexpr (std::is_base_of_v<FrameSystem, T>) frame_systems_.push_back(&ref);
    service_order_.push_back(std::type_index(typeid(T)));
    services_.emplace(std::type_index(typeid(T)), ServicePtr(owned.release(), [](void* p) { delete static_cast<T*>(p); }));
    return ref;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- change tracking -----------------------------------------------------
  // Counts changes to anything drawn; a backend redraws when it moved.
  void MarkChanged() {
    ++change_count_;
    if (ambient_depth_ > 0) ++ambient_change_count_;
  }
  std::uint64_t changeCount() const { return change_count_; }
  // The changes made inside an AmbientScope: endless decoration (a turning
  // wheel, a pulse or a shake without end), which no one waits to see land.
  // A backend whose frames cost much (a browser's) may show it at a slower
  // pace than what the game or the player set moving.
  std::uint64_t ambientChangeCount() const { return ambient_change_count_; }
  class AmbientScope {
   public:
    explicit AmbientScope(Engine& engine) : engine_(engine) { ++engine_.ambient_depth_; }
    ~AmbientScope() { --engine_.ambient_depth_; }
    AmbientScope(const AmbientScope&) = delete;
    AmbientScope& operator=(const AmbientScope&) = delete;

   private:
    Engine& engine_;
  };
  // Counts changes of the tree's shape: activity, parents, the order of
  // siblings, components, destruction. What is kept about the tree between
  // frames is made again when it moved.
  std::uint64_t treeVersion() const { return tree_version_; }

 private:
  friend class HostObject;
  using ServicePtr = std::unique_ptr<void, void (*)(void*)>;

  std::unique_ptr<HostObject> MakeRoot(const std::string& name);
  bool IsLive(const HostObject& object) const;
  void ActivateTree(HostObject& object);
  void DeactivateTree(HostObject& object);
  void TreeChanged() { ++tree_version_; }
  void CollectFrameComponents(HostObject& object);
  void RunStartsAndUpdates();
  void RunRoutines();
  void SwitchScreen();
  void SweepDestroyed();
  void DestroyNow(HostObject& object);
  bool SweepIn(HostObject& object);

  Backend& backend_;
  std::unique_ptr<IntStore> store_;
  EngineOptions options_;
  ScreenFit fit_ = ScreenFit::For(int(kLogicalScreenSize.x), int(kLogicalScreenSize.y));
  Log log_;
  Random random_;
  Resources resources_;
  Input input_;
  EventSystem events_;
  HookLists hooks_;

  std::unique_ptr<HostObject> screen_root_;
  std::unique_ptr<HostObject> persistent_root_;
  bool screen_live_ = true;  // false only while a screen is being built
  std::map<std::string, ScreenBuilder> screens_;
  std::string screen_name_;
  std::optional<std::string> pending_screen_;
  bool destroy_pending_ = false;

  std::vector<std::shared_ptr<RoutineState>> routines_;

  // The active components that are still to start or that update, in tree
  // order: kept between frames and made again after a change of the tree.
  std::vector<WeakRef<Component>> frame_components_;
  std::uint64_t frame_components_version_ = 0;
  std::uint64_t tree_version_ = 1;

  std::map<std::type_index, ServicePtr> services_;
  std::vector<std::type_index> service_order_;
  std::vector<FrameSystem*> frame_systems_;

  RecentList<std::string> opened_urls_{kKeptUrls};
  bool quit_requested_ = false;
  double time_ = 0;
  float delta_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t change_count_ = 0;
  std::uint64_t ambient_change_count_ = 0;
  int ambient_depth_ = 0;
};

}  // namespace engine
