#pragma once

#include <string>
#include <vector>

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
  // Pictures that a screen still to come shows at once (the table's, asked
  // by the menu), by the names images give them: painted ahead while little
  // else happens, once the first frame is up, so that that screen's first
  // frame finds them ready instead of painting them itself.
  virtual void PaintAhead(const std::vector<std::string>& /*pictures*/) {}
  // Whether a request for full screen would fill the screen now: a page in
  // a browser's tab that may, not yet full screen. False once it is, in an
  // app installed to open full screen, and in the desktop's window, whose
  // keyboard has F11 for it and which a player in full screen could leave
  // with no control of the game's own.
  virtual bool fullScreenOffered() { return false; }
  // Asks to fill the screen. A browser allows it only in the moments after
  // the player's touch or click, so it is asked in that tap's frame.
  virtual void RequestFullScreen() {}
  // Where sound sources play; null when there is nothing to play on.
  virtual playback::AudioOutput* audioOutput() { return nullptr; }
};

}  // namespace engine
