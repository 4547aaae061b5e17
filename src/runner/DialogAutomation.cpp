/*
 * Lets a script answer the native dialog and lets the dump show it. The command turns its one word
 * into a choice and hands it to the dialog service, while DumpDialog only reads that service's
 * content. A refused command throws std::runtime_error, which ScriptCommands::Execute prints as
 * one line before the script goes on.
 */
#include "runner/DialogAutomation.h"

#include <stdexcept>

#include "platform/dialog/NativeDialog.h"
#include "platform/engine/Engine.h"
#include "runner/ScriptCommands.h"

namespace runner {

void RegisterDialogCommands(ScriptCommands& commands) {
  constexpr const char* kUsage = "dialog confirm|cancel|close";
  commands.Register("dialog", kUsage, [](const ScriptCommands::Args& args, CommandContext& c) {
    if (args.size() != 1) throw std::runtime_error(std::string("usage: ") + kUsage);
    dialog::DialogChoice choice;
    if (args[0] == "confirm") {
      choice = dialog::DialogChoice::Confirm;
    } else if (args[0] == "cancel") {
      choice = dialog::DialogChoice::Cancel;
    } else if (args[0] == "close") {
      choice = dialog::DialogChoice::Close;
    } else {
      throw std::runtime_error("say confirm, cancel or close, not '" + args[0] + "'");
    }
    auto& native = c.engine.Service<dialog::NativeDialog>();
    // Asked before Answer, so that a refusal by Answer can be told as the wrong choice for a
    // dialog that is up.
    if (!native.isShowing()) throw std::runtime_error("no dialog is shown");
    if (!native.Answer(choice)) throw std::runtime_error("the dialog has one button: use 'dialog close'");
  });
}

void DumpDialog(engine::Engine& engine, nlohmann::json& dump) {
  const auto* native = engine.FindService<dialog::NativeDialog>();
  // No service and a service without content count the same: the key is there either way, with
  // null.
  if (!native || !native->content()) {
    dump["dialog"] = nullptr;
    return;
  }
  const dialog::DialogContent& d = *native->content();
  nlohmann::json j{{"title", d.title}, {"message", d.message}, {"buttons", d.two_buttons ? 2 : 1}};
  // The label keys are the command's own words, so a script can read here which answers the dialog
  // names.
  if (d.two_buttons) {
    j["confirm"] = d.confirm_label;
    j["cancel"] = d.cancel_label;
  } else {
    j["close"] = d.close_label;
  }
  dump["dialog"] = std::move(j);
}

}  // namespace runner
