// The Shipment phase: the event that calls it off, whose turns it gives, the
// turn panel with its one action, "Ship What?" staying open after a move that
// made nothing, and the Quit control over the panel.
#include "phases/shipment_phase.h"

#include <string>
#include <vector>

#include "phases/horse_shipment.h"
#include "phases/locate_screens.h"
#include "phases/unit_shipment.h"
#include "phases/weapon_shipment.h"
#include "screens/save_quit_controls.h"
#include "support/scripted_player.h"
#include "support/shipment_board.h"

namespace {

namespace hl = plat::headless;
using Steps = ScreenSteps;

// A seed whose first draw of 0 to 6 is (or is not) the phase's event.
int seedDrawing(bool event) {
    // Seeds are tried from 1 upward, reseeding before each single draw. The first seed whose draw
    // matches the wanted outcome is returned, with a draw of 4 taken as the event.
    for (int seed = 1;; ++seed) {
        plat::SeedRandom(seed);
        if ((plat::RandomInt(0, 6) == 4) == event) return seed;
    }
}

class ShipmentPhase : public ShipmentBoard {
protected:
    void SetUp() override {
        ShipmentBoard::SetUp();
        landBoard();
        // These limits are set once here. Tests that build a fresh game without this SetUp set
        // them again.
        hl::SetLimits(600000, 5000);
    }
    // The phase as played, not called off.
    static void play() {
        // A non-event seed is drawn before the phase starts, so the turns are always played.
        plat::SeedRandom(seedDrawing(false));
        shipmentPhase();
    }
    int shipmentMusicPlays() {
        int n = 0;
        for (const auto& e : hl::SoundLog())
            n += e.action == hl::SoundEvent::Play && e.channel == hl::ChannelIndex(g().shipmentChannel);
        return n;
    }
    // The frame must show the turn panel without the quit question over it, and the title must be
    // drawn in the given player's colour. Matching on colour is what tells one player's turn from
    // the next.
    static Steps::Showing turnOf(int playerIndex) {
        return [playerIndex] {
            // The quit question shows the panel under it.
            if (!hl::FrameShowsText("End Shipment") || hl::FrameShowsText(kQuitQuestion)) return false;
            const Tplayer& p = *playerByIndex(playerIndex);
            for (const auto& t : hl::DrawnTexts())
                if (t.text == kShipmentTitle && t.r == p.colourRed && t.g == p.colourGreen && t.b == p.colourBlue)
                    return true;
            return false;
        };
    }
    static Steps::Act click(const Buttons& buttons, int button) {
        // The button index is cast to size_t for the vector; the returned action clicks inside
        // that button's box.
        return Steps::clickIn(buttons[static_cast<std::size_t>(button)].box);
    }
};

TEST_F(ShipmentPhase, OneDrawInSevenCallsThePhaseOff) {
    for (bool event : {true, false}) {
        SCOPED_TRACE(event ? "called off" : "played");
        // Each outcome gets a fresh fixture, so the sound log, flip hook and seed of the first run
        // do not carry over.
        TearDown();
        SetUp();
        plat::SeedRandom(seedDrawing(event));
        std::string box;
        int turns = 0;
        hl::RecordTexts(true);
        hl::OnFlip([&](int) {
            if (!g().gameText->infoBoxTxt.empty()) box = g().gameText->infoBoxTxt;
            // A click is queued only when no input is pending. Each turn panel therefore gets one
            // click instead of one per frame, and `turns` counts panels shown.
            if (hl::FrameShowsText("End Shipment") && hl::PendingInput() == 0) {
                ++turns;
                hl::Click(500, 560);
            }
        });
        EXPECT_EQ(0, shipmentPhase());
        if (event) {
            // The last 19 characters are exactly the length of " prevents Shipment!".
            EXPECT_EQ(" prevents Shipment!", box.substr(box.size() - 19));
            EXPECT_EQ(0, shipmentMusicPlays());
            EXPECT_EQ(0, turns);
        } else {
            EXPECT_EQ("", box);
            EXPECT_EQ(1, shipmentMusicPlays());
            // Each of the board's two players gets one turn, and the click ends it.
            EXPECT_EQ(2, turns);
            ASSERT_FALSE(hl::SoundLog().empty());
            EXPECT_EQ(hl::SoundEvent::Pause, hl::SoundLog().back().action) << "the music stops with the phase";
        }
    }
}

// People still in the game, in turn order; never the computer.
TEST_F(ShipmentPhase, OnlyAlivePeopleTakeTurnsInTurnOrder) {
    struct Case {
        const char* name;
        int players;
        bool computer;
        std::vector<int> places;  // each player's place in the turn order
        int eliminated;           // a player no longer alive, or -1
        std::vector<int> turns;
    };
    // Turns follow each player's place in the order. Places {2, 3, 1} give players 2, 0 and then
    // 1, and eliminating player 0 leaves 2 then 1. With the computer in the game, only player 1
    // takes a turn.
    const Case cases[] = {
        {"three people", 3, false, {2, 3, 1}, -1, {2, 0, 1}},
        {"one eliminated", 3, false, {2, 3, 1}, 0, {2, 1}},
        {"against the computer", 2, true, {1, 2}, -1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's SetUp does not run again here, so the game, graphics and limits are
        // rebuilt by hand for each case.
        freshGame();
        ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
        hl::SetLimits(600000, 5000);
        buildBoard({"AABBCC"});
        addPlayers(c.players, c.computer);
        own("A", 0);
        own("B", 1);
        // C gets an owner only when there is a third player.
        if (c.players > 2) own("C", 2);
        for (int i = 0; i < c.players; ++i) player(i).currentSequence = c.places[static_cast<std::size_t>(i)];
        if (c.eliminated >= 0) player(c.eliminated).alive = 0;
        ScriptedPlayer scripted;
        scripted.install();
        play();
        std::vector<int> turns;
        // Only decisions made on the turn panel count, in the order they were made.
        for (const auto& made : scripted.decisions())
            if (made.screen == Screen::ShipmentTurn) turns.push_back(made.player);
        EXPECT_EQ(c.turns, turns);
    }
}

// Without units only the stockpile can move; after an action only "End
// Shipment" is left, and clicks where the actions were do nothing.
TEST_F(ShipmentPhase, TheTurnOffersOneAction) {
    // The horse on A is the only unit on the board.
    putHorse("A");
    const Buttons turn = turnButtons();
    std::vector<std::string> seen;
    const auto labels = [&] {
        std::string shown;
        // One character is recorded for each button of the turn panel, in the panel's order: "1"
        // if its label is drawn, "0" if not.
        for (std::size_t i = 0; i < turn.size(); ++i) shown += labelShown(turn[i]) ? "1" : "0";
        seen.push_back(shown);
    };
    TPoint afterAction{};
    Steps steps;
    // Player 0 ships its horse; player 1 owns no unit.
    steps.on(turnOf(0), [&] {
             labels();
             click(turn, kMakeAShipment)();
         })
        .on(Steps::text(kShipWhatTitle), click(shipWhatButtons(), kShipWhatHorse))
        .on(Steps::prompt(kSelectHorseToShip), clickOn("A"))
        .on(Steps::prompt(kMoveYourHorseTo), clickOn("C"))
        .on(turnOf(0), [&] {
            labels();
            afterAction = {plat::MouseX(), plat::MouseY()};
            click(turn, kMakeAShipment)();
        })
        .on(turnOf(0), click(turn, kMoveStockPile))
        .on(turnOf(0), click(turn, kEndShipment))
        .on(turnOf(1), [&] {
            labels();
            click(turn, kEndShipment)();
        });
    steps.install();
    play();
    EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
    // The first panel offers all three buttons. After the horse move only End Shipment is left,
    // and player 1, with no unit, has no Make a Shipment.
    EXPECT_EQ((std::vector<std::string>{"111", "001", "011"}), seen);
    EXPECT_EQ(465, afterAction.x);
    EXPECT_EQ(560, afterAction.y);
    // The horse ended on C and A holds nothing, so the clicks made after the action changed
    // nothing.
    EXPECT_EQ("A:00 C:01", items("AC"));
    EXPECT_EQ(0, territory("A").stockPile + territory("C").stockPile) << "the stockpile was not moved";
}

// A move that is cancelled or cannot be made leaves "Ship What?" open, and
// its Cancel leaves the action still to be made.
TEST_F(ShipmentPhase, AMoveThatMakesNothingKeepsTheMenuOpen) {
    putHorse("A");
    putWeapon("A");
    const Buttons turn = turnButtons();
    const Buttons menu = shipWhatButtons();
    std::vector<std::string> menus;
    Steps steps;
    steps.on(turnOf(0), click(turn, kMakeAShipment))
        .on(Steps::text(kShipWhatTitle), [&] {
            // Only the first showing of the menu is recorded. It must offer horse and weapon, the
            // two units on A, and no boat.
            menus.push_back(labelShown(menu[kShipWhatHorse]) && labelShown(menu[kShipWhatWeapon]) &&
                                    !labelShown(menu[kShipWhatBoat])
                                ? "horse weapon"
                                : "?");
            click(menu, kShipWhatHorse)();
        })
        .on(Steps::prompt(kSelectHorseToShip), Steps::clickIn(unitChoiceCancelBox()))
        .on(Steps::text(kShipWhatTitle), click(menu, kShipWhatWeapon))
        .on(Steps::prompt(kSelectWeaponToShip), clickOn("A"))
        .on(Steps::prompt(kMoveYourWeaponTo), clickOn("D"))
        .on(Steps::text(kShipWhatTitle), click(menu, kShipWhatCancel))
        .on(turnOf(0), [&] {
            // No action was made, so the turn still offers a shipment.
            EXPECT_TRUE(labelShown(turn[kMakeAShipment]));
            click(turn, kEndShipment)();
        })
        .on(turnOf(1), click(turn, kEndShipment));
    steps.install();
    play();
    EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
    EXPECT_EQ(std::vector<std::string>{"horse weapon"}, menus);
    EXPECT_EQ("A:11", items("A"));
}

TEST_F(ShipmentPhase, MovingTheStockpileIsTheTurnsAction) {
    placeTerritoryItem(territory("A").index, kStockPileItem);
    const Buttons turn = turnButtons();
    Steps steps;
    steps.on(turnOf(0), click(turn, kMoveStockPile))
        .on(Steps::prompt(kLocateStockpilePrompt), clickOn("D"))
        .on(Steps::prompt(kSelectThisTerritory), [] {
            // The question is described here by hand so that its Yes point can be found from it.
            const TPoint yes = answerPoint({.question = kSelectThisTerritory, .length = 19, .textOffset = 400 - 240},
                                           true);
            hl::Click(yes.x, yes.y);
        })
        .on(turnOf(0), [&] {
            // Moving the stockpile used up the turn's action, so its button is gone.
            EXPECT_FALSE(labelShown(turn[kMoveStockPile]));
            click(turn, kEndShipment)();
        })
        .on(turnOf(1), click(turn, kEndShipment));
    steps.install();
    play();
    EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
    EXPECT_EQ(0, territory("A").stockPile);
    EXPECT_EQ(1, territory("D").stockPile);
}

// The quit question stands over the turn panel; N goes back to the turn.
TEST_F(ShipmentPhase, QuitQuestionOverTheTurnPanel) {
    bool panelUnderQuestion = false;
    const Buttons turn = turnButtons();
    Steps steps;
    steps.on(turnOf(0), Steps::clickIn(kQuitBox))
        .on(Steps::message(kQuitQuestion), [&] {
            // Both turn buttons must still be drawn under the question.
            panelUnderQuestion = labelShown(turn[kEndShipment]) && labelShown(turn[kMoveStockPile]);
            // Answering 'n' must return to the same player's turn panel.
            hl::TypeChar('n');
        })
        .on(turnOf(0), click(turn, kEndShipment))
        .on(turnOf(1), click(turn, kEndShipment));
    steps.install();
    play();
    EXPECT_TRUE(steps.done()) << steps.taken() << " steps taken";
    EXPECT_TRUE(panelUnderQuestion);
}

}  // namespace
