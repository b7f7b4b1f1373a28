// The blink: the frame toggles only once more than the interval has passed.
#include "screens/blink.h"

#include <vector>

#include "platform/headless.h"
#include "support/game_fixture.h"

namespace {

namespace hl = plat::headless;

TEST_F(ScreenFixture, BlinkTogglesOnceTheIntervalIsPast) {
    int& frame = g().gameInfo->frame;
    frame = 0;
    Blink blink(kHumanBlinkMs);
    hl::AdvanceTime(150);
    EXPECT_FALSE(blink.tick());
    hl::AdvanceTime(1);
    EXPECT_TRUE(blink.tick());
    EXPECT_EQ(frame, 1);
    hl::AdvanceTime(100);
    EXPECT_FALSE(blink.tick()) << "counted from the last toggle";
    hl::AdvanceTime(51);
    EXPECT_TRUE(blink.tick());
    EXPECT_EQ(frame, 0);
}

TEST_F(ScreenFixture, BlinkForDrawsUntilTheTimeIsUpAtTheComputersPace) {
    std::vector<int> frames;
    const auto start = hl::Now();
    blinkFor(1000, kComputerBlinkMs, [&] {
        frames.push_back(g().gameInfo->frame);
        hl::AdvanceTime(20);
    });
    EXPECT_EQ(hl::Now() - start, 1000);
    ASSERT_EQ(frames.size(), 50u);
    // 20 ms a frame: the first toggle once 100 ms are past, at the sixth pass.
    EXPECT_EQ(frames[4], 0);
    EXPECT_EQ(frames[5], 0);
    EXPECT_EQ(frames[6], 1);
}

}  // namespace
