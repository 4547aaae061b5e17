#pragma once

#include "platform/dialog/NativeDialog.h"

namespace app {

// The native dialog in the game's own labels and pictures, ready to show.
dialog::NativeDialog& GameDialog();

}  // namespace app
