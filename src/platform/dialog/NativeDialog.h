#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/BackKey.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace dialog {

// What the person chose. A two-button dialog answers Confirm or Cancel; the
// one button of a message dialog answers Close. Closing a two-button dialog
// any other way (the automation's `dialog close`) counts as Cancel.
enum class DialogChoice { Confirm, Cancel, Close };

// The dialog on the screen, as automation and tests read it.
struct DialogContent {
  std::string title;
  std::string message;
  bool two_buttons = false;
  // The labels of the buttons it shows: confirm and cancel, or close alone.
  std::string confirm_label;
  std::string cancel_label;
  std::string close_label;
};

// The pictures a dialog is drawn with. They are the game's own, so the game
// hands them in; an empty name is a plain panel in the dialog's tint.
struct DialogPictures {
  std::string dim;      // the layer over the whole screen
  std::string panel;
  std::string confirm;  // also the message dialog's one button
  std::string cancel;
};

// The phone's native dialog: a two-button question or a one-button message
// with a title, as a modal above everything on the screen. The modal is made
// of ordinary UI elements under the persistent root (a dim layer that takes
// every tap, a panel with the texts and buttons), so any backend draws it.
//
// One dialog at a time: a request while one is up is dropped, and says so
// by returning false. The back key goes to the dialog before anything else:
// it cancels a question and closes a message. The callback runs on the main thread right after the
// choice, once the modal is gone, and only while its owner is alive; a
// caller that is destroyed with the dialog still up is never called back.
class NativeDialog final : public engine::EngineService {
 public:
  explicit NativeDialog(engine::Engine& engine);
  ~NativeDialog() override;

  // The dialog of the running engine.
  static NativeDialog& Instance();

  // The labels of later dialogs' buttons.
  void SetLabels(std::string confirm, std::string cancel, std::string close);
  // The pictures of this and later dialogs.
  void SetPictures(DialogPictures pictures);
  // Called with the modal (the dim layer) and its panel once they are made,
  // before the first dialog shows (at once when they already are), so that
  // the game can give them components of its own: how they come and go.
  void OnModalMade(std::function<void(engine::HostObject& modal, engine::HostObject& panel)> made);

  // A question with confirm and cancel; `on_choice` gets true for confirm.
  bool ShowConfirmDialog(const engine::Object& owner, std::string title, std::string message,
                         std::function<void(bool)> on_choice);
  // A message with one close button; `on_close` runs when it is closed.
  bool ShowMessageDialog(const engine::Object& owner, std::string title, std::string message,
                         std::function<void()> on_close = {});

  bool isShowing() const { return content_.has_value(); }
  const std::optional<DialogContent>& content() const { return content_; }

  // Answers the dialog that is up, as a tap on its button would. False when
  // there is no dialog or it has no such button (Confirm or Cancel on a
  // message dialog).
  bool Answer(DialogChoice choice);

 private:
  bool Show(const engine::Object& owner, DialogContent content, std::function<void(bool)> on_choice);
  engine::HostObject& Modal();
  void Fill(engine::HostObject& modal, const DialogContent& content);
  void Dress(engine::HostObject& modal) const;

  engine::Engine& engine_;
  std::string confirm_label_;
  std::string cancel_label_;
  std::string close_label_;
  DialogPictures pictures_;
  std::optional<DialogContent> content_;
  std::weak_ptr<const void> owner_;
  std::function<void(bool)> on_choice_;
  engine::WeakRef<engine::HostObject> modal_;
  engine::BackSubscription backKey_;
  std::function<void(engine::HostObject&, engine::HostObject&)> on_made_;
};

}  // namespace dialog
