// The rules every enumerated type shares: joining its list on creation, the
// index taken from the list's count, leaving it on destroy, and walks that
// survive a destroy.

#include <gtest/gtest.h>

#include <set>

#include "support/game_fixture.h"

namespace {

// Only the specialisations below define listOf, so naming any other type with it fails at link
// time; each one returns the list in the game state that the type's Create appends to.
template <class T>
plat::TList<T>& listOf();
template <> plat::TList<Tplayer>& listOf() { return game().playerList; }
template <> plat::TList<Tterritory>& listOf() { return game().territoryList; }
template <> plat::TList<Ttiles>& listOf() { return game().tileList; }
template <> plat::TList<TadjacentTile>& listOf() { return game().adjacentTileList; }
template <> plat::TList<TBoatMoves>& listOf() { return game().boatMovesList; }
template <> plat::TList<TComputerTerritoryPicker>& listOf() { return game().pickerList; }
template <> plat::TList<TMapSelect>& listOf() { return game().mapSelectList; }
template <> plat::TList<TStupidReasons>& listOf() { return game().stupidReasonList; }

// Clearing after GameFixture::SetUp changes only TStupidReasons, whose list start-up fills; every
// other list is already empty there, as the fresh-state test checks.
template <class T>
class ListedType : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Start-up fills the event texts; the other lists start empty.
        listOf<T>().Clear();
    }
};
using AllListed = ::testing::Types<Tplayer, Tterritory, Ttiles, TadjacentTile, TBoatMoves,
                                   TComputerTerritoryPicker, TMapSelect, TStupidReasons>;
TYPED_TEST_SUITE(ListedType, AllListed);

// The index a new object gets is the list's count before it joins, so four creations on an empty
// list give 0, 1, 2 and 3, and At(i) hands back the same shared object.
TYPED_TEST(ListedType, CreationAppendsAndIndexesByCount) {
    std::vector<std::shared_ptr<TypeParam>> made;
    for (int i = 0; i < 4; ++i) made.push_back(TypeParam::Create());
    auto& list = listOf<TypeParam>();
    ASSERT_EQ(list.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(made[static_cast<std::size_t>(i)]->index, i);
        EXPECT_EQ(list.At(i), made[static_cast<std::size_t>(i)]);
    }
}

// Runs only the types whose destroy is exercised here; TMapSelect and TStupidReasons are left out
// of this list.
template <class T>
class DestroyableType : public ListedType<T> {};
using Destroyable = ::testing::Types<Tplayer, Tterritory, Ttiles, TadjacentTile, TBoatMoves,
                                     TComputerTerritoryPicker>;
TYPED_TEST_SUITE(DestroyableType, Destroyable);

TYPED_TEST(DestroyableType, IndexesAreNeverRenumbered) {
    auto a = TypeParam::Create();
    auto b = TypeParam::Create();
    auto c = TypeParam::Create();
    // After b goes the list holds a and c, so its count is 2.
    EXPECT_EQ(b->destroy(), 0);
    EXPECT_EQ(c->index, 2);  // the survivors keep their numbers
    auto d = TypeParam::Create();
    // Three in the list again, so the newcomer repeats c's number.
    EXPECT_EQ(d->index, 2);
    // Destroy removes b but keeps a and c in order, and d is appended at the end, so two of the
    // live objects now share index 2.
    auto& list = listOf<TypeParam>();
    EXPECT_EQ(list.Snapshot(), (std::vector<std::shared_ptr<TypeParam>>{a, c, d}));
}

TYPED_TEST(DestroyableType, EmptiedListCountsFromZeroAgain) {
    for (int i = 0; i < 3; ++i) TypeParam::Create();
    // Destroying inside a walk empties the list, so the count the next Create reads is 0.
    for (auto item : listOf<TypeParam>().Walk()) item->destroy();
    EXPECT_EQ(TypeParam::Create()->index, 0);
}

// A walk must carry on past an object destroyed under it, neither skipping the next one nor
// visiting any twice.
TYPED_TEST(DestroyableType, DestroyingDuringAWalkVisitsEachOnce) {
    struct Case {
        const char* name;
        bool (*destroyIt)(int position);
        int remaining;
    };
    // With six objects, destroying positions 0, 2 and 4 leaves 3, and destroying only position 5
    // leaves 5.
    const Case cases[] = {
        {"every one", [](int) { return true; }, 0},
        {"every second", [](int p) { return p % 2 == 0; }, 3},
        {"only the last", [](int p) { return p == 5; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& list = listOf<TypeParam>();
        // Each case starts from an empty list, or the previous case's survivors would shift the
        // indices.
        list.Clear();
        for (int i = 0; i < 6; ++i) TypeParam::Create();
        std::vector<int> visited;
        for (auto item : list.Walk()) {
            const int position = static_cast<int>(visited.size());
            visited.push_back(item->index);
            if (c.destroyIt(position)) item->destroy();
        }
        EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(list.Count(), c.remaining);
    }
}

// Destroy takes the object off territoryList only; a territories cell that still holds it keeps it
// alive with its fields unchanged.
TEST_F(GameFixture, DestroyLeavesArrayCellsHoldingTheObject) {
    auto territory = Tterritory::Create();
    territory->fileIdentifier = "k";
    g().territories[0] = territory;
    // Drops the local reference so the array cell is the object's only remaining owner.
    territory.reset();
    g().territories[0]->destroy();
    EXPECT_EQ(g().territoryList.Count(), 0);
    ASSERT_NE(g().territories[0], nullptr);
    EXPECT_EQ(g().territories[0]->fileIdentifier, "k");
}

// All three sequence places start at the index plus one, so index 2 gives 3.
TEST_F(GameFixture, PlayerSequencePlacesFollowTheIndex) {
    struct Case {
        int index, sequence;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
    for (const Case& c : cases) {
        auto player = Tplayer::Create();
        EXPECT_EQ(player->index, c.index);
        EXPECT_EQ(player->currentSequence, c.sequence);
        EXPECT_EQ(player->territorySequence, c.sequence);
        EXPECT_EQ(player->citySequence, c.sequence);
    }
}

TEST_F(GameFixture, FreshStateHasEmptyListsExceptTheEventTexts) {
    EXPECT_EQ(g().playerList.Count(), 0);
    EXPECT_EQ(g().territoryList.Count(), 0);
    EXPECT_EQ(g().tileList.Count(), 0);
    EXPECT_EQ(g().adjacentTileList.Count(), 0);
    EXPECT_EQ(g().mapSelectList.Count(), 0);
    EXPECT_EQ(g().boatMovesList.Count(), 0);
    EXPECT_EQ(g().pickerList.Count(), 0);
    EXPECT_EQ(g().stupidReasonList.Count(), kStupidReasonCount);
}

// No fixture here; the second freshGame alone must reset the list, so the two players made before
// it leave no count behind and the next index is 0.
TEST(GameStateTest, EachFreshStateStartsFromEmptyLists) {
    freshGame();
    Tplayer::Create();
    Tplayer::Create();
    freshGame();
    EXPECT_EQ(game().playerList.Count(), 0);
    EXPECT_EQ(Tplayer::Create()->index, 0);
}

}  // namespace
