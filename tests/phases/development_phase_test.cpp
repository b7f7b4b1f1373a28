// The Development phase: the stockpile-only turns, the menu with its prices
// and gold questions, the pointer and the keys in the menu, and the
// computer's buying.
#include "phases/development_phase.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "phases/development_menu.h"
#include "phases/item_placement.h"
#include "screens/leave_game.h"
#include "screens/save_quit_controls.h"
#include "support/phase_board.h"
#include "support/scripted_rules.h"
#include "support/working_dir.h"

namespace {

namespace hl = plat::headless;

// A game for one person: the person (player 1) owns A and B, the computer
// (player 0) C, D and E.
const std::vector<std::string> kBoard = {
    "AAB0CC",
    "AAB0CC",
    "DDE000",
};

class DevelopmentPhase : public PhaseBoard {
protected:
    void SetUp() override {
        PhaseBoard::SetUp();
        buildBoard(kBoard);
        addPlayers(2, true);
        own("CDE", 0);
        own("AB", 1);
    }
    // A fresh board in the given year, drawing no frames.
    void restartIn(int year) {
        TearDown();
        SetUp();
        hl::SetDrawing(false);
        g().gameInfo->turn = year;
    }
    Tplayer& person() { return player(1); }
    Tplayer& computer() { return player(0); }

    struct Stock {
        int gold, coal, iron, trees;
        bool operator==(const Stock&) const = default;
    };
    static void give(Tplayer& p, Stock s) {
        p.gold = s.gold;
        p.coal = s.coal;
        p.iron = s.iron;
        p.trees = s.trees;
    }
    static Stock stockOf(const Tplayer& p) { return {p.gold, p.coal, p.iron, p.trees}; }

    int stockpilesOf(int owner) {
        int n = 0;
        for (const auto& t : g().territoryList.Walk()) n += t->playerIndex == owner && t->stockPile == 1;
        return n;
    }
    int channelPauses() {
        int n = 0;
        for (const auto& e : hl::SoundLog())
            n += e.action == hl::SoundEvent::Pause && e.channel == hl::ChannelIndex(g().developmentChannel);
        return n;
    }
};

// The first year, and a year after a capture, only place the stockpile; one
// still on the map (a game saved in year 1 and loaded again) goes first.
TEST_F(DevelopmentPhase, StockpileOnlyTurns) {
    struct Case {
        int year;
        int raided;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 1}}) {
        SCOPED_TRACE("year " + std::to_string(c.year));
        restartIn(c.year);
        person().stockPileRaided = c.raided;
        computer().stockPileRaided = c.raided;
        placeTerritoryItem(territory("B").index, kStockPileItem);
        placeTerritoryItem(territory("E").index, kStockPileItem);
        give(person(), {9, 9, 9, 9});
        give(computer(), {9, 9, 9, 9});
        ScriptedPlayer scripted;
        scripted.install();

        developmentPhase();

        EXPECT_EQ(1, scripted.decisionsOn(Screen::LocateStockpile));
        EXPECT_EQ(0, scripted.decisionsOn(Screen::DevelopmentMenu));
        EXPECT_EQ(1, stockpilesOf(0));
        EXPECT_EQ(1, stockpilesOf(1));
        EXPECT_EQ(1, territory("A").stockPile) << "the scripted person takes the first territory";
        EXPECT_EQ(0, person().stockPileRaided);
        EXPECT_EQ(0, computer().stockPileRaided);
        EXPECT_EQ((Stock{9, 9, 9, 9}), stockOf(person()));
        EXPECT_EQ((Stock{9, 9, 9, 9}), stockOf(computer())) << "the computer builds nothing either";
        EXPECT_EQ(1, plays("incbin::vlxDevelopment.ogg"));
        EXPECT_EQ(1, channelPauses());
        expectGameInvariants();
    }
}

// What each price costs, with the question where both prices can be paid
// and its No under the pointer.
TEST_F(DevelopmentPhase, PricesAndTheGoldQuestion) {
    struct Case {
        const char* name;
        DevelopmentItem item;
        Stock before;
        int answer;  // -1: no question expected
        bool cancel;
        Stock after;
    };
    using I = DevelopmentItem;
    const Case cases[] = {
        {"weapon, No", I::Weapon, {2, 1, 1, 0}, 0, false, {2, 0, 0, 0}},
        {"weapon, Yes", I::Weapon, {2, 1, 1, 0}, 1, false, {0, 1, 1, 0}},
        {"weapon, iron and coal only", I::Weapon, {1, 1, 1, 0}, -1, false, {1, 0, 0, 0}},
        {"city for 4 gold without trees", I::City, {4, 1, 1, 0}, -1, false, {0, 1, 1, 0}},
        {"city for one of each", I::City, {3, 1, 1, 1}, -1, false, {2, 0, 0, 0}},
        {"city, Yes", I::City, {5, 1, 1, 1}, 1, false, {1, 1, 1, 1}},
        {"boat for 3 gold with 2 trees", I::Boat, {3, 0, 0, 2}, -1, false, {0, 0, 0, 2}},
        {"boat, No", I::Boat, {3, 0, 0, 3}, 0, false, {3, 0, 0, 0}},
        {"boat, cancelled", I::Boat, {3, 0, 0, 3}, 1, true, {3, 0, 0, 3}},
        {"weapon, cancelled", I::Weapon, {2, 0, 0, 0}, -1, true, {2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartIn(2);
        give(person(), c.before);
        ScriptedPlayer scripted;
        bool built = false;
        TPoint pointerAtQuestion{-1, -1};
        scripted.decide(Screen::DevelopmentMenu, [&](const Decision& d) {
            const int choice = built ? kEndDevelopmentButton : static_cast<int>(c.item);
            built = true;
            EXPECT_NE(std::find(d.options.begin(), d.options.end(), choice), d.options.end());
            return choice;
        });
        scripted.decide(Screen::GoldQuestion, [&](const Decision&) {
            pointerAtQuestion = {plat::MouseX(), plat::MouseY()};
            return c.answer;
        });
        for (Screen locate : {Screen::LocateWeapon, Screen::LocateCity, Screen::PlaceBoat})
            scripted.decide(locate, [&](const Decision& d) { return c.cancel ? kCancelChoice : d.options.front(); });
        scripted.install();

        developmentPhase();

        EXPECT_EQ(c.answer >= 0 ? 1 : 0, scripted.decisionsOn(Screen::GoldQuestion));
        if (c.answer >= 0) {
            const TPoint no = answerPoint(goldQuestion(c.item), false);
            EXPECT_EQ(no.x, pointerAtQuestion.x);
            EXPECT_EQ(no.y, pointerAtQuestion.y);
        }
        EXPECT_EQ(c.after, stockOf(person()));
        const int count = c.item == I::Weapon ? person().weapons : c.item == I::City ? person().cities : person().boats;
        EXPECT_EQ(c.cancel ? 0 : 1, count);
        EXPECT_EQ(c.item == I::City && !c.cancel ? 1 : 0, plays("incbin::city.ogg"));
        expectGameInvariants();
    }
}

// With nothing to pay for, the pointer goes onto End Development once; a
// player who moves it away keeps it there.
TEST_F(DevelopmentPhase, ThePointerGoesOntoEndDevelopmentOnce) {
    g().gameInfo->turn = 2;
    std::vector<TPoint> pointer;
    hl::OnFlip([&](int) { pointer.push_back({plat::MouseX(), plat::MouseY()}); });
    hl::MovePointer(200, 200, hl::When::AtFrame(3));
    hl::Click(480, 550, hl::When::AtFrame(12));
    developmentPhase();
    ASSERT_GE(pointer.size(), 12u);
    // Frame 1 is the computer's pass.
    EXPECT_EQ(410, pointer[1].x);
    EXPECT_EQ(545, pointer[1].y);
    EXPECT_EQ(200, pointer[10].x);
    EXPECT_EQ("", g().gameText->txt5) << "the lines are cleared after the turn";
}

// The hand shows, in place of the system pointer, over the buttons shown and
// the Save and Quit words, and nowhere else.
TEST_F(DevelopmentPhase, TheHandShowsOnlyWhereAPressAnswers) {
    g().gameInfo->turn = 2;
    give(person(), {0, 1, 1, 0});  // a weapon, nothing else
    struct Case {
        const char* where;
        int x, y;
        bool hand;
    };
    const Case cases[] = {
        {"Weapon", 140, 550, true},
        {"City, not affordable", 240, 550, false},
        {"Boat, not affordable", 325, 550, false},
        {"End Development", 480, 550, true},
        {"End Development's lower right corner", 565, 560, true},
        {"right of End Development", 566, 550, false},
        {"below End Development", 480, 561, false},
        {"Save", 667, 120, true},
        {"Quit", 775, 120, true},
        {"the map", 200, 200, false},
    };
    struct Seen {
        int hand;
        bool systemPointer;
    };
    std::vector<Seen> seen;
    hl::OnFlip([&](int) { seen.push_back({g().gameText->showMouseHand, plat::MouseVisible()}); });
    // Frame 1 is the computer's pass; each position is held for four frames.
    const int first = 4;
    const int framesEach = 4;
    int frame = first;
    for (const Case& c : cases) {
        hl::MovePointer(c.x, c.y, hl::When::AtFrame(frame));
        frame += framesEach;
    }
    hl::Click(480, 550, hl::When::AtFrame(frame));
    developmentPhase();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].where);
        // Two flips after the move the pass that read the pointer has drawn.
        const std::size_t at = static_cast<std::size_t>(first + static_cast<int>(i) * framesEach + 2);
        ASSERT_LT(at, seen.size());
        EXPECT_EQ(cases[i].hand ? 1 : 0, seen[at].hand);
        EXPECT_EQ(!cases[i].hand, seen[at].systemPointer);
    }
    EXPECT_EQ(0, g().gameText->showMouseHand) << "the press switches the hand off";
}

// The keys are read as held: S over End Development ends the turn and saves
// nothing; Q asks the quit question, and "y" leaves the game with the music
// stopped.
TEST_F(DevelopmentPhase, SaveAndQuitKeysInTheMenu) {
    TempFolder folder;
    WorkingDir inFolder(folder.path());
    g().gameInfo->turn = 2;
    hl::KeyDown(plat::KEY_S, hl::When::AtFrame(4));
    hl::KeyUp(plat::KEY_S, hl::When::AtFrame(6));
    developmentPhase();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "gameInfo.sav"));

    give(person(), {2, 0, 0, 0});
    int questionFrames = 0;
    hl::OnFlip([&](int) { questionFrames += g().gameText->infoBoxTxt == kQuitQuestion; });
    const int start = hl::FrameNumber();
    hl::MovePointer(20, 20, hl::When::AtFrame(start + 2));  // off the buttons: S would build
    hl::KeyDown(plat::KEY_S, hl::When::AtFrame(start + 3));
    hl::KeyUp(plat::KEY_S, hl::When::AtFrame(start + 4));
    hl::KeyDown(plat::KEY_Q, hl::When::AtFrame(start + 200));
    hl::KeyUp(plat::KEY_Q, hl::When::AtFrame(start + 201));
    hl::TypeChar('y', hl::When::AtFrame(start + 210));
    EXPECT_THROW(developmentPhase(), ReturnToFrontEnd);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "gameInfo.sav")) << "S off the buttons saves";
    EXPECT_GT(questionFrames, 0);
    EXPECT_EQ(2, channelPauses());
}

// The computer buys cities first, then weapons, then boats with trees, and
// stops once nothing can be placed.
TEST_F(DevelopmentPhase, TheComputerBuysByItsPriorities) {
    struct Case {
        const char* name;
        Stock before;
        bool citiesEverywhere, weaponsEverywhere;
        int cities, weapons, boats;
        Stock after;
    };
    const Case cases[] = {
        {"two cities, then a weapon with iron and coal", {9, 1, 1, 0}, false, false, 2, 1, 0, {1, 0, 0, 0}},
        {"nowhere to place: nothing bought", {2, 1, 1, 0}, true, true, 0, 0, 0, {2, 1, 1, 0}},
        {"a weapon for gold, a boat for trees, never for gold", {5, 0, 0, 3}, true, false, 0, 2, 1, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartIn(2);
        for (const char* id : {"C", "D", "E"}) {
            if (c.citiesEverywhere) {
                territory(id).city = 1;
                for (const auto& tile : g().tileList.Walk()) tile->city |= tile->fileIdentifier == id;
            }
            if (c.weaponsEverywhere) placeTerritoryItem(territory(id).index, kWeaponItem);
        }
        const int citiesBefore = c.citiesEverywhere ? 3 : 0;
        const int weaponsBefore = c.weaponsEverywhere ? 3 : 0;
        computer().cities = citiesBefore;
        computer().weapons = weaponsBefore;
        give(computer(), c.before);
        ScriptedPlayer scripted;
        scripted.install();

        developmentPhase();

        EXPECT_EQ(citiesBefore + c.cities, computer().cities);
        EXPECT_EQ(weaponsBefore + c.weapons, computer().weapons);
        EXPECT_EQ(c.boats, computer().boats);
        EXPECT_EQ(c.after, stockOf(computer()));
        EXPECT_EQ(1, scripted.decisionsOn(Screen::DevelopmentMenu)) << "the person ends an empty turn";
        expectGameInvariants();
    }
}

}  // namespace
