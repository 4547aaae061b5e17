#pragma once

#include "art/Catalogue.h"

namespace testing_support {

// The game's own pictures, for tests that draw the game's screens; it lives
// as long as the program.
inline const art::Catalogue& GamePictures() {
  static const art::Catalogue pictures;
  return pictures;
}

}  // namespace testing_support
