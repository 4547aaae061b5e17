#pragma once

namespace sdl {

// Whether the page could fill the screen and does not: the browser allows
// full screen here (a phone's Safari does not, for a page), nothing is full
// screen yet, and the page is not an app installed to open full screen.
bool PageOffersFullScreen();
// Asks the browser to put the whole page full screen, and once it is, to
// keep the screen sideways (phones only; a refusal changes nothing). The
// browser grants it only in the moments after the player's touch or click.
void RequestPageFullScreen();

}  // namespace sdl
