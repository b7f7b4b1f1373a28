#include "phases/attack_strength.h"

#include <string>

#include "support/bordering_board.h"

namespace {

class AttackStrengthTest : public BorderingBoard {
protected:
    // What every attack does before counting: a clean record and list, the
    // target's own contribution preset.
    void prepareAttack(const std::string& target, int attacker) {
        Tfight& f = *g().fight;
        f.reset();
        for (const auto& entry : g().adjacentTileList.Walk()) entry->destroy();
        Tterritory& t = territory(target);
        f.fileIdentifier = target;
        f.attackingPlayer = attacker;
        f.defendingPlayer = t.playerIndex;
        f.defendTerritories = 1;
        f.defendHorses = t.horse;
        f.defendCities = t.city;
        f.defendWeapons = t.weapon;
        f.defendBoats = t.boats;
    }
};

TEST_F(AttackStrengthTest, IslandHasNoNeighboursAndDefendsWithItselfOnly) {
    Tterritory& island = territory("I");
    island.weapon = 1;
    island.boats = 3;
    prepareAttack("I", 0);
    EXPECT_EQ(calculateStrengths(), 0);
    EXPECT_EQ(g().fight->overallAttackingScore, 0);
    EXPECT_EQ(g().fight->overallDefendingScore, 1 + 3 + 3);
    EXPECT_EQ(g().fight->allies1Player, -1);
    EXPECT_EQ(g().fight->allies1Score, 0);
}

TEST_F(AttackStrengthTest, StrengthsAreSummedPerSide) {
    // The target holds a horse, a weapon and two boats; one defender
    // neighbour holds a city; the attacker borders with a horse-and-weapon
    // territory and a bare one; a third owner with a city, a weapon and
    // boats borders too.
    Tterritory& t = territory("T");
    t.horse = 1;
    t.weapon = 1;
    t.boats = 2;
    territory("C").city = 1;
    Tterritory& e = territory("E");
    e.playerIndex = 0;
    e.horse = 1;
    e.weapon = 1;
    territory("D").playerIndex = 0;
    Tterritory& b = territory("B");
    b.playerIndex = 2;
    b.city = 1;
    b.weapon = 1;
    b.boats = 3;

    prepareAttack("T", 0);
    EXPECT_EQ(calculateStrengths(), 4);
    const Tfight& f = *g().fight;
    EXPECT_EQ(f.overallDefendingScore, (1 + 1 + 0 + 3 + 2) + (1 + 0 + 1 + 0));
    EXPECT_EQ(f.overallAttackingScore, (1 + 1 + 0 + 3) + 1);
    EXPECT_EQ(f.attackTerritories, 2);
    EXPECT_EQ(f.defendTerritories, 2);
    EXPECT_EQ(f.allies1Player, 2);
    EXPECT_EQ(f.allies1Score, 1 + 1 + 3);
    EXPECT_EQ(f.allies1Territories, 1);
    EXPECT_EQ(f.allies2Player, -1);
    EXPECT_EQ(f.allies2Score, 0);
}

TEST_F(AttackStrengthTest, FirstTwoOtherOwnersInScanOrderBecomeAllies) {
    struct Case {
        int c, e, b, d;
        int ally1, ally2;
        int ally1Score, ally2Score;
        int attack, defence;
    };
    // Attacker 0, defender 1 (the target's owner).
    const Case cases[] = {
        {3, 2, 4, 0, 3, 2, 1, 1, 1, 1},   // the third other owner (B's) counts for nobody
        {0, 2, 2, 3, 2, 3, 2, 1, 1, 1},   // an ally's second territory adds to it
        {1, 0, 3, 3, 3, -1, 2, 0, 1, 2},  // one other owner only
        {2, 2, 2, 2, 2, -1, 4, 0, 0, 1},
    };
    for (const Case& c : cases) {
        territory("C").playerIndex = c.c;
        territory("E").playerIndex = c.e;
        territory("B").playerIndex = c.b;
        territory("D").playerIndex = c.d;
        prepareAttack("T", 0);
        calculateStrengths();
        const Tfight& f = *g().fight;
        SCOPED_TRACE(testing::Message() << "owners C" << c.c << " E" << c.e << " B" << c.b << " D" << c.d);
        EXPECT_EQ(f.allies1Player, c.ally1);
        EXPECT_EQ(f.allies2Player, c.ally2);
        EXPECT_EQ(f.allies1Score, c.ally1Score);
        EXPECT_EQ(f.allies2Score, c.ally2Score);
        EXPECT_EQ(f.overallAttackingScore, c.attack);
        EXPECT_EQ(f.overallDefendingScore, c.defence);
    }
}

}  // namespace
