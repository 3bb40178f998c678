/*
 * Checks the null message window's answers, and that a platform scope puts the earlier message
 * service back when it ends.
 */
#include <gtest/gtest.h>

#include "platform/MessageUi.h"
#include "platform/Platform.h"

using namespace zonemap;

TEST(NullMessageUi, AnswersAsAClosedWindow) {
  TNullMessageUi ui;
  TMessageRequest note{.Text = "x", .Kind = TMsgKind::Information, .Buttons = mbOK};
  EXPECT_EQ(ui.Show(note), TMsgResult::OK);
  // Cancel is the answer here although only Yes and No are offered.
  TMessageRequest question{.Text = "?", .Kind = TMsgKind::Confirmation, .Buttons = mbYes | mbNo};
  EXPECT_EQ(ui.Show(question), TMsgResult::Cancel);
}

TEST(PlatformScope, RestoresThePreviousServices) {
  TMessageUi* before = Platform().Messages;
  {
    TNullMessageUi mine;
    TPlatformScope scope(&mine);
    EXPECT_EQ(Platform().Messages, &mine);
  }
  EXPECT_EQ(Platform().Messages, before);
}
