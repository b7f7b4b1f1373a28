#include <gtest/gtest.h>

#include "platform/headless.h"

namespace hl = plat::headless;

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { hl::InitHeadless(); }
};

TEST_F(Input, PressCountsRiseOnlyOnKeyDownAndClearWhenRead) {
    hl::KeyDown('Q');
    hl::KeyDown('Q');  // held: no second press
    hl::KeyUp('Q');
    hl::TapKey('Q');
    EXPECT_EQ(plat::KeyPressCount('Q'), 2);
    EXPECT_EQ(plat::KeyPressCount('Q'), 0);
    hl::KeyDown(plat::KEY_ESCAPE);
    EXPECT_EQ(plat::IsKeyDown(plat::KEY_ESCAPE), 1);
    hl::KeyUp(plat::KEY_ESCAPE);
    EXPECT_EQ(plat::IsKeyDown(plat::KEY_ESCAPE), 0);
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_ESCAPE), 1);
}

TEST_F(Input, MouseClicksCountAndCarryThePointer) {
    hl::Click(120, 45);
    hl::Click(121, 46);
    EXPECT_EQ(plat::MousePressCount(1), 2);
    EXPECT_EQ(plat::MouseX(), 121);
    EXPECT_EQ(plat::MouseY(), 46);
    EXPECT_EQ(plat::MousePressCount(1), 0);
    hl::MouseButton(true);
    plat::ClearMouseState();
    EXPECT_EQ(plat::MousePressCount(1), 0);
    EXPECT_EQ(plat::MouseDown(1), 0);
}

TEST_F(Input, TypedCharactersQueueUpTo256) {
    for (int i = 0; i < 300; ++i) hl::TypeChar('a' + i % 26);
    int n = 0;
    while (plat::NextTypedChar() != 0) ++n;
    EXPECT_EQ(n, 256);
    hl::TypeText("yN");
    EXPECT_EQ(plat::NextTypedChar(), 'y');
    plat::ClearKeyboardState();
    EXPECT_EQ(plat::NextTypedChar(), 0);
}

// Text input never carries the control keys; their key-downs type their codes.
TEST_F(Input, ControlKeysTypeTheirCodes) {
    const struct {
        int key, typed;
    } cases[] = {{plat::KEY_BACKSPACE, 8}, {plat::KEY_TAB, 9},  {plat::KEY_ENTER, 13}, {plat::KEY_ESCAPE, 27},
                 {plat::KEY_SPACE, 0},     {plat::KEY_UP, 0},   {plat::KEY_Q, 0},      {plat::KEY_0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        hl::TapKey(c.key);
        EXPECT_EQ(plat::NextTypedChar(), c.typed);
        EXPECT_EQ(plat::NextTypedChar(), 0) << "one character a key-down, none for the key-up";
        EXPECT_EQ(plat::KeyPressCount(c.key), 1);
    }
}

// What was given before a screen began to wait goes; what is held now and
// the timer's ticks stay, and so do the presses of the keys asked for.
TEST_F(Input, DropStaleInputStartsAWaitFromACleanSlate) {
    auto timer = plat::CreateTimer(60);
    plat::Delay(20);  // one tick falls due
    hl::Click(10, 20);
    hl::TapKey(plat::KEY_ESCAPE);
    hl::TapKey(plat::KEY_ENTER);
    hl::KeyDown('Q');
    hl::TypeText("yes");
    hl::MovePointer(30, 40);
    plat::DropStaleInput({plat::KEY_ESCAPE});

    EXPECT_EQ(plat::MousePressCount(1), 0);
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_ENTER), 0);
    EXPECT_EQ(plat::KeyPressCount('Q'), 0);
    EXPECT_EQ(plat::NextTypedChar(), 0);
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_ESCAPE), 1);
    EXPECT_EQ(plat::IsKeyDown('Q'), 1);
    EXPECT_EQ(plat::MouseX(), 30);
    plat::WaitForEvent();
    EXPECT_EQ(plat::CurrentEventId(), plat::EVENT_TIMERTICK);
    EXPECT_EQ(hl::Now(), 20) << "the tick was queued already; no input event was left before it";

    // Given after the call, it counts.
    hl::Click(50, 60);
    EXPECT_EQ(plat::MousePressCount(1), 1);
    plat::StopTimer(timer);
}

// Where the pointer went between two reads is not news: however many moves
// come, one unread move stands for them all, while presses keep their order.
TEST_F(Input, PointerMovesWaitAsOneEvent) {
    for (int i = 0; i < 600; ++i) hl::MovePointer(i % 800, i % 600);
    hl::TapKey('S');
    hl::MovePointer(5, 6);
    plat::Poll();
    std::vector<int> events;
    hl::SetLimits(1000, -1);
    EXPECT_THROW(
        for (;;) {
            plat::WaitForEvent();
            events.push_back(plat::CurrentEventId());
        },
        hl::Stuck);
    EXPECT_EQ(events, (std::vector<int>{plat::EVENT_MOUSEMOVE, plat::EVENT_KEYDOWN, plat::EVENT_KEYUP}));
    EXPECT_EQ(plat::MouseX(), 5);
}

TEST_F(Input, ScriptedInputWaitsForItsTimeOrFrame) {
    hl::TapKey(plat::KEY_ENTER, hl::When::AtTime(500));
    hl::TapKey(plat::KEY_SPACE, hl::When::AtFrame(2));
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_ENTER), 0);
    plat::Delay(499);
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_ENTER), 0);
    plat::Delay(1);
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_ENTER), 1);
    ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
    plat::Flip(-1);
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_SPACE), 0);
    plat::Flip(-1);
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_SPACE), 1);
}

TEST_F(Input, TimerTicksCoalesceWhileUnread) {
    auto timer = plat::CreateTimer(60);  // 16 ms
    plat::Delay(1000);                   // sixty-odd ticks fall due unread
    plat::WaitForEvent();
    EXPECT_EQ(plat::CurrentEventId(), plat::EVENT_TIMERTICK);
    EXPECT_EQ(hl::Now(), 1000);  // the unread tick was waiting: no wait
    plat::WaitForEvent();        // the next one comes one period later
    EXPECT_EQ(plat::CurrentEventId(), plat::EVENT_TIMERTICK);
    EXPECT_EQ(hl::Now(), 1008);  // ticks at multiples of 16: 1008 follows 992
    plat::StopTimer(timer);
    EXPECT_THROW(plat::WaitForEvent(), hl::Stuck);
}

TEST_F(Input, WaitForEventReturnsScriptedInputOnTheVirtualClock) {
    hl::TapKey('S', hl::When::AtTime(2500));
    plat::WaitForEvent();
    EXPECT_EQ(plat::CurrentEventId(), plat::EVENT_KEYDOWN);
    EXPECT_EQ(hl::Now(), 2500);
    EXPECT_EQ(plat::KeyPressCount('S'), 1);
}

TEST_F(Input, WindowPacingMakesSixtyFramesASecond) {
    ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
    std::vector<std::int64_t> at;
    hl::OnFlip([&](int) { at.push_back(hl::Now()); });
    for (int i = 0; i < 61; ++i) plat::Flip(-1);
    EXPECT_EQ(at.back() - at.front(), 1000);
    EXPECT_EQ(at[1] - at[0], 16);
    // A late frame starts the count again from now.
    plat::Delay(100);
    const std::int64_t late = hl::Now();
    plat::Flip(-1);
    EXPECT_EQ(at.back(), late);
    plat::Flip(-1);
    EXPECT_GE(at.back(), late + 16);
    EXPECT_LE(at.back(), late + 17);
}

TEST_F(Input, TheCloseButtonEndsTheProgramAtTheNextPoll) {
    hl::CloseWindow(hl::When::AtTime(100));
    EXPECT_NO_THROW(plat::MouseX());
    plat::Delay(100);
    EXPECT_THROW(plat::MouseX(), plat::ProgramEnded);
}

TEST_F(Input, LimitsStopARunawayScreen) {
    hl::SetLimits(1000, -1);
    EXPECT_THROW(
        for (;;) plat::Delay(10), hl::Stuck);
}

}  // namespace
