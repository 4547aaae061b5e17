/*
 * Tests the modal dialog that asks a question or shows a message, from the call that opens it to
 * the callback that gets the answer. An Asker component opens dialogs through the NativeDialog
 * instance and records what comes back. The tests then answer by a tap on a button or by calling
 * Answer, and look at the dialog's content and at its objects, found by name. An open dialog
 * refuses further requests, so each one must be answered before the next is asked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog/DialogLayout.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"

namespace {

using dialog::DialogChoice;
using dialog::NativeDialog;

// A screen component that asks questions and keeps the answers it heard.
class Asker final : public engine::Component {
 public:
  std::vector<bool> answers;
  int closes = 0;

  // Passes itself as the owner along with a callback that captures `this`. The callback is valid
  // only while this component lives, so the dialog must drop it once the owner is gone. Returns
  // false when the dialog was refused, and then no answer will come.
  bool Ask(const std::string& title) {
    return NativeDialog::Instance().ShowConfirmDialog(*this, title, "message", [this](bool yes) {
      answers.push_back(yes);
    });
  }
  bool Tell(const std::string& title) {
    return NativeDialog::Instance().ShowMessageDialog(*this, title, "message", [this] { ++closes; });
  }
};

class DialogTest : public testing_support::HeadlessTest {
 protected:
  NativeDialog& dialog() { return NativeDialog::Instance(); }
  Asker& MakeAsker() { return engine().CreateObject("asker").AddComponent<Asker>(); }
  // Doesn't check for a missing component, so the named object must carry a Text.
  std::string TextOf(const std::string& name) { return Find(name).GetComponent<engine::Text>()->text(); }
};

// The dialog draws with the pictures it is handed, before and after its
// modal is first made; without any it shows plain panels.
TEST_F(DialogTest, PicturesHandedInDressTheModal) {
  Asker& asker = MakeAsker();
  auto sprite = [&](const char* name) { return Find(name).GetComponent<engine::Image>()->sprite().name; };
  ASSERT_TRUE(asker.Tell("plain"));
  Frame();
  // Only the parts a message uses are looked at. An empty sprite name means that no picture is
  // set.
  for (const char* name : {dialog::layout::kRoot, dialog::layout::kPanel, dialog::layout::kClose})
    EXPECT_EQ(sprite(name), "") << name;
  ASSERT_TRUE(dialog().Answer(DialogChoice::Close));

  // Set after the modal has been made and used once, so the pictures must reach objects that
  // already exist.
  dialog().SetPictures({.dim = "dim", .panel = "card", .confirm = "yes", .cancel = "no"});
  ASSERT_TRUE(asker.Ask("dressed"));
  Frame();
  EXPECT_EQ(sprite(dialog::layout::kRoot), "dim");
  EXPECT_EQ(sprite(dialog::layout::kPanel), "card");
  EXPECT_EQ(sprite(dialog::layout::kConfirm), "yes");
  EXPECT_EQ(sprite(dialog::layout::kCancel), "no");
  // The close button wears the picture given for confirm.
  EXPECT_EQ(sprite(dialog::layout::kClose), "yes");
}

TEST_F(DialogTest, TwoButtonDialogShowsItsTextsAndReportsTheChoice) {
  Asker& asker = MakeAsker();
  dialog().SetLabels("យល់ព្រម", "មិនយល់ព្រម", "បិទ");

  struct Case {
    const char* button;
    bool expected;
  };
  for (const Case& c : {Case{dialog::layout::kConfirm, true}, Case{dialog::layout::kCancel, false}}) {
    SCOPED_TRACE(c.button);
    // Leaves only this round's answer to compare, so a callback that ran twice would be noticed.
    asker.answers.clear();
    ASSERT_TRUE(asker.Ask("ព័ត៏មាន !"));
    Frame();
    ASSERT_TRUE(dialog().isShowing());
    EXPECT_EQ(dialog().content()->title, "ព័ត៏មាន !");
    EXPECT_EQ(TextOf(dialog::layout::kTitle), "ព័ត៏មាន !");
    EXPECT_EQ(TextOf(dialog::layout::kMessage), "message");
    EXPECT_EQ(TextOf("DialogConfirmLabel"), "យល់ព្រម");
    EXPECT_EQ(TextOf("DialogCancelLabel"), "មិនយល់ព្រម");
    EXPECT_FALSE(Find(dialog::layout::kClose).activeSelf());

    Tap(c.button);
    EXPECT_EQ(asker.answers, (std::vector<bool>{c.expected}));
    EXPECT_FALSE(dialog().isShowing());
    EXPECT_FALSE(Find(dialog::layout::kRoot).activeSelf());
  }

  // Closing a question without choosing is a cancel.
  ASSERT_TRUE(asker.Ask("again"));
  EXPECT_TRUE(dialog().Answer(DialogChoice::Close));
  // The first false is left from the cancel round of the loop, as the answers weren't cleared
  // after it; the second comes from Close.
  EXPECT_EQ(asker.answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(dialog().Answer(DialogChoice::Confirm)) << "nothing is up";
}

TEST_F(DialogTest, MessageDialogHasOneCloseButton) {
  Asker& asker = MakeAsker();
  dialog().SetLabels("yes", "no", "close");
  ASSERT_TRUE(asker.Tell("info"));
  Frame();
  EXPECT_FALSE(dialog().content()->two_buttons);
  EXPECT_EQ(dialog().content()->close_label, "close");
  EXPECT_EQ(TextOf("DialogCloseLabel"), "close");
  EXPECT_FALSE(Find(dialog::layout::kConfirm).activeSelf());
  EXPECT_FALSE(Find(dialog::layout::kCancel).activeSelf());

  // A refused answer returns false and leaves the dialog up, so the tap on the close button below
  // still has something to close.
  EXPECT_FALSE(dialog().Answer(DialogChoice::Confirm)) << "a message has no confirm button";
  EXPECT_TRUE(dialog().isShowing());
  Tap(dialog::layout::kClose);
  EXPECT_EQ(asker.closes, 1);
  EXPECT_FALSE(dialog().isShowing());
}

TEST_F(DialogTest, OneDialogAtATimeAndTheCallbackMayAskTheNextQuestion) {
  Asker& asker = MakeAsker();
  ASSERT_TRUE(asker.Ask("first"));
  EXPECT_FALSE(asker.Ask("second")) << "a dialog is already up";
  EXPECT_FALSE(asker.Tell("third"));
  // The refused requests must leave the first question's content as it was.
  EXPECT_EQ(dialog().content()->title, "first");

  bool chained = false;
  dialog().Answer(DialogChoice::Confirm);
  // The callback opens a dialog while its own answer is being handled. That works only if the
  // dialog counts as closed before the callback runs; otherwise the new request would be refused
  // and `chained` would stay false.
  ASSERT_TRUE(dialog().ShowConfirmDialog(asker, "next", "m", [&](bool) {
    chained = dialog().ShowMessageDialog(asker, "after", "m");
  }));
  dialog().Answer(DialogChoice::Cancel);
  EXPECT_TRUE(chained);
  EXPECT_EQ(dialog().content()->title, "after");
}

TEST_F(DialogTest, ModalTakesEveryTapWhileItIsUp) {
  int taps = 0;
  engine::HostObject& below = engine().CreateObject("below");
  below.AddComponent<engine::Image>();
  below.AddComponent<engine::Button>().onClick.Add([&] { ++taps; });
  Asker& asker = MakeAsker();

  ASSERT_TRUE(asker.Ask("q"));
  // This first round makes the modal, so that `later` is created after it and would lie on top if
  // creation order alone decided.
  dialog().Answer(DialogChoice::Cancel);
  // A persistent object made after the modal must not lie above the next one.
  engine::HostObject& later = engine().CreateObject("later");
  // Away from the panel, a tap is stopped only if the modal covers the rest of the screen too.
  later.SetAnchoredPosition({-590, -310});  // a corner, outside the dialog's panel
  later.AddComponent<engine::Image>();
  later.AddComponent<engine::Button>().onClick.Add([&] { ++taps; });
  engine::DontDestroyOnLoad(later);

  ASSERT_TRUE(asker.Ask("q"));
  Frame();
  // Queued taps take effect in the next Frame, so both buttons are tried before the count is read.
  backend().QueueTap(engine::ScreenCenter(below));
  backend().QueueTap(engine::ScreenCenter(later));
  Frame();
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(dialog().isShowing());

  dialog().Answer(DialogChoice::Cancel);
  // The same tap now counts once, which proves that it does hit the button and that the modal was
  // what stopped it before.
  backend().QueueTap(engine::ScreenCenter(below));
  Frame();
  EXPECT_EQ(taps, 1);
}

// The asker's screen goes away while its question is up: the answer must not
// reach it (under AddressSanitizer a call would touch freed memory).
TEST_F(DialogTest, CallbackIsDroppedWhenTheCallerIsGone) {
  engine().RegisterScreen("Other", [](engine::HostObject&) {});
  Asker& asker = MakeAsker();
  ASSERT_TRUE(asker.Ask("q"));
  engine::LoadScreen("Other");
  Frame();
  // Makes sure the asker has really been destroyed, or the rest would prove nothing. The reference
  // `asker` is dangling from here on and must not be used.
  ASSERT_EQ(engine().FindObject("asker"), nullptr);

  ASSERT_TRUE(dialog().isShowing()) << "the dialog belongs to the phone, not to the screen";
  // The answers went with the asker and can't be checked. What is tested is that the tap closes
  // the dialog without calling into the destroyed component.
  Tap(dialog::layout::kConfirm);
  EXPECT_FALSE(dialog().isShowing());
}

}  // namespace
