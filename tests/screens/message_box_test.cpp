// The message call's lengths and what stays in the box, and the quit
// question drawn over a screen's own panel.
#include "screens/message_box.h"

#include <string>
#include <vector>

#include "screens/frame.h"
#include "screens/save_quit_controls.h"
#include "support/flow_screen_fixture.h"

namespace {

using MessageBox = FlowScreen;

// Each flip records both lengths. The first call passes no length, so 23 and 3 are the character
// counts of its two texts; the second passes 22 and no second text, giving 22 and 0.
TEST_F(MessageBox, LengthsAreTheCharacterCountsUnlessGiven) {
    TGameText& text = *g().gameText;
    std::vector<int> lengths;
    hl::OnFlip([&](int) {
        lengths.push_back(text.infoBoxTxtLength);
        lengths.push_back(text.infoBoxTxt2Length);
    });
    showMessage("Horse can't reach there", 10, {.text2 = "two"});
    showMessage("Horse can't reach there", 10, {.length = 22});
    EXPECT_EQ(lengths, (std::vector<int>{23, 3, 22, 0}));
    EXPECT_EQ(text.infoBoxTxt, "") << "emptied afterwards";

    // With flip off nothing is recorded, and keep leaves the text and its counted 13 in the box.
    showMessage("Are you sure?", 0, {.flip = false, .keep = true});
    EXPECT_EQ(lengths.size(), 4u) << "no flip";
    EXPECT_EQ(text.infoBoxTxt, "Are you sure?");
    EXPECT_EQ(text.infoBoxTxtLength, 13);
}

TEST_F(MessageBox, QuitQuestionOverAScreensOwnPanel) {
    int panels = 0;
    int flipsSeen = 0;
    hl::OnFlip([&](int) { ++flipsSeen; });
    // The panel callback compares counts to check that each panel is drawn before its frame's
    // flip; the n at time 100 answers no.
    const QuitQuestionScreen screen =
        quitQuestionOver(Frame{.messageLines = false}, g().tradingChannel, [&] {
            ++panels;
            EXPECT_EQ(flipsSeen, panels - 1) << "the panel goes over the frame before its flip";
        });
    hl::TypeText("n", hl::When::AtTime(100));
    EXPECT_EQ(askToQuit(screen), 0);
    EXPECT_GT(panels, 3);
    EXPECT_EQ(flipsSeen, panels);
}

}  // namespace
