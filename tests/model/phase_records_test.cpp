/*
 * Checks the reset and default values of the per-phase record types that the game fixture holds:
 * the fight, the shipment, the route moves, trading, victory, the water-tile visit counter,
 * territory items and boat tiles. Each test sets some fields to other values, then calls reset or
 * a removal method and compares the result against fixed values. Those expected values pin down
 * the state the game relies on between phases. The helper expectNoAttackPlanned describes the
 * fight's state with nobody involved, and it is checked both before any change and after reset.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

// The "no attack" state has all four player slots at -1, every count and flag at zero and every
// text empty; -1 marks no player because 0 is a real player index. A field added to Tfight escapes
// this check unless it is added here.
void expectNoAttackPlanned(const Tfight& f) {
    EXPECT_EQ(f.attackingPlayer, -1);
    EXPECT_EQ(f.defendingPlayer, -1);
    EXPECT_EQ(f.allies1Player, -1);
    EXPECT_EQ(f.allies2Player, -1);
    // The numeric fields are gathered into one array so that a single loop can check them all,
    // including the flags stored as ints.
    const int counts[] = {
        f.attackNumber, f.attackWeapons, f.attackHorses, f.defendWeapons, f.defendHorses,
        f.defendBoats, f.attackTerritories, f.defendTerritories, f.attackCities,
        f.defendCities, f.forces, f.forcesWeapon, f.forcesHorse, f.forcesBoat,
        f.fWeaponAdded, f.fHorseAdded, f.fBoatAdded, f.allies1Score, f.allies1Weapons,
        f.allies1Horses, f.allies1Cities, f.allies1Territories, f.allies2Score,
        f.allies2Weapons, f.allies2Horses, f.allies2Cities, f.allies2Territories,
        f.overallAttackingScore, f.overallDefendingScore, f.territory, f.stockPile, f.city,
        f.resource, f.fightTextLgth, f.stockPileLooted, f.defenderEliminated,
    };
    for (int c : counts) EXPECT_EQ(c, 0);
    EXPECT_EQ(f.allies1Side, "");
    EXPECT_EQ(f.allies2Side, "");
    EXPECT_EQ(f.fightText, "");
    EXPECT_EQ(f.fileIdentifier, "");
}

TEST_F(GameFixture, AttackRecordStartsAndResetsWithNobodyInvolved) {
    // The fixture's fight record must already be in this state before anything touches it, so a
    // fresh record and a reset one agree.
    expectNoAttackPlanned(*g().fight);
    Tfight& f = *g().fight;
    // Every kind of field is set, including player slot 0, which is a real index and differs from
    // -1. Reset then has to restore each kind.
    f.attackingPlayer = 1;
    f.defendingPlayer = 0;
    f.allies1Player = 2;
    f.allies2Player = 3;
    f.allies1Side = "Attacker";
    f.overallDefendingScore = 12;
    f.fightText = "won";
    f.defenderEliminated = 1;
    f.reset();
    expectNoAttackPlanned(f);
}

// Reset does not zero everything: horseMoves and horseMovesLeft go back to 2 and weaponMoves to 1,
// while the shipped flag, the identifier and the final tile go to zero or empty.
TEST_F(GameFixture, ShipmentResetRestoresTheStepLimits) {
    TShipment& s = *g().shipment;
    s.horseMoves = 0;
    s.horseMovesLeft = 0;
    s.weaponMoves = 0;
    s.horseShipped = 1;
    s.origFileIdentifier = "b";
    s.bFinalTileY = 7;
    s.reset();
    EXPECT_EQ(s.horseMoves, 2);
    EXPECT_EQ(s.horseMovesLeft, 2);
    EXPECT_EQ(s.weaponMoves, 1);
    EXPECT_EQ(s.horseShipped, 0);
    EXPECT_EQ(s.origFileIdentifier, "");
    EXPECT_EQ(s.bFinalTileY, 0);
}

// Reset clears the route but keeps island and islandPos, which load sets from the first all-water
// row (see RecordsTheFirstAllWaterRow).
TEST_F(GameFixture, RouteResetKeepsTheAllWaterRow) {
    TMoves& m = *g().moves;
    m.moves = 3;
    m.success = 1;
    m.previousMove = "left";
    m.island = 1;
    m.islandPos = 17;
    m.reset();
    EXPECT_EQ(m.moves, 0);
    EXPECT_EQ(m.success, 0);
    EXPECT_EQ(m.previousMove, "");
    EXPECT_EQ(m.island, 1);
    EXPECT_EQ(m.islandPos, 17);
}

// Trading's player2Index resets to 0, but victory's playerIndex starts at -1 and resets to -1.
TEST_F(GameFixture, TradeAndVictoryResetToNoTrader) {
    TTrading& t = *g().trading;
    t.player2Index = 3;
    t.p1Colour = "red";
    t.p2TradeHorses = 2;
    t.reset();
    EXPECT_EQ(t.player2Index, 0);
    EXPECT_EQ(t.p1Colour, "");
    EXPECT_EQ(t.p2TradeHorses, 0);

    TVictory& v = *g().victory;
    EXPECT_EQ(v.playerIndex, -1);
    v.playerIndex = 2;
    v.cities = 5;
    v.numberOfPlayers = 2;
    v.reset();
    EXPECT_EQ(v.playerIndex, -1);
    EXPECT_EQ(v.cities, 0);
    EXPECT_EQ(v.numberOfPlayers, 0);
}

TEST_F(GameFixture, WaterTileIsBarredAfterTheSixthVisit) {
    struct Case {
        int visits;
        int barred;
    };
    // The cases straddle the threshold: 5 visits leave the tile open, 6 bar it, and 9 keep it
    // barred while visits still counts every call.
    const Case cases[] = {{1, 0}, {5, 0}, {6, 1}, {9, 1}};
    for (const Case& c : cases) {
        // A new counter is made for each case so that visits do not carry over from the last one.
        auto counter = TBoatMoves::Create();
        for (int i = 0; i < c.visits; ++i) counter->checkVisits();
        EXPECT_EQ(counter->visits, c.visits);
        EXPECT_EQ(counter->barred, c.barred) << c.visits << " visits";
        counter->reset();
        EXPECT_EQ(counter->visits, 0);
        EXPECT_EQ(counter->barred, 0);
    }
}

// The horse, the weapon and the stockpile are each cleared on their own: the flag, the picture
// pointer and the tile position. The owner stays.
TEST_F(GameFixture, RemovingAnItemClearsItsTile) {
    auto t = Tterritory::Create();
    t->stockPile = t->horse = t->weapon = 1;
    t->stockPilePic = t->horsePic = t->weaponPic = g().gameInfo->horsePic;
    t->stockPileX = t->horseTileX = t->weaponTileX = 32;
    t->stockPileY = t->horseTileY = t->weaponTileY = 48;
    t->playerIndex = 2;

    t->horseRemove();
    EXPECT_EQ(t->horse, 0);
    EXPECT_EQ(t->horsePic, nullptr);
    // The two coordinates are checked through their sum, which was 80 before the removal.
    EXPECT_EQ(t->horseTileX + t->horseTileY, 0);
    EXPECT_EQ(t->weapon, 1);  // each removal touches its own item only

    t->weaponRemove();
    EXPECT_EQ(t->weapon, 0);
    EXPECT_EQ(t->weaponPic, nullptr);
    EXPECT_EQ(t->weaponTileX + t->weaponTileY, 0);

    t->stockPileRemove();
    EXPECT_EQ(t->stockPile, 0);
    EXPECT_EQ(t->stockPilePic, nullptr);
    EXPECT_EQ(t->stockPileX + t->stockPileY, 0);
    EXPECT_EQ(t->playerIndex, 2);
}

// Removing a boat sets boatTerritoryIndex to -1, not 0, because 0 is a valid territory index.
TEST_F(GameFixture, RemovingABoatFreesTheWaterTile) {
    auto tile = Ttiles::Create();
    tile->boat = 1;
    tile->boatPic = g().gameInfo->boatPic;
    tile->boatTerritoryIndex = 4;
    tile->boatRemove();
    EXPECT_EQ(tile->boat, 0);
    EXPECT_EQ(tile->boatPic, nullptr);
    EXPECT_EQ(tile->boatTerritoryIndex, -1);
}

// A territory's owner and a tile's boat territory start at -1, but an adjacent tile's playerIndex
// starts at 0.
TEST_F(GameFixture, NewTerritoryAndTileDefaults) {
    auto t = Tterritory::Create();
    EXPECT_EQ(t->playerIndex, -1);
    auto tile = Ttiles::Create();
    EXPECT_EQ(tile->boatTerritoryIndex, -1);
    EXPECT_EQ(TadjacentTile::Create()->playerIndex, 0);
}

}  // namespace
