/*
 * Decides by asking the X server for one property of the root window, through Xlib functions
 * looked up once at run time. Whatever prevents the question from being put, such as another video
 * system or a missing function, answers true; false comes only from the X11 queries themselves.
 */
#include "platform/sdl/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib, from the library SDL has already loaded for its own use: nothing to
// link, and no cost where the window is not on X11.
struct Xlib {
  decltype(&XInternAtom) InternAtom = nullptr;
  decltype(&XGetWindowProperty) GetWindowProperty = nullptr;
  decltype(&XFree) Free = nullptr;

  static const Xlib* Get() {
    // A failed lookup is kept too, as null, and not tried again.
    static const Xlib* loaded = [] () -> const Xlib* {
      void* library = SDL_LoadObject("libX11.so.6");
      if (!library) return nullptr;
      static Xlib x;
      x.InternAtom = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(library, "XInternAtom"));
      x.GetWindowProperty =
          reinterpret_cast<decltype(&XGetWindowProperty)>(SDL_LoadFunction(library, "XGetWindowProperty"));
      x.Free = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(library, "XFree"));
      return x.InternAtom && x.GetWindowProperty && x.Free ? &x : nullptr;
    }();
    return loaded;
  }
};

}  // namespace
#endif

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL reads this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  const Xlib* x = Xlib::Get();
  if (!x) return true;
  Display* display = info.info.x11.display;
  // True means only if it exists: None shows that no client ever named this atom.
  const Atom check = x->InternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* value = nullptr;
  // A property of another type still returns Success, but with count 0.
  const int status = x->GetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &value);
  const bool found = status == Success && value && count == 1;
  // Xlib allocated the value, so it is freed even when the count rules it out.
  if (value) x->Free(value);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace sdl
