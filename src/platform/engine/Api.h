#pragma once

// The engine as the game code calls it: short free functions over the one
// running engine, so that components read like the engine's own scripts.

#include <string>
#include <string_view>

#include "platform/engine/BackKey.h"
#include "platform/engine/Engine.h"

namespace engine {

inline Engine& Current() { return Engine::Current(); }

inline float DeltaTime() { return Current().deltaTime(); }
inline double Time() { return Current().time(); }
inline RuntimePlatform Platform() { return Current().platform(); }
// The back-key convention: the key acts on Android and on a desktop build.
inline bool BackKeyPlatform() {
  return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::DesktopEditor;
}
// `handler` hears the back key while the subscription lives and `layer` is
// the topmost that takes it (see BackKey); it answers whether it acted.
inline BackSubscription OnBackKey(BackLayer layer, std::function<bool()> handler) {
  return BackKey::Instance().Add(layer, std::move(handler));
}
inline void OpenURL(const std::string& url) { Current().OpenURL(url); }
inline bool FullScreenOffered() { return Current().backend().fullScreenOffered(); }
inline void RequestFullScreen() { Current().backend().RequestFullScreen(); }
inline void QuitApp() { Current().Quit(); }
inline int RandomRange(int min, int max_exclusive) { return Current().random().Range(min, max_exclusive); }
inline void LoadScreen(const std::string& name) { Current().LoadScreen(name); }
inline IntStore& Store() { return Current().store(); }
inline HostObject& CreateObject(std::string name) { return Current().CreateObject(std::move(name)); }
inline void DontDestroyOnLoad(HostObject& object) { Current().MarkPersistent(object); }
inline RoutineHandle StartWait(HostObject& owner, float seconds, std::function<void()> action) {
  return Current().StartWait(owner, seconds, std::move(action));
}
inline RoutineHandle StartRoutine(HostObject& owner, RoutineStep step) {
  return Current().StartRoutine(owner, std::move(step));
}

}  // namespace engine
