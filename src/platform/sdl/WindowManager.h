#pragma once

struct SDL_Window;

namespace sdl {

// Whether someone is there to take `window` to full screen and back: on X11,
// whether a window manager that follows the desktop's common conventions
// runs (it names itself on the root window). Without one a request for full
// screen goes unanswered while SDL takes it as granted, and the game would
// draw at the screen's size into a window that kept its own; the backend
// then fills the screen with the window itself. True elsewhere: the system
// does it.
bool HasWindowManager(SDL_Window* window);

}  // namespace sdl
