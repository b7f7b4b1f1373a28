// Deciding an attack: luck, the result texts, what a success hands over and
// what a repulse takes away.
#include "phases/attack_resolution.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/colour_images.h"
#include "model/map_click.h"
#include "phases/city_placement.h"
#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/people_on_board.h"

namespace {

namespace hl = plat::headless;


// Gives each test an attacker and a defender, added in that order as "green" and "red", plus
// helpers to build a city, preset a fight, check a territory's pictures and count played sounds.
class AttackResolution : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        attacker = addPerson("green");
        defender = addPerson("red");
    }

    Tterritory& territory(const std::string& id) { return territoryNamed(id); }
    // A city as the city screen builds it.
    void buildCity(const std::string& id) {
        Tterritory& t = territory(id);
        t.city = 1;
        // The owner's city total moves with the flag: in CityCapture the attacker starts with one
        // city (C) and the defender with two (X, W), and a capture turns these into two and one.
        playerByIndex(t.playerIndex)->cities += 1;
        setCityTiles(t.index, id, t.playerIndex);
        // Doubling marks the city and the owner's own territories around it, so the defender's D,
        // next to the attacker's C, starts undoubled.
        doubleCityTerritory(t);
    }

    void planFight(const std::string& target, int attack, int defence) {
        // The shared fight record is reset first so that flags left by an earlier case of a
        // looping test are gone.
        Tfight& f = *g().fight;
        f.reset();
        f.territory = territory(target).index;
        f.fileIdentifier = target;
        f.attackingPlayer = attacker->index;
        // The defender is taken from the target's current owner, not from the defender member.
        f.defendingPlayer = territory(target).playerIndex;
        f.overallAttackingScore = attack;
        f.overallDefendingScore = defence;
    }

    // True when every tile of the territory shows that colour's land picture; a territory with no
    // tiles also gives true.
    bool landShows(const std::string& id, const std::string& colour) {
        const auto picture = plat::LoadImage(landImage(colour), -1);
        for (const auto& tile : g().tileList.Walk())
            if (tile->fileIdentifier == id && tile->picture != picture) return false;
        return true;
    }

    int played(const std::string& sound) {
        int n = 0;
        // Only Play events of the named sound count; each comparison adds 0 or 1.
        for (const auto& e : hl::SoundLog()) n += e.action == hl::SoundEvent::Play && e.sound == sound;
        return n;
    }

    std::shared_ptr<Tplayer> attacker;
    std::shared_ptr<Tplayer> defender;
};

// Half the year rounded up, as (year + 1) / 2: year 1 gives 1, year 10 gives 5, year 11 gives 6.
TEST_F(AttackResolution, LuckRangeIsHalfTheYearRoundedUp) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {10, 5}, {11, 6}};
    for (const auto& [year, range] : cases) EXPECT_EQ(range, luckRange(year)) << "year " << year;
}

// The attacker's luck is drawn first, then the defender's, each over the
// whole range of the year; a tie holds.
TEST_F(AttackResolution, LuckIsDrawnAttackerFirstAndATieHolds) {
    for (int year : {1, 2, 5, 9}) {
        g().gameInfo->turn = year;
        const int range = luckRange(year);
        // RandomInt includes both ends, so each of the range + 1 values from 0 to range must turn
        // up within 200 draws.
        std::vector<bool> seen(static_cast<std::size_t>(range + 1), false);
        for (int n = 1; n <= 200; ++n) {
            const int seed = spreadSeed(n);
            plat::SeedRandom(seed);
            const int a = plat::RandomInt(0, range);
            const int d = plat::RandomInt(0, range);
            seen[static_cast<std::size_t>(a)] = true;
            for (int lead : {-3, -1, 0, 1}) {
                // Reseeding makes attackHolds draw the same a and d in the same order; for lead -1
                // with a = 3 and d = 2 the attack has 9 + 3 = 12 against 10 + 2 = 12 and holds.
                plat::SeedRandom(seed);
                EXPECT_EQ(10 + lead + a >= 10 + d, attackHolds(10 + lead, 10)) << "year " << year << " seed " << seed;
            }
        }
        for (bool s : seen) EXPECT_TRUE(s) << "year " << year << ": some luck from 0 to " << range << " never drawn";
    }
}

TEST_F(AttackResolution, FiveAgainstSevenNeedsTwoPointsOfLuck) {
    for (int n = 1; n <= 100; ++n) {
        const int seed = spreadSeed(n);
        // In year 1 the range is 1, so luck closes a gap of at most 1 and the two-point gap never
        // closes.
        g().gameInfo->turn = 1;
        plat::SeedRandom(seed);
        EXPECT_FALSE(attackHolds(5, 7)) << "seed " << seed;
    }
    // Year 5 gives a range of 3, so only draws where a - d is 2 or 3 hold.
    g().gameInfo->turn = 5;
    int held = 0;
    for (int n = 1; n <= 100; ++n) {
        const int seed = spreadSeed(n);
        plat::SeedRandom(seed);
        const int a = plat::RandomInt(0, 3);
        const int d = plat::RandomInt(0, 3);
        plat::SeedRandom(seed);
        const bool holds = attackHolds(5, 7);
        EXPECT_EQ(a - d >= 2, holds);
        held += holds;
    }
    // At least one of the hundred seeds must hold, so the year-5 half cannot pass on failures
    // alone.
    EXPECT_GT(held, 0);
}

TEST_F(AttackResolution, ResultTextsCountTheLosersLead) {
    struct Case {
        bool succeeded;
        int attack, defence;
        std::string text;
    };
    // One exclamation mark per point the loser led by, none when it did not lead: a success at 5
    // against 7 gives two, a repulse at 8 against 5 gives three, and ties or a loser behind give
    // none.
    const Case cases[] = {
        {true, 5, 7, "Attack is Successful!!"}, {true, 7, 7, "Attack is Successful"},
        {true, 9, 7, "Attack is Successful"},   {false, 8, 5, "Attack is Repulsed!!!"},
        {false, 5, 5, "Attack is Repulsed"},    {false, 2, 6, "Attack is Repulsed"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, attackResultText(c.succeeded, c.attack, c.defence));
}

// V and C are the attacker's (C a city); X and W are the defender's cities.
// Y borders the city X only, Z borders X and W; D borders the attacker's
// city C.
class CityCapture : public AttackResolution {
protected:
    void SetUp() override {
        AttackResolution::SetUp();
        buildBoard({"VXXW0C", "VYZW0D"});
        own("V", *attacker);
        own("C", *attacker);
        for (const char* id : {"X", "Y", "Z", "W", "D"}) own(id, *defender);
        give("V", &Tterritory::iron);
        give("X", &Tterritory::coal);
        give("Y", &Tterritory::gold);
        give("Z", &Tterritory::trees);
        give("W", &Tterritory::coal);
        give("C", &Tterritory::iron);
        give("D", &Tterritory::gold);
        // Pictures are cleared so that the checks see only the ones the capture sets.
        for (const auto& t : g().territoryList.Walk()) t->resourcePic = nullptr;
        buildCity("X");
        buildCity("W");
        buildCity("C");
    }
    // The doubled territories' letters are sorted so the comparison does not depend on list order.
    std::string doubled() {
        std::string ids;
        for (const auto& t : g().territoryList.Walk())
            if (t->resDoubled == 1) ids += t->fileIdentifier;
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(CityCapture, ACapturedCityMovesWithItsDoublingOnBothSides) {
    ASSERT_EQ("CWXYZ", doubled());
    // Attack 3 against defence 2: the losing defender did not lead, so the text carries no
    // exclamation mark.
    EXPECT_EQ(kAttackSucceeded, attackSucceeds(territory("X").index, attacker->index, defender->index, 3, 2));
    EXPECT_EQ("CVWXZ", doubled()) << "V now borders the attacker's city; Y bordered only the lost one";
    EXPECT_EQ(g().gameInfo->goldPic, territory("Y").resourcePic);
    EXPECT_EQ(doubledResourcePicture(territory("V")), territory("V").resourcePic);
    EXPECT_EQ(2, attacker->cities);
    EXPECT_EQ(1, defender->cities);
    EXPECT_EQ(attacker->index, territory("X").playerIndex);
    EXPECT_EQ("green", territory("X").colour);
    EXPECT_TRUE(landShows("X", "green"));
    // V, C and X for the attacker; Y, Z, W and D stay with the defender.
    EXPECT_EQ(3, attacker->territories);
    EXPECT_EQ(4, defender->territories);
    EXPECT_EQ(0, g().fight->defenderEliminated);
    EXPECT_EQ("Attack is Successful", g().fight->fightText);
    // "Attack is Successful" has 20 characters; with "!!!" added it has 23.
    EXPECT_EQ(20, g().fight->fightTextLgth);
    EXPECT_EQ(1, played("incbin::conquestWin.ogg"));
}

TEST_F(CityCapture, CapturedLandIsDoubledExactlyWhenItBordersTheAttackersCity) {
    // Defence 4 against attack 1 is a lead of 3 for the loser, hence three marks.
    attackSucceeds(territory("Y").index, attacker->index, defender->index, 1, 4);
    EXPECT_EQ("CWXZ", doubled()) << "Y bordered only the defender's city";
    EXPECT_EQ(g().gameInfo->goldPic, territory("Y").resourcePic);
    EXPECT_EQ("Attack is Successful!!!", g().fight->fightText);
    EXPECT_EQ(23, g().fight->fightTextLgth);

    attackSucceeds(territory("D").index, attacker->index, defender->index, 1, 1);
    EXPECT_EQ("CDWXZ", doubled()) << "D borders the attacker's city C";
}

TEST_F(AttackResolution, TheLastTerritoryGivesUpItsStockpileUnitsAndPlayer) {
    buildBoard({"AB0", "000"});
    own("A", *attacker);
    own("B", *defender);
    Tterritory& b = territory("B");
    b.stockPile = 1;
    b.stockPileX = 16;
    b.horse = 1;
    b.weapon = 1;
    b.boats = 1;
    // The port tile carries B's one boat, so the map agrees with B's boat count.
    g().tileGrid[2][0]->boat = 1;
    g().tileGrid[2][0]->boatTerritoryIndex = b.index;
    defender->coal = 3;
    defender->iron = 1;
    defender->trees = 4;
    defender->gold = 2;
    defender->horses = 5;
    attacker->coal = 1;
    attacker->horses = 1;
    attacker->boats = 2;

    // A tie at 4. Taking B leaves the defender with no territory, so it is marked eliminated and
    // its stockpile goods pass to the attacker: coal 1 + 3 = 4, iron 1, trees 4, gold 2.
    attackSucceeds(b.index, attacker->index, defender->index, 4, 4);
    const Tfight& f = *g().fight;
    EXPECT_EQ(1, f.stockPileLooted);
    EXPECT_EQ(1, f.defenderEliminated);
    EXPECT_EQ(0, defender->alive);
    EXPECT_EQ(0, b.stockPile);
    EXPECT_EQ(0, b.stockPileX);
    EXPECT_EQ((std::vector<int>{4, 1, 4, 2}),
              (std::vector<int>{attacker->coal, attacker->iron, attacker->trees, attacker->gold}));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}),
              (std::vector<int>{defender->coal, defender->iron, defender->trees, defender->gold}));
    EXPECT_EQ(1, defender->stockPileRaided);
    EXPECT_EQ(5, defender->horses) << "horses are not looted";
    // The captured horse, weapon and boat each add one to the attacker's horses, weapons and
    // boats, while the defender's horse count stays.
    EXPECT_EQ(2, attacker->horses);
    EXPECT_EQ(1, attacker->weapons);
    EXPECT_EQ(3, attacker->boats);
    EXPECT_EQ(1, b.horse) << "the units stay on the captured land";
}

// B is the target; its port (2, 0) holds the boat brought to the attack.
class BroughtForces : public AttackResolution {
protected:
    void SetUp() override {
        AttackResolution::SetUp();
        hl::SetDrawing(false);
        // B's tiles fill column 1, so the water in column 2 gives B the two ports (2,0) and (2,1).
        buildBoard({"AB0", "AB0"});
        own("A", *attacker);
        own("B", *defender);
    }
};

TEST_F(BroughtForces, ARepulseLosesWhatWasBroughtOntoTheTarget) {
    struct Case {
        int boat, horse, weapon;
    };
    const Case cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boat " << c.boat << " horse " << c.horse << " weapon " << c.weapon);
        Tterritory& b = territory("B");
        // Every case puts B back to the same owner, units and two port boats before the fight.
        b.playerIndex = defender->index;
        b.colour = defender->colour;
        b.horse = 1;
        b.weapon = 1;
        b.boats = 2;
        for (int y : {0, 1}) {
            g().tileGrid[2][y]->boat = 1;
            g().tileGrid[2][y]->boatTerritoryIndex = b.index;
        }
        // The defender leads by 50, so the attack is expected to be repulsed.
        planFight("B", 0, 50);
        Tfight& f = *g().fight;
        f.forces = 1;
        f.forcesBoat = c.boat;
        f.fBoatAdded = c.boat;
        f.fHorseAdded = c.horse;
        f.fWeaponAdded = c.weapon;
        // The brought boat sits on port (2,1); a repulse that loses it empties that port only, and
        // (2,0) keeps its boat.
        g().shipment->bFinalTileX = 2;
        g().shipment->bFinalTileY = 1;

        EXPECT_EQ(kAttackRepulsed, resolveAttack());
        EXPECT_EQ(2 - c.boat, b.boats);
        EXPECT_EQ(1 - c.boat, g().tileGrid[2][1]->boat);
        EXPECT_EQ(1, g().tileGrid[2][0]->boat);
        EXPECT_EQ(1 - c.horse, b.horse);
        EXPECT_EQ(1 - c.weapon, b.weapon);
        EXPECT_EQ(defender->index, b.playerIndex);
        EXPECT_TRUE(landShows("B", "red")) << "the blink's pictures are painted over";
        EXPECT_EQ("Attack is Repulsed", f.fightText);
        EXPECT_EQ(18, f.fightTextLgth);
    }
    // One losing sound is expected for each of the four cases.
    EXPECT_EQ(4, played("incbin::conquestLose.ogg"));
}

TEST_F(BroughtForces, TheSuspenseGainsADotEveryHalfSecondAndATieSucceeds) {
    // A seed whose two luck draws are equal.
    g().gameInfo->turn = 7;
    // Year 7 gives luckRange 4; the first seed whose two draws from 0 to 4 are equal turns 6
    // against 6 into a tie, which succeeds.
    int seed = 1;
    for (;; ++seed) {
        plat::SeedRandom(seed);
        if (plat::RandomInt(0, 4) == plat::RandomInt(0, 4)) break;
    }
    std::vector<std::string> lines;
    // Each change of txt1 is recorded, giving the suspense line at each stage as it grows.
    hl::OnFlip([&](int) {
        const std::string& line = g().gameText->txt1;
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    });
    planFight("B", 6, 6);
    plat::SeedRandom(seed);
    const std::int64_t start = hl::Now();
    EXPECT_EQ(kAttackSucceeded, resolveAttack());
    EXPECT_GE(hl::Now() - start, 5000);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ("Attack is ", lines.front());
    // With a dot added every half second the tenth line carries nine dots, and the suspense takes
    // at least 5000 on the headless clock.
    EXPECT_EQ("Attack is  . . . . . . . . .", lines[9]);
    EXPECT_EQ("", g().gameText->txt1) << "the lines are empty afterwards";
    EXPECT_EQ(1, played("incbin::vlxAttackSE.ogg"));
    EXPECT_EQ(attacker->index, territory("B").playerIndex);
    EXPECT_EQ("Attack is Successful", g().fight->fightText);
}

}  // namespace
