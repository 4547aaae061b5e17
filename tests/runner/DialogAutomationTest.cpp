/*
 * Drives the native dialog the way a script does: the test shows a dialog, reads it back from the
 * state dump and answers it with the dialog command. Run hands back the error text of a line, and
 * an empty string means that the command was accepted.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/dialog/NativeDialog.h"
#include "runner/DialogAutomation.h"
#include "runner/Dump.h"
#include "runner/ScriptCommands.h"
#include "support/HeadlessTest.h"

namespace {

class DialogAutomationTest : public testing_support::HeadlessTest {
 protected:
  // The command set belongs to the fixture and knows only the dialog commands.
  DialogAutomationTest() { runner::RegisterDialogCommands(commands_); }

  // Runs one script line; returns what it reported as an error.
  std::string Run(const std::string& line) {
    std::ostringstream out;
    std::ostringstream errors;
    runner::CommandContext context{engine(), backend(), out};
    commands_.Execute(line, context, errors);
    return errors.str();
  }

  engine::HostObject& Owner() { return engine().CreateObject("owner"); }

 private:
  runner::ScriptCommands commands_;
};

TEST_F(DialogAutomationTest, DumpShowsTheDialogAndTheCommandAnswersIt) {
  auto& native = dialog::NativeDialog::Instance();
  EXPECT_TRUE(runner::DumpState(engine())["dialog"].is_null());

  native.SetLabels("yes", "no", "close");
  std::vector<bool> answers;
  ASSERT_TRUE(native.ShowConfirmDialog(Owner(), "T", "M", [&](bool b) { answers.push_back(b); }));
  const nlohmann::json shown = runner::DumpState(engine())["dialog"];
  // The whole object is compared, so a question must not carry the close label of a message.
  EXPECT_EQ(shown, (nlohmann::json{{"title", "T"}, {"message", "M"}, {"buttons", 2}, {"confirm", "yes"}, {"cancel", "no"}}));

  EXPECT_EQ(Run("dialog confirm"), "");
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(runner::DumpState(engine())["dialog"].is_null());

  ASSERT_TRUE(native.ShowMessageDialog(Owner(), "T2", "M2"));
  EXPECT_EQ(runner::DumpState(engine())["dialog"]["close"], "close");
  // The refused answer leaves the dialog up, which is why the next command can still close it.
  EXPECT_EQ(Run("dialog confirm"), "error: dialog: the dialog has one button: use 'dialog close'\n");
  EXPECT_EQ(Run("dialog close"), "");
  EXPECT_FALSE(native.isShowing());
}

TEST_F(DialogAutomationTest, BadUsesAreClearErrors) {
  EXPECT_EQ(Run("dialog cancel"), "error: dialog: no dialog is shown\n");
  // No dialog is up here either, yet the complaint is about the word: the word is checked before
  // the dialog.
  EXPECT_EQ(Run("dialog maybe"), "error: dialog: say confirm, cancel or close, not 'maybe'\n");
  EXPECT_EQ(Run("dialog"), "error: dialog: usage: dialog confirm|cancel|close\n");
}

}  // namespace
