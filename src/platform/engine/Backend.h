#pragma once

#include <string>

namespace playback {
class AudioOutput;
}

namespace engine {

class Engine;
struct Input;

// What a backend gives the engine: input at the start of a frame, a picture
// at its end, sound, and the few services of the operating system.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void PollInput(Input& input) = 0;
  virtual void Render(Engine& /*engine*/) {}
  virtual void OpenURL(const std::string& /*url*/) {}
  // Where sound sources play; null when there is nothing to play on.
  virtual playback::AudioOutput* audioOutput() { return nullptr; }
};

}  // namespace engine
