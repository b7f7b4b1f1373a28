// The allies' screen: a third party bordering the target joins a side, or
// neither.
#include "phases/ally_choice.h"

#include <cstdlib>
#include <string>

#include "support/conquest_board.h"

namespace {

namespace hl = plat::headless;
using Steps = ScreenSteps;

class AllyChoice : public ConquestBoard {
protected:
    void SetUp() override {
        ConquestBoard::SetUp();
        alliesBoard();
        // Ally 1 (B) is worth 4 with its weapon, ally 2 (C) 2 with its horse.
        putWeapon("B");
        putHorse("C");
        planOn("T");
    }
};

TEST_F(AllyChoice, TheAlliesAreTheFirstTwoOtherOwnersTheScanMeets) {
    const Tfight& f = *g().fight;
    EXPECT_EQ(2, f.allies1Player);
    EXPECT_EQ(3, f.allies2Player);
    EXPECT_EQ(4, allyStrength(f, 1));
    EXPECT_EQ(2, allyStrength(f, 2));
    EXPECT_EQ(1, f.overallAttackingScore);
    EXPECT_EQ(2, f.overallDefendingScore);
}

// Each ally, each choice; clicks beside the boxes, on the title and on the
// map come first and change nothing.
TEST_F(AllyChoice, TheChoiceAddsTheAllysStrengthToTheSideItJoins) {
    struct Case {
        int ally;
        AllyChoiceButton choice;
        const char* side;
        int attack;
        int defence;
    };
    const Case cases[] = {
        {1, kAllyAttackerButton, kAllyAttacker, 1 + 4, 2}, {1, kAllyNeutralButton, kAllyNeutral, 1, 2},
        {1, kAllyDefenderButton, kAllyDefender, 1, 2 + 4}, {2, kAllyAttackerButton, kAllyAttacker, 1 + 2, 2},
        {2, kAllyNeutralButton, kAllyNeutral, 1, 2},       {2, kAllyDefenderButton, kAllyDefender, 1, 2 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ally " + std::to_string(c.ally) + " " + c.side);
        TearDown();
        SetUp();
        const Buttons buttons = allyChoiceButtons();
        const Box& first = buttons[kAllyAttackerButton].box;
        const Box& second = buttons[kAllyNeutralButton].box;
        Steps steps;
        for (const TPoint& beside : {TPoint{first.right + 1, first.top + 5}, TPoint{(first.right + second.left) / 2, 530},
                                     TPoint{300, 490}, TPoint{first.left + 5, first.bottom + 1}, on("T")})
            steps.on(Steps::text(kAllyNeutral), Steps::clickAt(beside));
        steps.on(Steps::text(kAllyNeutral), Steps::clickIn(buttons[c.choice].box));
        steps.install();
        EXPECT_EQ(0, chooseAllySide(c.ally));
        EXPECT_TRUE(steps.done());
        const Tfight& f = *g().fight;
        EXPECT_EQ(c.side, allySide(f, c.ally));
        EXPECT_EQ("", allySide(f, 3 - c.ally));
        EXPECT_EQ(c.attack, f.overallAttackingScore);
        EXPECT_EQ(c.defence, f.overallDefendingScore);
        EXPECT_EQ(0, noBeeps());
    }
}

// The panel in the ally's colour, the three choices on their icons, the
// target blinking at a person's pace.
TEST_F(AllyChoice, TheScreenShowsTheAllysPanelOverTheBlinkingTarget) {
    std::vector<int> blinkFrames;
    hl::RecordTexts(true);
    hl::OnFlip([&](int frame) {
        blinkFrames.push_back(g().gameInfo->frame);
        if (frame == 20) {
            EXPECT_TRUE(hl::FrameShowsText("Ally #2"));
            for (const char* label : {kAllyAttacker, kAllyNeutral, kAllyDefender}) EXPECT_TRUE(hl::FrameShowsText(label));
            // The panel tinted in ally 2's colour, red.
            const auto at = hl::Pixel(20, 590);
            EXPECT_GT(at.r, at.g);
            EXPECT_GT(at.r, at.b);
            if (const char* look = std::getenv("VELMARAN_LOOK")) hl::SaveFrame(std::string(look) + "/ally_choice.png");
            hl::Click(300, 537);
        }
    });
    chooseAllySide(2);
    EXPECT_EQ(kAllyNeutral, g().fight->allies2Side);
    // 16 ms a frame: a toggle every ten frames or so, never every frame.
    int toggles = 0;
    for (std::size_t i = 1; i < blinkFrames.size(); ++i) toggles += blinkFrames[i] != blinkFrames[i - 1];
    EXPECT_GE(toggles, 1);
    EXPECT_LE(toggles, 3);
}

}  // namespace
