// The Yes/No question: where its boxes lie for a plain and a map-choice
// question, where the pointer starts and returns, the hand over the boxes,
// and the labels gone once answered.
#include <string>

#include "model/font_size.h"
#include "platform/headless.h"
#include "screens/frame_renderer.h"
#include "screens/yes_no_question.h"
#include "support/game_fixture.h"

namespace hl = plat::headless;

namespace {

class YesNo : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        hl::SetLimits(60000, 200);
    }
    // The frame a question screen draws: lines in white at the text offset.
    static void frame(int textX) { drawScreen(1, 1, 0, -1, textX, 0, 255, 255, 255, 0, 0, -1, 0, 0); }
};

// "Use this map?" on Map Selection, and "Pick Up Weapon?" in a horse
// shipment, whose boxes are reckoned from another offset than its text.
YesNoQuestion useThisMap() { return {.question = "Use this map?", .length = 13, .textOffset = 400 - 230}; }
YesNoQuestion pickUpWeapon() {
    return {.question = "Pick Up Weapon?", .length = 15, .textOffset = 400 - 250, .boxOffset = 400 - 240,
            .mapChoice = true};
}

TEST_F(YesNo, BoxesStandWhereTheScreensExpectThem) {
    EXPECT_EQ(yesBoxLeft(useThisMap()), 377);
    EXPECT_EQ(yesBoxLeft(pickUpWeapon()), 395);
    EXPECT_EQ(yesBoxLeft({.question = "Select this Territory?", .length = 19, .textOffset = 400 - 270, .mapChoice = true}),
              421);
}

enum class Outcome { Yes, No, Ignored };
struct Press {
    bool mapChoice;
    int dx;  // from the Yes box's left edge
    int dy;  // from the panel origin's y (500)
    Outcome outcome;
};

TEST_F(YesNo, PressesAnswerInsideTheBoxesOnly) {
    const Press presses[] = {
        {false, 0, 10, Outcome::Yes},      {false, 52, 10, Outcome::Yes},     {false, 53, 10, Outcome::Ignored},
        {true, 53, 10, Outcome::Yes},      {true, 54, 10, Outcome::Ignored},  {false, 56, 10, Outcome::Ignored},
        {true, 59, 10, Outcome::Ignored},  {false, 60, 10, Outcome::No},      {false, 101, 10, Outcome::No},
        {false, 102, 10, Outcome::Ignored}, {true, 102, 10, Outcome::No},     {true, 103, 10, Outcome::Ignored},
        {false, -1, 10, Outcome::Ignored}, {false, 10, -5, Outcome::Yes},     {false, 10, -6, Outcome::Ignored},
        {false, 70, 35, Outcome::No},      {false, 70, 36, Outcome::Ignored},
    };
    for (const Press& press : presses) {
        freshGame();
        ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
        hl::SetLimits(60000, 200);
        YesNoQuestion q = press.mapChoice ? pickUpWeapon() : useThisMap();
        const int p = yesBoxLeft(q);
        hl::Click(p + press.dx, 500 + press.dy, hl::When::AtFrame(1));
        // Unanswered after the first press, the question takes the next.
        const int fallback = press.outcome == Outcome::Yes ? p + 70 : p + 10;
        hl::Click(fallback, 510, hl::When::AtFrame(3));
        const int answer = askYesNo(q, frame);
        const int frames = hl::FrameNumber();
        switch (press.outcome) {
            case Outcome::Yes: EXPECT_EQ(answer, 1) << press.dx << "," << press.dy; break;
            case Outcome::No: EXPECT_EQ(answer, 0) << press.dx << "," << press.dy; break;
            case Outcome::Ignored:
                EXPECT_GE(frames, 3) << press.dx << "," << press.dy << " should have been ignored";
                break;
        }
        if (press.outcome != Outcome::Ignored) {
            EXPECT_LT(frames, 3) << press.dx << "," << press.dy;
        }
    }
}

TEST_F(YesNo, PointerStartsOnTheChosenAnswer) {
    struct Case {
        YesNoQuestion question;
        int expectedX;
    };
    YesNoQuestion onNo = {.question = "Use Gold to build the weapon?",
                          .length = 29,
                          .textOffset = 400 - 300,
                          .pointer = PointerStart::OnNo};
    const Case cases[] = {{useThisMap(), 387}, {onNo, 100 + 406 + 25 + 70}, {pickUpWeapon(), 405}};
    for (const Case& c : cases) {
        int seenX = -1, seenY = -1;
        // Both while the question shows: clicks from before it never count.
        hl::Click(200, 200, hl::When::AtFrame(hl::FrameNumber() + 1));  // ignored
        hl::Click(yesBoxLeft(c.question) + 5, 510, hl::When::AtFrame(hl::FrameNumber() + 2));
        askYesNo(c.question, [&](int textX) {
            if (seenX < 0) {
                seenX = plat::MouseX();
                seenY = plat::MouseY();
            }
            frame(textX);
        });
        EXPECT_EQ(seenX, c.expectedX) << c.question.question;
        EXPECT_EQ(seenY, 510);
    }
}

TEST_F(YesNo, MapChoiceGivesThePointerBack) {
    hl::MovePointer(123, 234);
    plat::Poll();
    hl::Click(yesBoxLeft(pickUpWeapon()) + 70, 510, hl::When::AtFrame(1));
    EXPECT_EQ(askYesNo(pickUpWeapon(), frame), 0);
    EXPECT_EQ(plat::MouseX(), 123);
    EXPECT_EQ(plat::MouseY(), 234);

    const int p = yesBoxLeft(useThisMap());
    hl::Click(p + 70, 510, hl::When::AtFrame(hl::FrameNumber() + 1));
    EXPECT_EQ(askYesNo(useThisMap(), frame), 0);
    EXPECT_EQ(plat::MouseX(), p + 70) << "a plain question leaves the pointer where it was clicked";
}

TEST_F(YesNo, LabelsShowWhileOpenAndAreClearedAfter) {
    TGameText& t = *g().gameText;
    t.infoBoxTxt = "kept";
    std::string line, yes, no;
    int length = -1;
    hl::Click(yesBoxLeft(useThisMap()) + 5, 510, hl::When::AtFrame(1));
    askYesNo(useThisMap(), [&](int textX) {
        line = t.txt1;
        yes = t.txtYes;
        no = t.txtNo;
        length = t.txtLength;
        frame(textX);
    });
    EXPECT_EQ(line, "Use this map?");
    EXPECT_EQ(yes, "Yes");
    EXPECT_EQ(no, "No");
    EXPECT_EQ(length, 13);
    EXPECT_EQ(t.txt1, "");
    EXPECT_EQ(t.txtYes, "");
    EXPECT_EQ(t.txtNo, "");
    EXPECT_EQ(t.txtLength, 0);
    EXPECT_EQ(t.infoBoxTxt, "kept");
}

TEST_F(YesNo, HandShowsOverABoxButNotOnItsRightEdge) {
    // Hovering excludes the right edge even where a press there counts.
    const YesNoQuestion q = pickUpWeapon();
    const int p = yesBoxLeft(q);
    TGameText& t = *g().gameText;
    hl::MovePointer(p + 52, 510, hl::When::AtFrame(1));
    hl::MovePointer(p + 53, 510, hl::When::AtFrame(2));
    hl::MovePointer(p + 101, 530, hl::When::AtFrame(3));
    hl::Click(p + 5, 510, hl::When::AtFrame(4));
    std::vector<int> hand;
    std::vector<bool> systemPointer;
    askYesNo(q, [&](int textX) {
        hand.push_back(t.showMouseHand);
        systemPointer.push_back(plat::MouseVisible());
        frame(textX);
    });
    // Frame k shows what the pass after frame k - 1's input decided.
    ASSERT_GE(hand.size(), 4u);
    EXPECT_EQ(hand[1], 1);
    EXPECT_FALSE(systemPointer[1]);
    EXPECT_EQ(hand[2], 0);
    EXPECT_TRUE(systemPointer[2]);
    EXPECT_EQ(hand[3], 1);
    EXPECT_EQ(t.showMouseHand, 0) << "a press switches the hand off";
    EXPECT_TRUE(plat::MouseVisible());
}

}  // namespace
