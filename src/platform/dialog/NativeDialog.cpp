/*
 * Puts up one modal at a time and turns a tap, the back key or a direct call into an answer. Both
 * public show methods build a DialogContent and go through Show, which fills and activates the
 * modal; all answers go through Answer, which takes it down and then calls back. The modal is
 * built on first use and afterwards only hidden and refilled. content_ doubles as the sign that a
 * dialog is up.
 */
#include "platform/dialog/NativeDialog.h"

#include "platform/dialog/DialogLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dialog {
namespace {

engine::HostObject& MakeText(engine::HostObject& parent, std::string name, engine::Vec2 size, float font,
                             engine::Color color = layout::kTextColor) {
  engine::HostObject& o = parent.CreateChild(std::move(name));
  o.SetSize(size);
  o.AddComponent<engine::Text>("", font, color);
  return o;
}

engine::HostObject& MakeButton(engine::HostObject& parent, const std::string& name, std::function<void()> on_tap) {
  engine::HostObject& button = parent.CreateChild(name);
  button.SetSize(layout::kButtonSize);
  button.AddComponent<engine::Image>(engine::Sprite{}, layout::kButtonColor);
  button.AddComponent<engine::Button>().onClick.Add(std::move(on_tap));
  engine::HostObject& label =
      MakeText(button, name + layout::kLabelSuffix, layout::kButtonSize, layout::kButtonFont, layout::kButtonTextColor);
  label.GetComponent<engine::Text>()->set_bold(true);
  return button;
}

void SetPicture(engine::HostObject& modal, const std::string& name, const std::string& picture) {
  // The dim layer is the modal itself and not a child of it, so its own name is compared before
  // searching below.
  engine::HostObject* o = modal.name() == name ? &modal : modal.Find(name);
  if (o)
    if (auto* image = o->GetComponent<engine::Image>()) image->set_sprite(engine::Sprite{picture});
}

void SetText(engine::HostObject& modal, const std::string& name, const std::string& text) {
  if (engine::HostObject* o = modal.Find(name))
    if (auto* t = o->GetComponent<engine::Text>()) t->set_text(text);
}

}  // namespace

NativeDialog::NativeDialog(engine::Engine& engine)
    : engine_(engine),
      confirm_label_(layout::kDefaultConfirm),
      cancel_label_(layout::kDefaultCancel),
      close_label_(layout::kDefaultClose) {}

NativeDialog::~NativeDialog() = default;

NativeDialog& NativeDialog::Instance() { return engine::Engine::Current().Service<NativeDialog>(); }

void NativeDialog::SetLabels(std::string confirm, std::string cancel, std::string close) {
  confirm_label_ = std::move(confirm);
  cancel_label_ = std::move(cancel);
  close_label_ = std::move(close);
}

void NativeDialog::SetPictures(DialogPictures pictures) {
  pictures_ = std::move(pictures);
  // Before the modal exists the pictures are only stored; Modal applies them when it builds one.
  if (engine::HostObject* modal = modal_.get()) Dress(*modal);
}

void NativeDialog::Dress(engine::HostObject& modal) const {
  SetPicture(modal, layout::kRoot, pictures_.dim);
  SetPicture(modal, layout::kPanel, pictures_.panel);
  SetPicture(modal, layout::kConfirm, pictures_.confirm);
  SetPicture(modal, layout::kCancel, pictures_.cancel);
  SetPicture(modal, layout::kClose, pictures_.confirm);
}

void NativeDialog::OnModalMade(std::function<void(engine::HostObject& modal, engine::HostObject& panel)> made) {
  on_made_ = std::move(made);
  if (engine::HostObject* modal = modal_.get())
    if (engine::HostObject* panel = modal->Find(layout::kPanel); panel && on_made_) on_made_(*modal, *panel);
}

bool NativeDialog::ShowConfirmDialog(const engine::Object& owner, std::string title, std::string message,
                                     std::function<void(bool)> on_choice) {
  DialogContent content{std::move(title), std::move(message), true, confirm_label_, cancel_label_, ""};
  return Show(owner, std::move(content), std::move(on_choice));
}

bool NativeDialog::ShowMessageDialog(const engine::Object& owner, std::string title, std::string message,
                                     std::function<void()> on_close) {
  DialogContent content{std::move(title), std::move(message), false, "", "", close_label_};
  std::function<void(bool)> on_choice;
  // Wrapped only when there is something to call. Wrapping an empty function would give Answer a
  // callback that looks set and throws when run.
  if (on_close) on_choice = [on_close = std::move(on_close)](bool) { on_close(); };
  return Show(owner, std::move(content), std::move(on_choice));
}

bool NativeDialog::Show(const engine::Object& owner, DialogContent content, std::function<void(bool)> on_choice) {
  // Checked before anything is stored, so a dropped request leaves the current dialog's owner and
  // callback untouched.
  if (content_) return false;
  // Only a weak hold on the owner is kept: the dialog does not prolong its life, and Answer can
  // tell whether it is gone.
  owner_ = owner.lifeToken();
  on_choice_ = std::move(on_choice);
  engine::HostObject& modal = Modal();
  // Must come before the move on the next line, which empties the texts.
  Fill(modal, content);
  content_ = std::move(content);
  // Siblings added since the last dialog would otherwise be drawn over the reused modal.
  modal.SetAsLastSibling();
  modal.SetActive(true);
  // Added once content_ is set, because the handler reads it without a check.
  backKey_ = engine_.Service<engine::BackKey>().Add(engine::BackLayer::Dialog, [this] {
    return Answer(content_->two_buttons ? DialogChoice::Cancel : DialogChoice::Close);
  });
  return true;
}

bool NativeDialog::Answer(DialogChoice choice) {
  if (!content_) return false;
  const bool two = content_->two_buttons;
  // A message dialog turns down Confirm and Cancel and stays up. On a question, Close becomes
  // Cancel, so the callback gets false.
  if (!two && choice != DialogChoice::Close) return false;
  if (two && choice == DialogChoice::Close) choice = DialogChoice::Cancel;

  // Close first, so that the callback finds no dialog up and may show the
  // next one.
  std::function<void(bool)> on_choice = std::move(on_choice_);
  const std::weak_ptr<const void> owner = std::move(owner_);
  // A moved-from function has no guaranteed state, so it is emptied explicitly.
  on_choice_ = nullptr;
  owner_.reset();
  content_.reset();
  backKey_.Reset();
  if (engine::HostObject* modal = modal_.get()) modal->SetActive(false);

  // Works on the local copies, since the callback may show another dialog and refill the members.
  // With the owner gone the dialog still closes and the answer still counts as taken.
  if (on_choice && !owner.expired()) on_choice(choice == DialogChoice::Confirm);
  return true;
}

engine::HostObject& NativeDialog::Modal() {
  if (engine::HostObject* existing = modal_.get()) return *existing;

  engine::HostObject& root = engine_.persistentRoot().CreateChild(layout::kRoot);
  // Kept inactive while it is put together; Show activates it once the texts are in.
  root.SetActive(false);
  root.SetStretch(true, true);  // the whole screen, whatever its shape
  root.SetSize({});
  root.AddComponent<engine::Image>(engine::Sprite{}, layout::kDim);

  engine::HostObject& panel = root.CreateChild(layout::kPanel);
  panel.SetSize(layout::kPanelSize);
  panel.AddComponent<engine::Image>(engine::Sprite{}, layout::kPanelColor);

  engine::HostObject& title = MakeText(panel, layout::kTitle, layout::kTitleSize, layout::kTitleFont);
  // Anchor and pivot both sit at the top centre, so the offset of -24 leaves 24 pixels between the
  // panel's top edge and the title's.
  title.SetAnchor({0.5f, 1});
  title.SetPivot({0.5f, 1});
  title.SetAnchoredPosition({0, -layout::kTitleTop});
  title.GetComponent<engine::Text>()->set_bold(true);

  MakeText(panel, layout::kMessage, layout::kMessageSize, layout::kMessageFont).SetAnchoredPosition(layout::kMessageAt);

  // The buttons reach the service, which outlives every object of the engine.
  MakeButton(panel, layout::kConfirm, [this] { Answer(DialogChoice::Confirm); })
      .SetAnchoredPosition({-layout::kButtonSpread, layout::kButtonY});
  // Confirm and cancel stand 300 apart and are 260 wide, which leaves a gap of 40.
  MakeButton(panel, layout::kCancel, [this] { Answer(DialogChoice::Cancel); })
      .SetAnchoredPosition({layout::kButtonSpread, layout::kButtonY});
  // Centred at the same height, this button overlaps the other two, so Fill must show either the
  // pair or this one.
  MakeButton(panel, layout::kClose, [this] { Answer(DialogChoice::Close); })
      .SetAnchoredPosition({0, layout::kButtonY});

  // Stored before on_made_ runs, so a call to SetPictures from there finds the modal.
  modal_ = &root;
  Dress(root);
  if (on_made_) on_made_(root, panel);
  return root;
}

void NativeDialog::Fill(engine::HostObject& modal, const DialogContent& content) {
  SetText(modal, layout::kTitle, content.title);
  SetText(modal, layout::kMessage, content.message);
  // A std::string, because two C strings cannot be joined with +. The confirm label's name comes
  // out as "DialogConfirmLabel", matching what MakeButton gave it.
  const std::string suffix = layout::kLabelSuffix;
  SetText(modal, layout::kConfirm + suffix, content.confirm_label);
  SetText(modal, layout::kCancel + suffix, content.cancel_label);
  SetText(modal, layout::kClose + suffix, content.close_label);
  // Set both ways on each show, as the reused modal may still have the other kind's buttons
  // active.
  for (const char* name : {layout::kConfirm, layout::kCancel})
    if (engine::HostObject* b = modal.Find(name)) b->SetActive(content.two_buttons);
  if (engine::HostObject* b = modal.Find(layout::kClose)) b->SetActive(!content.two_buttons);
}

}  // namespace dialog
