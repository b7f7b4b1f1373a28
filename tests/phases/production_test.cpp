// The Production phase: what each territory yields, when horses breed and
// where the new horse goes.
#include "phases/production_phase.h"

#include <string>
#include <vector>

#include "model/map_click.h"
#include "phases/city_placement.h"
#include "phases/horse_breeding.h"
#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/people_on_board.h"

namespace {

namespace hl = plat::headless;

// Each test starts a new game from the fixture with drawing off and the message recorder
// installed; restart repeats both steps so that every case of a table starts from the same state.
class Production : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        watchMessages();
    }

    // Frames nobody looks at are not drawn; the message box texts are noted.
    void watchMessages() {
        hl::SetDrawing(false);
        messages.clear();
        // A text is noted only when it is not empty and differs from the last one noted. A message
        // held over 50 frames gives one entry, while A, then B, then A again gives three.
        hl::OnFlip([this](int) {
            const std::string& text = g().gameText->infoBoxTxt;
            if (!text.empty() && (messages.empty() || messages.back() != text)) messages.push_back(text);
        });
    }
    // A new game for the next case of a table.
    void restart() {
        // The fixture is set up again without TearDown first. watchMessages empties the list, so
        // `messages` holds only the current case's texts.
        ScreenFixture::SetUp();
        watchMessages();
    }

    Tterritory& territory(const std::string& id) { return territoryNamed(id); }
    // The owner's count goes up with the territory's flag so the two stay in step, as the breeding
    // checks expect: two horses put down and one born must leave the player with three. The owner
    // is looked up from the territory, so call this only after `own`.
    void putHorse(const std::string& id) {
        Tterritory& t = territory(id);
        t.horse = 1;
        playerByIndex(t.playerIndex)->horses += 1;
    }

    int played(const std::string& sound) {
        int n = 0;
        // Each matching Play event in the whole sound log adds one, because the bool converts to 0
        // or 1.
        for (const auto& e : hl::SoundLog()) n += e.action == hl::SoundEvent::Play && e.sound == sound;
        return n;
    }
    int beeps() { return played("incbin::productionBeep.ogg"); }

    // Identifiers are joined in territory list order, so one horse on G gives "G" and no horses
    // give "".
    std::string withHorses() {
        std::string ids;
        for (const auto& t : g().territoryList.Walk())
            if (t->horse == 1) ids += t->fileIdentifier;
        return ids;
    }

    std::vector<std::string> messages;
};

TEST_F(Production, APreventedYearOnlyShowsTheEvent) {
    buildBoard({"AB"});
    auto player = addPerson("green");
    own("A", *player);
    own("B", *player);
    give("A", &Tterritory::coal);
    give("B", &Tterritory::grazing);
    // A seed whose first draw is 2 gives the prevented year: nothing is produced, no horse is
    // bred, and only the event message and its sound appear.
    plat::SeedRandom(seedWhoseFirstDraw([](int draw) { return draw == 2; }));
    productionPhase();
    EXPECT_EQ(0, player->coal);
    EXPECT_EQ("", withHorses());
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos, messages[0].find(" prevents Production!"));
    EXPECT_EQ(1, played("incbin::noBeep.wav"));
    EXPECT_EQ(0, played("incbin::vlxProduction.ogg"));
    EXPECT_EQ(0, beeps());
}

// A: plain coal, B: iron doubled by a city, C: the second player's gold,
// D: nobody's trees, E: no resource.
TEST_F(Production, EachOwnedResourceYieldsOneUnitOrTwoWhenDoubled) {
    // The '0' is water between B and C.
    buildBoard({"AB0CDE"});
    auto first = addPerson("green");
    auto second = addPerson("red");
    for (const char* id : {"A", "B", "E"}) own(id, *first);
    own("C", *second);
    give("A", &Tterritory::coal);
    give("B", &Tterritory::iron);
    give("C", &Tterritory::gold);
    give("D", &Tterritory::trees);
    doubleResource(first->index, "B");
    // Starting at 5 shows that production adds to the stock: 5 plus one unit is 6.
    first->coal = 5;

    plat::SeedRandom(seedWhoseFirstDraw([](int draw) { return draw != 2; }));
    const std::int64_t start = hl::Now();
    productionPhase();
    // Player one gets coal 5+1 = 6 and iron 2 from the doubled B, and E yields nothing. D's trees
    // go to nobody, and the second player gets 1 gold.
    EXPECT_EQ((std::vector<int>{6, 2, 0, 0}), (std::vector<int>{first->coal, first->iron, first->gold, first->trees}));
    EXPECT_EQ((std::vector<int>{0, 0, 1, 0}),
              (std::vector<int>{second->coal, second->iron, second->gold, second->trees}));
    // The count is 1 coal, 2 iron and 1 gold, so 4 beeps.
    EXPECT_EQ(4, beeps()) << "one beep a unit";
    // The lower bound is 850 ms for each of the 4 units plus 300 + 700 ms for each of the two
    // players, as measured on the headless clock.
    EXPECT_GE(hl::Now() - start, 4 * 850 + 2 * (300 + 700));
    // The second player is handled last, so the panel shows their single unit of gold.
    EXPECT_EQ(1, g().gameText->goldAmount) << "the panel shows the last player's stock";
    EXPECT_EQ(1, played("incbin::vlxProduction.ogg"));
    EXPECT_TRUE(messages.empty());
}

// The cases show that the dead player's horses and territories count as well. There are too many
// horses when horses times 20 exceeds territories times 17. For 17 on 20, 340 is not above 340, so
// the answer is 0. For 18 on 21, 360 is above 357, so the answer is 1. Also 10+7 on 12+8 gives 0,
// and 6 on 7 gives 120 against 119, so 1.
TEST_F(Production, HorsesBreedUpToSeventeenInTwenty) {
    struct Case {
        int horses, territories, deadHorses, deadTerritories;
        int tooMany;
    };
    const Case cases[] = {
        {17, 20, 0, 0, 0}, {18, 21, 0, 0, 1}, {10, 12, 7, 8, 0}, {11, 12, 7, 8, 1},
        {5, 6, 0, 0, 0},   {6, 7, 0, 0, 1},   {0, 1, 0, 0, 0},
    };
    auto alive = addPerson("green");
    auto dead = addPerson("red");
    dead->alive = 0;
    for (const Case& c : cases) {
        alive->horses = c.horses;
        alive->territories = c.territories;
        dead->horses = c.deadHorses;
        dead->territories = c.deadTerritories;
        EXPECT_EQ(c.tooMany, tooManyHorses()) << c.horses << " + " << c.deadHorses << " on " << c.territories << " + "
                                              << c.deadTerritories;
    }
}

TEST_F(Production, AtTheLimitTheGrazingLandStillGetsItsHorse) {
    buildBoard({"G"});
    auto player = addPerson("green");
    own("G", *player);
    give("G", &Tterritory::grazing);
    player->horses = 17;
    player->territories = 20;
    // At 17 on 20 the limit is not yet crossed, so the grazing land gets its horse and the count
    // becomes 18.
    breedHorse(territory("G"), *player);
    EXPECT_EQ("G", withHorses());
    EXPECT_EQ(18, player->horses);
    EXPECT_EQ(18, g().gameText->horseAmount);
    EXPECT_EQ(1, beeps());

    // horseRemove clears only the flag, and the player's count stays 18. With 21 territories, 18 ×
    // 20 = 360 is above 21 × 17 = 357, so the next breeding is refused with the message.
    territory("G").horseRemove();
    player->territories = 21;
    breedHorse(territory("G"), *player);
    EXPECT_EQ("", withHorses());
    EXPECT_EQ(18, player->horses);
    EXPECT_EQ(std::vector<std::string>{kTooManyHorses}, messages);
}

// G is the grazing land with its horse; the owner's other territories with a
// horse are listed in `horses`.
TEST_F(Production, TheNewHorseFindsAFreePastureOverTheOwnersLand) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string others;  // another player's territories
        std::string horses;
        std::string receivers;  // where the horse may go; "" for none
        std::string message;
        int ms;  // how long the breeding step takes, within 100 ms
    };
    // The ms column is the expected wait of the failed breeding, checked within a 100 ms window.
    const Case cases[] = {
        {"two steps away", {"GAB"}, "", "GA", "B", "", 0},
        {"any free neighbour", {"GA", "BC"}, "", "G", "ABC", "", 0},
        {"chain broken by another owner", {"GAXB"}, "X", "GA", "", kNoNewPastures, 300 + 300 + 1500},
        {"chain broken by water", {"GA0B"}, "", "GA", "", kNoNewPastures, 300 + 300 + 1500},
        {"no land of the owner next to it", {"GX0A"}, "X", "G", "", kNoNewPastures, 300 + 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Twelve seeds give the random choice of pasture several chances. Every one of them must
        // pick from `receivers`, or fail the same way.
        for (int n = 1; n <= 12; ++n) {
            restart();
            buildBoard(c.rows);
            auto player = addPerson("green");
            auto other = addPerson("red");
            // Every territory goes to the player unless its identifier appears in `others`.
            for (const auto& t : g().territoryList.Walk())
                own(t->fileIdentifier, c.others.find(t->fileIdentifier) == std::string::npos ? *player : *other);
            give("G", &Tterritory::grazing);
            for (char id : c.horses) putHorse(std::string(1, id));
            plat::SeedRandom(spreadSeed(n));

            const std::int64_t start = hl::Now();
            breedHorse(territory("G"), *player);
            const std::int64_t took = hl::Now() - start;
            std::string born;
            // Only a horse on a territory that had none before counts as born.
            for (const auto& t : g().territoryList.Walk())
                if (t->horse == 1 && c.horses.find(t->fileIdentifier) == std::string::npos) born += t->fileIdentifier;
            if (c.receivers.empty()) {
                EXPECT_EQ("", born);
                EXPECT_EQ(std::vector<std::string>{c.message}, messages);
                EXPECT_GE(took, c.ms);
                EXPECT_LT(took, c.ms + 100);
            } else {
                ASSERT_EQ(1u, born.size());
                EXPECT_NE(std::string::npos, c.receivers.find(born)) << born;
                EXPECT_TRUE(messages.empty());
                EXPECT_EQ(static_cast<int>(c.horses.size()) + 1, player->horses);
            }
            // The pasture list must be empty after each breeding, whether it succeeded or not.
            EXPECT_EQ(0, g().adjacentTileList.Count()) << "the pastures are forgotten";
        }
    }
}

// An entry left in the list by an earlier search names another player's
// land without a horse; the new horse must still go to the owner's land.
TEST_F(Production, ALeftoverListEntryIsNoPasture) {
    // G and A already carry horses, and X lies across water, so B is the owner's only free
    // pasture.
    buildBoard({"GAB0X"});
    auto player = addPerson("green");
    auto other = addPerson("red");
    for (const char* id : {"G", "A", "B"}) own(id, *player);
    own("X", *other);
    give("G", &Tterritory::grazing);
    putHorse("G");
    putHorse("A");
    for (int n = 1; n <= 20; ++n) {
        // A fresh stale entry naming X is added before each round, because the previous breeding
        // must have emptied the list.
        auto stale = TadjacentTile::Create();
        stale->territoryIndex = territory("X").index;
        stale->fileIdentifier = "X";
        stale->playerIndex = other->index;
        // B's horse from the last round is taken off, and the count lowered, so that B is free
        // again.
        if (territory("B").horse == 1) {
            territory("B").horseRemove();
            player->horses -= 1;
        }
        plat::SeedRandom(spreadSeed(n));
        breedHorse(territory("G"), *player);
        EXPECT_EQ(1, territory("B").horse);
        EXPECT_EQ(0, territory("X").horse);
        EXPECT_EQ(0, g().adjacentTileList.Count());
    }
}

TEST_F(Production, TheSearchListsNeighboursOncePerBorderAndTheRestOnce) {
    // A shares two edges with G, B one; C lies behind A.
    buildBoard({"GA", "GAC", "B"});
    auto player = addPerson("green");
    for (const char* id : {"G", "A", "B", "C"}) own(id, *player);
    std::string listed;
    listPastures(player->index, "G");
    for (const auto& entry : g().adjacentTileList.Walk()) listed += entry->fileIdentifier;
    // The first neighbour found lists the whole connected land, G included;
    // every further pair of a G tile and a side adds one more entry.
    EXPECT_EQ("AGBCAB", listed);
    // The second search returns 6, the same as the first listing, rather than 12.
    EXPECT_EQ(6, listPastures(player->index, "G")) << "each search starts from an empty list";
}

TEST_F(Production, AFixedSeedGivesAFixedYear) {
    // restart inside the lambda rebuilds the game, so both plays start from the same board,
    // owners, horses and seed.
    auto play = [&] {
        restart();
        buildBoard({"GAAB0H", "GCCB0H", "DDEE0K"});
        auto first = addPerson("green");
        auto second = addPerson("red");
        for (const char* id : {"G", "A", "B", "C", "D"}) own(id, *first);
        for (const char* id : {"E", "H", "K"}) own(id, *second);
        give("G", &Tterritory::grazing);
        give("H", &Tterritory::grazing);
        give("A", &Tterritory::coal);
        give("E", &Tterritory::gold);
        putHorse("G");
        putHorse("H");
        plat::SeedRandom(seedWhoseFirstDraw([](int draw) { return draw != 2; }));
        productionPhase();
        std::vector<int> outcome;
        for (const auto& t : g().territoryList.Walk()) {
            outcome.push_back(t->horse);
            outcome.push_back(t->horseTileX);
            outcome.push_back(t->horseTileY);
        }
        // Each player's horses, coal and gold follow the territories' horse flags and horse tile
        // positions, so any difference in the year shows up as a mismatch.
        for (const auto& p : g().playerList.Walk()) outcome.insert(outcome.end(), {p->horses, p->coal, p->gold});
        return outcome;
    };
    const std::vector<int> once = play();
    EXPECT_EQ(once, play());
}

}  // namespace
