/*
 * Polls the store on enabling and at each update, without change events.
 */
#include "app/SaveWarning.h"

#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"

namespace app {

void SaveWarning::Refresh() {
  if (mark) mark->SetActive(!engine::Store().saving());
}

}  // namespace app
