// The locate screens through their clicks: what each refuses, the question
// and its No, Cancel, and what a Yes puts on the map (the counting and paying
// are the Development phase's).
#include "phases/locate_screens.h"

#include <functional>
#include <string>
#include <vector>

#include "phases/locate_territory.h"
#include "support/phase_board.h"

namespace {

namespace hl = plat::headless;

// A and C are player 0's, B player 1's; water between A and B. C borders A
// below it.
const std::vector<std::string> kBoard = {
    "AA0BB",
    "AA0BB",
    "CC000",
};

class LocateScreens : public PhaseBoard {
protected:
    void SetUp() override {
        PhaseBoard::SetUp();
        buildBoard(kBoard);
        addPlayers(2);
        own("AC", 0);
        own("B", 1);
        hl::OnFlip([this](int) {
            const TGameText& text = *g().gameText;
            lines.push_back(text.txt1 + "|" + text.txt6);
            pointer.push_back({plat::MouseX(), plat::MouseY()});
        });
    }

    // Message lines 1 and 6 ("txt1|txt6") and the pointer, at every flip.
    std::vector<std::string> lines;
    std::vector<TPoint> pointer;
    bool shown(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    static void answer(bool yes, int frame) {
        const TPoint p = answerPoint(locateQuestion(), yes);
        hl::Click(p.x, p.y, hl::When::AtFrame(frame));
    }
    static void cancel(int frame) {
        const Box box = locateCancelBox();
        hl::Click((box.left + box.right) / 2, (box.top + box.bottom) / 2, hl::When::AtFrame(frame));
    }
    static bool paintedAs(const Tterritory& t, const std::string& colour) {
        const auto land = plat::LoadImage(landImage(colour), -1);
        for (const auto& tile : game().tileList.Walk())
            if (tile->territoryIndex == t.index && tile->picture != land) return false;
        return true;
    }
    int run(int (*screen)(int, int, int, int, const std::string&)) {
        const Tplayer& p = player(0);
        return screen(0, p.colourRed, p.colourGreen, p.colourBlue, p.colour);
    }
};

TEST_F(LocateScreens, StockpileGoesWhereThePlayerSaysYes) {
    hl::Click(40, 8, hl::When::AtFrame(2));     // water: nothing
    clickOn("B", 4);                            // another's: refused
    hl::Click(575, 570, hl::When::AtFrame(6));  // where Cancel would be: nothing
    clickOn("A", 8);
    answer(false, 12);
    clickOn("C", 16);
    answer(true, 20);
    EXPECT_EQ(0, run(humanPlaceStockPile));

    EXPECT_EQ(1, territory("C").stockPile);
    EXPECT_EQ(0, territory("A").stockPile);
    EXPECT_EQ(1, noBeeps());
    EXPECT_TRUE(shown("Locate Your Stockpile|"));
    EXPECT_TRUE(shown("Select this Territory?|"));
    // After No the pointer is back where A was clicked, and A in green.
    ASSERT_GT(pointer.size(), 14u);
    EXPECT_EQ(on("A").x, pointer[13].x);
    EXPECT_EQ(on("A").y, pointer[13].y);
    EXPECT_TRUE(paintedAs(territory("A"), "green"));
    EXPECT_TRUE(paintedAs(territory("C"), "green")) << "the blink's highlight is painted over";
    EXPECT_EQ(on("C").x, plat::MouseX());
    EXPECT_EQ("", g().gameText->txt1);
}

// A person left without territories has nowhere to put a stockpile: the
// screen must not wait for a click that can never count.
TEST_F(LocateScreens, StockpileScreenPassesAPlayerWithoutTerritories) {
    for (const auto& t : g().territoryList.Walk()) t->playerIndex = 1;
    EXPECT_EQ(0, run(humanPlaceStockPile));
    EXPECT_EQ(0, hl::FrameNumber());
}

// The weapon and the city screen: refusals, the question without Cancel,
// Yes, and Cancel leaving everything as it was.
struct BuildScreen {
    const char* name;
    int (*screen)(int, int, int, int, const std::string&);
    const char* prompt;
    std::function<void(Tterritory&)> alreadyThere;
    std::function<bool(const Tterritory&)> built;
};

TEST_F(LocateScreens, WeaponAndCityScreensRefuseAndBuild) {
    const BuildScreen screens[] = {
        {"weapon", humanPlaceWeapon, kLocateWeaponPrompt, [](Tterritory& t) { t.weapon = 1; },
         [](const Tterritory& t) { return t.weapon == 1; }},
        {"city", humanPlaceCity, kLocateCityPrompt, [](Tterritory& t) { t.city = 1; },
         [](const Tterritory& t) { return t.city == 1; }},
    };
    for (const BuildScreen& s : screens) {
        SCOPED_TRACE(s.name);
        TearDown();
        SetUp();
        s.alreadyThere(territory("A"));
        clickOn("A", 2);  // holds one already
        clickOn("B", 4);  // another's
        clickOn("C", 6);
        answer(true, 10);
        EXPECT_EQ(1, run(s.screen));
        EXPECT_TRUE(s.built(territory("C")));
        EXPECT_FALSE(s.built(territory("B")));
        EXPECT_EQ(2, noBeeps());
        EXPECT_TRUE(shown(std::string(s.prompt) + "|Cancel"));
        EXPECT_TRUE(shown("Select this Territory?|")) << "Cancel is not offered with the question";
        // Counting and paying are the caller's.
        EXPECT_EQ(0, player(0).weapons);
        EXPECT_EQ(0, player(0).cities);
        EXPECT_EQ(0, plays("incbin::city.ogg"));
        EXPECT_EQ(300, plat::MouseX());
        EXPECT_EQ(545, plat::MouseY());
        EXPECT_EQ(300, pointer.front().x) << "the pointer starts mid-map";
    }
}

TEST_F(LocateScreens, CancelChangesNothing) {
    territory("C").resources = 1;
    territory("C").iron = 1;
    for (auto screen : {humanPlaceWeapon, humanPlaceCity}) {
        lines.clear();
        clickOn("C", hl::FrameNumber() + 2);
        answer(false, hl::FrameNumber() + 6);
        cancel(hl::FrameNumber() + 10);
        EXPECT_EQ(0, run(screen));
        EXPECT_EQ(0, territory("C").weapon + territory("C").city + territory("C").resDoubled);
        for (const auto& tile : g().tileList.Walk()) EXPECT_EQ(0, tile->city);
        EXPECT_EQ("", g().gameText->txt1 + g().gameText->txt6);
        EXPECT_EQ(300, plat::MouseX());
        EXPECT_EQ(545, plat::MouseY());
    }
}

TEST_F(LocateScreens, ACityDoublesItsTerritoryAndTheOwnNeighbours) {
    const std::pair<const char*, int Tterritory::*> resources[] = {{"A", &Tterritory::trees},
                                                                   {"B", &Tterritory::coal},
                                                                   {"C", &Tterritory::iron}};
    for (const auto& [id, flag] : resources) {
        territory(id).resources = 1;
        territory(id).*flag = 1;
    }
    clickOn("C", 2);
    answer(true, 6);
    EXPECT_EQ(1, run(humanPlaceCity));
    EXPECT_EQ(1, territory("C").resDoubled);
    EXPECT_EQ(1, territory("A").resDoubled);
    EXPECT_EQ(0, territory("B").resDoubled);
    for (const auto& tile : g().tileList.Walk())
        EXPECT_EQ(tile->fileIdentifier == "C" ? 1 : 0, tile->city) << tile->indexX << "," << tile->indexY;
}

}  // namespace
