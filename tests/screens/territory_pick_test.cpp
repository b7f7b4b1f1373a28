// The map-picking screens: which clicks pick, refuse, or do nothing, and
// Cancel.
#include "screens/territory_pick.h"

#include "model/map_click.h"
#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

namespace hl = plat::headless;

// A is the player's (picked), B another's (refused), C the player's but
// ignored; water between.
class TerritoryPickTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        buildBoard({"A0B0C"});
        const int owners[] = {1, 2, 1};
        for (int i = 0; i < 3; ++i) g().territories[static_cast<std::size_t>(i)]->playerIndex = owners[i];
    }
    TerritoryPickScreen screen(bool cancel) {
        return {.prompt = "Pick One",
                .cancel = cancel,
                .cancelBox = panelBox(530, 55, 620, 90),
                .frame = {.textX = 200},
                .judge = [](Tterritory& t) {
                    if (t.playerIndex != 1) return PickVerdict::Refuse;
                    return t.fileIdentifier == "C" ? PickVerdict::Ignore : PickVerdict::Take;
                }};
    }
    int noBeeps() {
        int n = 0;
        for (const auto& e : hl::SoundLog()) n += e.sound == "incbin::noBeep.wav";
        return n;
    }
};

TEST_F(TerritoryPickTest, OnlyATakenTerritoryEndsThePick) {
    hl::Click(24, 8, hl::When::AtFrame(2));   // water
    hl::Click(40, 8, hl::When::AtFrame(4));   // B: refused
    hl::Click(72, 8, hl::When::AtFrame(6));   // C: ignored
    hl::Click(575, 570, hl::When::AtFrame(8));  // Cancel, but the screen has none
    hl::Click(8, 8, hl::When::AtFrame(10));   // A
    const TerritoryPick pick = pickTerritory(screen(false));
    ASSERT_NE(nullptr, pick.territory);
    EXPECT_EQ("A", pick.territory->fileIdentifier);
    EXPECT_EQ(8, pick.clickedAt.x);
    EXPECT_EQ(1, noBeeps());
    EXPECT_EQ("Pick One", g().gameText->txt1);
    EXPECT_EQ("", g().gameText->txt6);
}

TEST_F(TerritoryPickTest, CancelAnswersOnlyInsideItsBoxBelowTheMap) {
    hl::MovePointer(575, 570, hl::When::AtFrame(1));
    int handFrames = 0;
    hl::OnFlip([&](int) { handFrames += g().gameText->showMouseHand; });
    hl::Click(529, 570, hl::When::AtFrame(3));  // just outside
    hl::Click(620, 590, hl::When::AtFrame(5));  // the corner counts
    const TerritoryPick pick = pickTerritory(screen(true));
    EXPECT_EQ(nullptr, pick.territory);
    EXPECT_EQ("Cancel", g().gameText->txt6);
    EXPECT_GT(handFrames, 0) << "the hand shows over Cancel";
    EXPECT_EQ(0, noBeeps());
}

}  // namespace

namespace {

// A click given before the prompt showed (while the computer played, say)
// picks nothing.
TEST_F(TerritoryPickTest, AClickGivenBeforeThePromptPicksNothing) {
    hl::Click(8, 8, hl::When::Immediately());
    hl::Click(575, 570, hl::When::AtFrame(3));
    EXPECT_EQ(nullptr, pickTerritory(screen(true)).territory);
}

}  // namespace
