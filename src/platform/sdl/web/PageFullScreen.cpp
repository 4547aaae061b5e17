#include "platform/sdl/web/PageFullScreen.h"

#include <emscripten.h>

namespace sdl {
namespace {

// Asked at every frame: the query of the display mode is made once.
EM_JS(int, PageOffers, (), {
  var page = Module.fivecardFullScreen || (Module.fivecardFullScreen = {});
  page.installed = page.installed || matchMedia('(display-mode: fullscreen)');
  return document.fullscreenEnabled && !document.fullscreenElement && !page.installed.matches ? 1 : 0;
});

// The whole page rather than the canvas: the page's own layout keeps the
// canvas filling it, and SDL hears of the new size as of any other.
// SDL_SetWindowFullscreen would not do: emscripten puts its request off to
// the next input event's handler, which after a tap is the start of a
// second touch, and a touch's start is not a gesture that allows it.
EM_JS(void, RequestPage, (), {
  if (!document.fullscreenEnabled || document.fullscreenElement) return;
  document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(function () {
    var orientation = screen.orientation;
    if (orientation && orientation.lock) orientation.lock('landscape').catch(function () {});
  }, function (error) {
    console.warn('fivecard: no full screen: ' + error.message);
  });
});

}  // namespace

bool PageOffersFullScreen() { return PageOffers() != 0; }

void RequestPageFullScreen() { RequestPage(); }

}  // namespace sdl
