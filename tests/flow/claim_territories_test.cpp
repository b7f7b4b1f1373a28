#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/claim_territories.h"
#include "flow/computer_claim.h"
#include "flow/front_end.h"
#include "flow/map_loading.h"
#include "flow/resource_deal.h"
#include "flow/startup.h"
#include "support/board_builder.h"
#include "support/flow_screen_fixture.h"
#include "support/scripted_player.h"
#include "support/working_dir.h"

namespace {

constexpr const char* kQuitQuestion = "Are you sure you want to quit (y/n)?: ";
// Where the pointer rests on Yes of "Select this Territory?" with the prompt
// at 130.
constexpr int kYesX = 431;
constexpr int kAnswerY = 510;

// Answers "Select this Territory?" where the game puts its labels.
void answerClaim(bool yes, hl::When when = {}) {
    const TPoint p = answerPoint(claimQuestion(), yes);
    hl::Click(p.x, p.y, when);
}

// Fifteen one-tile islands in a row: nothing borders anything, so every
// score is its resource alone.
const std::vector<std::string> kFifteenIslands = {"A0B0C0D0E0F0G0H0I0J0K0L0M0N0O"};

class Claiming : public FlowScreen {
protected:
    void SetUp() override {
        FlowScreen::SetUp();
        // Nothing here reads the frames but the test that keeps some.
        hl::SetDrawing(false);
    }

    // A game for one person: the computer is player 0, the human player 1.
    void onePerson(int difficulty) {
        g().gameInfo->players = 2;
        g().gameInfo->compPlayers = 1;
        g().gameInfo->difficulty = difficulty;
        auto computer = Tplayer::Create();
        computer->compPlayer();
        g().players[0] = computer;
        addHuman("green");
    }
    void people(int count) {
        g().gameInfo->players = count;
        g().gameInfo->compPlayers = 0;
        const char* colours[] = {"green", "red", "blue", "yellow"};
        for (int i = 0; i < count; ++i) addHuman(colours[i]);
    }
    void addHuman(const char* colour) {
        auto p = Tplayer::Create();
        p->humanPlayer = 1;
        p->colour = colour;
        p->determineColours();
        g().players[static_cast<std::size_t>(p->index)] = p;
    }

    // The scripted person at the claiming screen: at every prompt it clicks
    // the territory `choose` names for that player, and answers the
    // confirmation as `confirm` says. The test notes who claims what, in
    // claim order.
    std::function<int(int player)> choose = [](int) { return highestUnowned(); };
    std::function<bool(int territory)> confirm = [](int) { return true; };
    std::vector<std::string> prompts;
    std::vector<int> claimOwners;
    std::vector<int> claimedTerritories;
    int questions = 0;
    ScriptedPlayer person;

    static int highestUnowned() {
        int best = -1;
        for (const auto& t : game().territoryList.Walk())
            if (t->playerIndex == -1) best = std::max(best, t->index);
        return best;
    }

    void noteClaims() {
        std::vector<int> fresh;
        for (const auto& t : g().territoryList.Walk())
            if (t->playerIndex != -1 &&
                std::find(claimedTerritories.begin(), claimedTerritories.end(), t->index) == claimedTerritories.end())
                fresh.push_back(t->index);
        for (int t : fresh) {
            claimedTerritories.push_back(t);
            claimOwners.push_back(g().territories[static_cast<std::size_t>(t)]->playerIndex);
        }
    }

    void scriptPerson() {
        person.decide(Screen::ClaimPrompt, [this](const Decision& d) {
            prompts.push_back(g().gameText->txt1);
            return choose(d.player);
        });
        person.decide(Screen::ClaimQuestion, [this](const Decision& d) {
            ++questions;
            const bool yes = confirm(d.subject);
            if (yes) {
                // Noted now: a hand-over may follow before the next frame.
                claimedTerritories.push_back(d.subject);
                claimOwners.push_back(d.player);
            }
            return yes ? 1 : 0;
        });
        person.watch([this](Screen) { noteClaims(); });
        person.install();
    }

    std::string ownersText() {
        std::string s;
        for (int owner : claimOwners) s += owner == 0 && g().gameInfo->compPlayers == 1 ? 'C' : char('0' + owner);
        return s;
    }
};

// ---------------------------------------------------------------- against the computer

struct DifficultyCase {
    int territories;  // one-tile islands, the first of kFifteenIslands
    int difficulty;
    const char* claimOrder;  // C the computer, 1 the person, one letter per claim
    int computerTerritories;
};

class ClaimingAgainstTheComputer : public Claiming, public ::testing::WithParamInterface<DifficultyCase> {};

// The person always takes the highest free territory; the computer, with all
// scores 0, the lowest. Easy never hands over; Medium takes the rest once 4
// or fewer are free at its turn, Hard once 7 or fewer are, but only once the
// person holds land: on a map small enough for the hand-over to come at
// once, the person would otherwise be left with nothing.
TEST_P(ClaimingAgainstTheComputer, TakesTurnsThenHandsOver) {
    const DifficultyCase c = GetParam();
    buildBoard({kFifteenIslands[0].substr(0, static_cast<std::size_t>(2 * c.territories - 1))});
    onePerson(c.difficulty);
    scriptPerson();
    pickTerritories();
    noteClaims();

    EXPECT_EQ(ownersText(), c.claimOrder);
    EXPECT_EQ(g().players[0]->territories, c.computerTerritories);
    EXPECT_EQ(g().players[1]->territories, c.territories - c.computerTerritories);
    for (int t = 0; t < c.territories; ++t)
        EXPECT_EQ(g().territories[static_cast<std::size_t>(t)]->playerIndex, t < c.computerTerritories ? 0 : 1)
            << "territory " << t;
    EXPECT_EQ(g().pickerList.Count(), 0);
    EXPECT_EQ(g().adjacentTileList.Count(), 0);
    EXPECT_EQ(prompts.front(), "player 2 select a territory");
    EXPECT_EQ(plays("incbin::noBeep.wav"), 0);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ClaimingAgainstTheComputer,
                         ::testing::Values(DifficultyCase{15, 1, "C1C1C1C1C1C1C1C", 8},
                                           DifficultyCase{15, 2, "C1C1C1C1C1C1CCC", 9},
                                           DifficultyCase{15, 3, "C1C1C1C1CCCCCCC", 11},
                                           DifficultyCase{2, 2, "C1", 1},
                                           DifficultyCase{4, 2, "C1CC", 3},
                                           DifficultyCase{4, 3, "C1CC", 3},
                                           DifficultyCase{7, 3, "C1CCCCC", 6}));

// On the shipped maps everybody holds land long before the hand-over comes:
// a seeded claiming there gives every territory to the owner it always had,
// and draws nothing more.
TEST_F(Claiming, ShippedMapsAreClaimedAsTheyAlwaysWere) {
    struct Case {
        const char* map;
        int difficulty;
        const char* owners;  // by territory number: C the computer, 1 the person
        int nextDraw;
    };
    const Case cases[] = {
        {"Velmaran", 2, "CCCCCCCCCCCCCC111C1C1CC1C1CC1111111111", 335501},
        {"Velmaran", 3, "CCCCCCCCCCCCCCC11C1C1CC1C1CC1111111111", 335501},
        {"Isthmus", 2, "CCCCCCCCCCCCCCCC1C111111111111", 369410},
        {"Isthmus", 3, "CCCCCCCCCCCCCCCCCC111111111111", 369410},
        {"Shoals", 2, "CCCCCCCCCC1CC1CC11C1111111", 243203},
        {"Shoals", 3, "CCCCCCCCCCCCC1CC11C1111111", 243203},
        {"Riftsea", 2, "CCCCCCCCCCCCCC1C11C111CC11111111", 398571},
        {"Riftsea", 3, "CCCCCCCCCCCCCCCC11C111CC11111111", 398571},
        {"Twinvale", 2, "CCCCCCCCCCCCC111111111", 141538},
        {"Twinvale", 3, "CCCCCCCCCCCCCC11111111", 141538},
        {"Fourwind", 2, "CCCCCCCCCCCCCCCCCC11C1C1111111111111", 130533},
        {"Fourwind", 3, "CCCCCCCCCCCCCCCCCCC1C1C1111111111111", 130533},
    };
    WorkingDir inBuild(VELMARAN_BINARY_DIR);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " on difficulty " + std::to_string(c.difficulty));
        freshGame();
        ASSERT_TRUE(openGameDisplay(0));
        hl::SetLimits(600000, 20000);
        hl::SetDrawing(false);
        plat::SeedRandom(20261215);
        ASSERT_TRUE(loadMap(std::string(c.map) + ".map"));
        createTerritories();
        onePerson(c.difficulty);
        dealResources();
        hl::OnFlip([&](int) {
            if (hl::PendingInput() > 0) return;
            const std::string& line = g().gameText->txt1;
            if (line == claimPrompt(*g().players[1])) {
                const TPoint p = pointOnTerritory(highestUnowned());
                hl::Click(p.x, p.y);
            } else if (line == claimQuestion().question) {
                answerClaim(true);
            }
        });
        pickTerritories();
        hl::OnFlip(nullptr);
        std::string owners;
        for (const auto& t : g().territoryList.Walk()) owners += t->playerIndex == 0 ? 'C' : '1';
        EXPECT_EQ(owners, c.owners);
        EXPECT_EQ(plat::RandomInt(0, 999999), c.nextDraw);
    }
}

TEST_F(Claiming, HandOverThresholds) {
    EXPECT_FALSE(handsOverRemaining(1, 1));
    EXPECT_FALSE(handsOverRemaining(2, 5));
    EXPECT_TRUE(handsOverRemaining(2, 4));
    EXPECT_FALSE(handsOverRemaining(3, 8));
    EXPECT_TRUE(handsOverRemaining(3, 7));
}

// The hand-over gives the rest at once: no frame, no wait, no sound.
TEST_F(Claiming, HandOverIsSilentAndImmediate) {
    buildBoard(kFifteenIslands);
    onePerson(3);
    g().territories[14]->playerIndex = 1;
    hl::ClearSoundLog();
    const auto before = hl::Now();
    const int frames = hl::FrameNumber();
    giveRemainingTerritories();
    EXPECT_EQ(hl::Now(), before);
    EXPECT_EQ(hl::FrameNumber(), frames);
    EXPECT_TRUE(hl::SoundLog().empty());
    EXPECT_EQ(g().players[0]->territories, 14);
    EXPECT_EQ(g().territories[14]->playerIndex, 1);
    EXPECT_EQ(g().territories[3]->colour, "orange");
}

// ---------------------------------------------------------------- the computer's score sheets

// X is gold and borders A and B (the computer's) and C (the person's):
// 5 + 2 - 1 = 6. Z has no resource and touches nothing owned: 0.
TEST_F(Claiming, ScoreSheetsCountResourceAndNeighbours) {
    buildBoard({"AXB0Z", "0C000"});  // A 0, X 1, B 2, Z 3, C 4
    onePerson(1);
    g().territories[1]->gold = 1;
    for (int owned : {0, 2}) g().territories[static_cast<std::size_t>(owned)]->playerIndex = 0;
    g().territories[4]->playerIndex = 1;

    scoreUnownedTerritories();
    ASSERT_EQ(g().pickerList.Count(), 2);
    const auto x = g().territoryPickers[1];
    const auto z = g().territoryPickers[3];
    ASSERT_TRUE(x && z);
    EXPECT_EQ(x->index, 0);
    EXPECT_EQ(z->index, 1);
    EXPECT_EQ(x->gold, 5);
    EXPECT_EQ(x->ownedAdjacentTerritories, 2);
    EXPECT_EQ(x->enemyAdjacentTerritories, -1);
    EXPECT_EQ(x->overallScore, 6);
    EXPECT_EQ(z->overallScore, 0);
    EXPECT_EQ(g().fight->fileIdentifier, "");
    EXPECT_EQ(g().adjacentTileList.Count(), 0);
    EXPECT_EQ(bestScoreSheet(), x);
    discardScoreSheets();
    EXPECT_EQ(g().pickerList.Count(), 0);
}

TEST_F(Claiming, ResourceWeights) {
    buildBoard({"A0B0C0D0E0F"});
    onePerson(1);
    g().territories[0]->gold = 1;
    g().territories[1]->grazing = 1;
    g().territories[2]->iron = 1;
    g().territories[3]->coal = 1;
    g().territories[4]->trees = 1;
    scoreUnownedTerritories();
    std::vector<int> scores;
    for (const auto& sheet : g().pickerList.Walk()) scores.push_back(sheet->overallScore);
    EXPECT_EQ(scores, (std::vector<int>{5, 5, 3, 3, 2, 0}));
    discardScoreSheets();
}

// B and C are both gold; the computer takes B, the lower number, blinks it
// for a second, and leaves no score sheet behind.
TEST_F(Claiming, EqualScoresGoToTheLowerTerritoryNumber) {
    buildBoard({"A0B0C"});
    onePerson(1);
    g().territories[1]->gold = 1;
    g().territories[2]->gold = 1;
    int blinkFrames = 0;
    hl::OnFlip([&](int) {
        ++blinkFrames;
        EXPECT_FALSE(plat::MouseVisible()) << "the pointer hides while the computer chooses";
    });
    const auto before = hl::Now();
    EXPECT_FALSE(computerClaimTurn(*g().players[0]));
    const auto took = hl::Now() - before;
    EXPECT_GE(took, 1000);
    EXPECT_LT(took, 1100);
    EXPECT_GT(blinkFrames, 30);
    EXPECT_EQ(g().territories[1]->playerIndex, 0);
    EXPECT_EQ(g().territories[2]->playerIndex, -1);
    EXPECT_EQ(g().players[0]->territories, 1);
    EXPECT_EQ(g().pickerList.Count(), 0);
    EXPECT_TRUE(plat::MouseVisible());
}

// ---------------------------------------------------------------- clicks of a person

// An owned territory beeps, water does nothing and so does a press below the
// map's click area; only the free territory brings the question.
TEST_F(Claiming, OnlyAFreeTerritoryIsAsked) {
    buildBoard({"A0B"});
    people(2);
    g().territories[0]->playerIndex = 1;
    g().players[1]->territories = 1;
    int step = 0;
    hl::OnFlip([&](int) {
        if (g().gameText->txt1 == "player 1 select a territory" && step == 0) {
            step = 1;
            const auto t = hl::Now();
            const TPoint owned = pointOnTerritory(0);
            const TPoint free = pointOnTerritory(1);
            hl::Click(owned.x, owned.y, hl::When::AtTime(t + 50));
            hl::Click(24, 8, hl::When::AtTime(t + 100));  // water between them
            hl::Click(100, 521, hl::When::AtTime(t + 150));
            hl::Click(free.x, free.y, hl::When::AtTime(t + 200));
        } else if (g().gameText->txt1 == "Select this Territory?" && hl::PendingInput() == 0) {
            ++questions;
            EXPECT_GE(hl::Now(), 200);
            EXPECT_EQ(plays("incbin::noBeep.wav"), 1);
            answerClaim(true);
        }
    });
    pickTerritories();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(plays("incbin::noBeep.wav"), 1);
    for (const auto& e : hl::SoundLog()) EXPECT_EQ(e.channel, -1) << e.sound;
    EXPECT_EQ(g().territories[1]->playerIndex, 0);
}

// No gives the territory its plain land back and asks the same person again;
// then the two people alternate, and nobody hands over even on Hard.
TEST_F(Claiming, NoKeepsTheTurnAndPeopleAlternate) {
    buildBoard({"A0B0C0D"});
    people(2);
    g().gameInfo->difficulty = 3;
    g().territories[2]->grazing = 1;
    int refusals = 0;
    confirm = [&](int) { return refusals++ > 0; };
    bool pointerChecked = false;
    choose = [&](int) {
        if (!pointerChecked) {
            EXPECT_EQ(plat::MouseX(), 300);
            EXPECT_EQ(plat::MouseY(), 300);
            pointerChecked = true;
        }
        return highestUnowned();
    };
    scriptPerson();
    pickTerritories();
    noteClaims();

    EXPECT_EQ(prompts, (std::vector<std::string>{"player 1 select a territory", "player 1 select a territory",
                                                 "player 2 select a territory", "player 1 select a territory",
                                                 "player 2 select a territory"}));
    EXPECT_EQ(claimOwners, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(claimedTerritories, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(g().players[0]->territories, 2);
    EXPECT_EQ(g().players[1]->grazing, 1);
    EXPECT_EQ(g().players[0]->grazing, 0);
    EXPECT_EQ(g().territories[3]->colour, "green");
    // Every tile of a claimed territory wears its owner's colour, the
    // highlight included.
    const auto green = plat::LoadImage("incbin::greenLand.png", -1);
    const TPoint d = pointOnTerritory(3);
    EXPECT_EQ(g().tileGrid[d.x / 16][d.y / 16]->picture, green);
    // After the very last claim the pointer stays on the answer.
    EXPECT_EQ(plat::MouseX(), kYesX);
    EXPECT_EQ(plat::MouseY(), kAnswerY);
}

TEST_F(Claiming, RefusedTerritoryGetsPlainLandBack) {
    buildBoard({"AA", "AA"});
    people(1);
    bool sawRefusal = false;
    confirm = [&](int) {
        if (sawRefusal) return true;
        sawRefusal = true;
        return false;
    };
    int promptsSeen = 0;
    choose = [&](int) {
        if (++promptsSeen == 2) {
            // Back at the prompt after No: unowned, every tile plain land.
            const auto land = plat::LoadImage("incbin::land.png", -1);
            EXPECT_EQ(g().territories[0]->playerIndex, -1);
            for (int x = 0; x < 2; ++x)
                for (int y = 0; y < 2; ++y) EXPECT_EQ(g().tileGrid[x][y]->picture, land);
            EXPECT_EQ(plat::MouseX(), 8) << "the pointer is back where the territory was clicked";
        }
        return 0;
    };
    scriptPerson();
    pickTerritories();
    EXPECT_EQ(promptsSeen, 2);
    EXPECT_EQ(g().territories[0]->playerIndex, 0);
}

// ---------------------------------------------------------------- clicks given before a screen waits

// A click made while the computer's choice blinks chooses nothing on the
// person's turn that follows; an Escape pressed meanwhile stays counted for
// the year loop.
TEST_F(Claiming, ClicksDuringTheComputersTurnAreNotAnsweredLater) {
    buildBoard(kFifteenIslands);
    onePerson(1);
    const TPoint early = pointOnTerritory(10);
    hl::Click(early.x, early.y, hl::When::AtTime(500));
    hl::TapKey(plat::KEY_ESCAPE, hl::When::AtTime(600));
    hl::OnFlip([&](int) {
        noteClaims();
        if (hl::PendingInput() > 0) return;
        const std::string& line = g().gameText->txt1;
        if (line.rfind("player ", 0) == 0) {
            const TPoint p = pointOnTerritory(highestUnowned());
            hl::Click(p.x, p.y, hl::When::AtTime(hl::Now() + 50));
        } else if (line == claimQuestion().question) {
            answerClaim(true);
        }
    });
    pickTerritories();
    noteClaims();
    ASSERT_GE(claimOwners.size(), 2u);
    EXPECT_EQ(claimOwners[1], 1);
    EXPECT_EQ(claimedTerritories[1], 14) << "the person's first claim is the territory clicked on the prompt";
    EXPECT_EQ(plat::KeyPressCount(plat::KEY_ESCAPE), 1);
}

// ---------------------------------------------------------------- the quit question

// The Quit word with "x" then "n": the question stays for the x, and the
// claiming goes on after the n. Q tapped alone does nothing.
TEST_F(Claiming, QuitQuestionAnsweredNoGoesOn) {
    buildBoard({"A"});
    people(1);
    int step = 0;
    hl::OnFlip([&](int) {
        if (hl::PendingInput() > 0) return;
        const std::string& line = g().gameText->txt1;
        const bool asking = g().gameText->infoBoxTxt == kQuitQuestion;
        if (step == 0 && line == "player 1 select a territory") {
            step = 1;
            hl::TapKey(plat::KEY_Q, hl::When::AtTime(hl::Now() + 20));
            hl::Click(775, 120, hl::When::AtTime(hl::Now() + 100));
        } else if (step == 1 && asking) {
            step = 2;
            EXPECT_FALSE(plat::MouseVisible());
            hl::TypeText("x");
        } else if (step >= 2 && step < 6) {
            ++step;  // a few frames with the x typed: still asking
        } else if (step == 6) {
            step = 7;
            hl::TypeText("n");
        } else if (step == 7) {
            step = 8;  // the pass that reads the n
        } else if (step == 8) {
            // One frame without the box once answered, the pointer back.
            step = 9;
            EXPECT_TRUE(plat::MouseVisible());
            const TPoint p = pointOnTerritory(0);
            hl::Click(p.x, p.y, hl::When::AtTime(hl::Now() + 50));
        } else if (step == 9 && line == claimQuestion().question) {
            step = 10;
            answerClaim(true);
        }
    });
    pickTerritories();
    EXPECT_EQ(step, 10);
    EXPECT_EQ(g().territories[0]->playerIndex, 0);
}

// The quit question ignores clicks: one made while it is up chooses no
// territory once "n" has answered it.
TEST_F(Claiming, ClicksDuringTheQuitQuestionAreNotAnsweredAfterIt) {
    buildBoard({"A0B"});
    people(1);
    int step = 0;
    hl::OnFlip([&](int) {
        noteClaims();
        if (hl::PendingInput() > 0) return;
        const std::string& line = g().gameText->txt1;
        const bool asking = g().gameText->infoBoxTxt == kQuitQuestion;
        if (step == 0 && line == "player 1 select a territory") {
            step = 1;
            hl::Click(775, 120, hl::When::AtTime(hl::Now() + 50));  // Quit
        } else if (step == 1 && asking) {
            step = 2;
            const TPoint b = pointOnTerritory(1);
            hl::Click(b.x, b.y, hl::When::AtTime(hl::Now() + 50));
            hl::TypeText("n", hl::When::AtTime(hl::Now() + 100));
        } else if (step == 2 && plat::MouseVisible()) {
            step = 3;  // answered: the pointer is back
            const TPoint a = pointOnTerritory(0);
            hl::Click(a.x, a.y, hl::When::AtTime(hl::Now() + 200));
        } else if (line == claimQuestion().question) {
            answerClaim(true);
        } else if (step == 3 && line == "player 1 select a territory") {
            step = 4;
            const TPoint b = pointOnTerritory(1);
            hl::Click(b.x, b.y);
        }
    });
    pickTerritories();
    noteClaims();
    EXPECT_EQ(step, 4);
    EXPECT_EQ(claimedTerritories, (std::vector<int>{0, 1}));
}

// Q held during a press outside the map, then "y": the game is cleared, the
// menu music stops and the claiming leaves for the main menu.
TEST_F(Claiming, QuitQuestionAnsweredYesLeavesForTheMenu) {
    buildBoard({"A0B"});
    onePerson(1);
    int step = 0;
    hl::OnFlip([&](int) {
        if (hl::PendingInput() > 0) return;
        if (step == 0 && g().gameText->txt1 == "player 2 select a territory") {
            step = 1;
            hl::KeyDown(plat::KEY_Q);
            hl::Click(700, 560, hl::When::AtTime(hl::Now() + 20));
            hl::KeyUp(plat::KEY_Q, hl::When::AtTime(hl::Now() + 40));
        } else if (step == 1 && g().gameText->infoBoxTxt == kQuitQuestion) {
            step = 2;
            hl::TypeText("y");
        }
    });
    EXPECT_THROW(pickTerritories(), ReturnToFrontEnd);
    EXPECT_EQ(step, 2);
    EXPECT_EQ(g().playerList.Count(), 0);
    EXPECT_EQ(g().territoryList.Count(), 0);
    EXPECT_EQ(g().tileList.Count(), 0);
    EXPECT_EQ(g().pickerList.Count(), 0);
    EXPECT_EQ(pauseTimes(hl::ChannelIndex(g().menuChannel)).size(), 1u);
}

// ---------------------------------------------------------------- how it looks

// The person's prompt is drawn once and then waits for a press; hidden and
// shown again, the window gets the board back at once.
TEST_F(Claiming, ThePromptShowsAgainWhenItsWindowIsShownAgain) {
    buildBoard(kFifteenIslands);
    onePerson(1);
    hl::SetDrawing(true);
    hl::Rgba islandShown{};
    int promptFrame = 0;
    std::int64_t shownAt = 0;
    hl::OnFlip([&](int frame) {
        if (g().gameText->txt1 != claimPrompt(*g().players[1]) || promptFrame != 0) return;
        promptFrame = frame;
        islandShown = hl::Pixel(8, 8);  // the computer's island, in its colour
        shownAt = hl::Now() + 300;
        hl::HideWindow(hl::When::AtTime(shownAt - 100));
        hl::ShowWindow(hl::When::AtTime(shownAt));
        hl::CloseWindow(hl::When::AtTime(shownAt + 300));
    });
    EXPECT_THROW(pickTerritories(), plat::ProgramEnded);
    ASSERT_NE(promptFrame, 0);
    EXPECT_EQ(hl::FrameNumber(), promptFrame);
    EXPECT_EQ(hl::PictureShownAgainAt(), std::vector<std::int64_t>{shownAt});
    EXPECT_EQ(hl::WindowPixel(8, 8), islandShown);
    EXPECT_NE(islandShown, (hl::Rgba{0, 0, 0, 255}));
}


// Frames of a shipped map for a look: the computer's choice blinking, and
// the person's confirmation with the territory blinking.
TEST_F(Claiming, FramesOnAShippedMap) {
    WorkingDir inBuild(VELMARAN_BINARY_DIR);
    ASSERT_TRUE(loadMap("Velmaran.map"));
    createTerritories();
    onePerson(1);
    const std::filesystem::path dir = std::filesystem::path(VELMARAN_BINARY_DIR) / "frames";
    std::filesystem::create_directories(dir);
    int blinkFrames = 0;
    int questionFrames = 0;
    int claimsMade = 0;
    // Only the two frames kept are drawn; each is drawn whole.
    hl::OnFlip([&](int) {
        if (g().pickerList.Count() > 0) {
            ++blinkFrames;
            if (blinkFrames == 24) hl::SetDrawing(true);
            if (blinkFrames == 25) {
                EXPECT_TRUE(hl::SaveFrame((dir / "claim_computer_blink.png").string()));
                hl::SetDrawing(false);
            }
        }
        if (hl::PendingInput() > 0) return;
        const std::string& line = g().gameText->txt1;
        if (line == claimPrompt(*g().players[1])) {
            const TPoint p = pointOnTerritory(highestUnowned());
            hl::Click(p.x, p.y);
        } else if (line == claimQuestion().question) {
            if (++questionFrames == 11 && claimsMade == 3) hl::SetDrawing(true);
            if (questionFrames == 12 && claimsMade == 3) {
                EXPECT_TRUE(hl::SaveFrame((dir / "claim_confirm.png").string()));
                hl::SetDrawing(false);
            }
            if (questionFrames >= 12) {
                questionFrames = 0;
                ++claimsMade;
                answerClaim(true);
            }
        }
    });
    pickTerritories();
    EXPECT_EQ(unownedTerritories(), 0);
    EXPECT_GE(claimsMade, 4);
}

}  // namespace
