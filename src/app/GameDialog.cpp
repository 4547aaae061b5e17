/*
 * Sets the game's labels and pictures on the one shared dialog at every call, before handing it to
 * the caller.
 */
#include "app/GameDialog.h"

#include "app/DialogTexts.h"

namespace app {

dialog::NativeDialog& GameDialog() {
  auto& native = dialog::NativeDialog::Instance();
  native.SetLabels(texts::kConfirm, texts::kCancel, texts::kClose);
  native.SetPictures({.dim = "overlay", .panel = "panel", .confirm = "button_green", .cancel = "button_red"});
  return native;
}

}  // namespace app
