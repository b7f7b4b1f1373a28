/*
 * Checks the ten event texts the fixture sets up, their positions, indices, stored lengths and
 * list entries, and the "prevents" messages built from them for each phase. The stored length must
 * always equal the text's character count.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

TEST_F(GameFixture, TheTenEventTextsStandAtTheirPositions) {
    // Compared exactly, spelling included.
    const char* expected[kStupidReasonCount] = {
        "Alien Abuctions",     "Mass Hysteria",          "Wild Accusations",
        "The Credit Crunch",   "The Global Slowdown",    "The Stock Market Crash",
        "Forest Fires",        "Growth of Bizarre Cults", "Religous Festivals",
        "General Apathy",
    };
    for (int i = 0; i < kStupidReasonCount; ++i) {
        const auto& event = g().stupidReasons[static_cast<std::size_t>(i)];
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->reason, expected[i]);
        EXPECT_EQ(event->index, i);
        EXPECT_EQ(event->txtLength, static_cast<int>(event->reason.size()));
        // The list entry must be the same object as the array slot, not just an equal one.
        EXPECT_EQ(g().stupidReasonList.At(i), event);
    }
}

TEST_F(GameFixture, CancelMessageLengthIsItsCharacterCount) {
    for (YearPhase phase : {YearPhase::Production, YearPhase::Trading, YearPhase::Shipment}) {
        for (int i = 0; i < kStupidReasonCount; ++i) {
            const EventCancelMessage m = eventCancelMessage(i, phase);
            EXPECT_EQ(m.length, static_cast<int>(m.text.size())) << m.text;
        }
    }
    // Worked: "Growth of Bizarre Cults" is 23 characters, " prevents " is 10 and "Production!" is
    // 11, giving 44.
    const EventCancelMessage m = eventCancelMessage(7, YearPhase::Production);
    EXPECT_EQ(m.text, "Growth of Bizarre Cults prevents Production!");
    EXPECT_EQ(m.length, 44);
    EXPECT_EQ(eventCancelMessage(0, YearPhase::Trading).text, "Alien Abuctions prevents Trading!");
    EXPECT_EQ(eventCancelMessage(9, YearPhase::Shipment).text, "General Apathy prevents Shipment!");
}

}  // namespace
