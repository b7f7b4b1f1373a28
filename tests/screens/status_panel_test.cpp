// The status panel: the ranking passes on tables of counts, the texts at
// their places, the key's counts only for a panel player, and the turn-order
// column.
#include <string>
#include <vector>

#include "model/font_size.h"
#include "screens/status_panel.h"
#include "support/frame_region.h"
#include "support/game_fixture.h"

namespace {

class StatusPanel : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
    }
    // Players in list order; the colours are only there to be seen.
    void players(int n) {
        // Each player gets its colour's sequence picture, which the hand-drawn comparisons draw
        // again; n must not exceed the four colours.
        const char* colours[] = {"green", "blue", "yellow", "red"};
        g().gameInfo->players = n;
        for (int i = 0; i < n; ++i) {
            auto p = Tplayer::Create();
            p->colour = colours[i];
            p->determineColours();
            p->sequencePic = plat::LoadImage(std::string("incbin::") + colours[i] + "Player.png");
            g().players[static_cast<std::size_t>(i)] = p;
        }
    }
    // Territory positions in list order, the same order in which the cases give their tables.
    std::vector<int> territoryPositions() {
        std::vector<int> out;
        for (const auto& p : g().playerList.Walk()) out.push_back(p->territorySequence);
        return out;
    }
};

struct RankingCase {
    const char* what;
    std::vector<int> counts;
    std::vector<int> before;
    std::vector<int> after;
};

TEST_F(StatusPanel, OnePassRanksByCountAndKeepsEveryPositionDistinct) {
    // One rankByTerritories call puts higher counts first and keeps tied players in their earlier
    // order. With counts 0, 4, 4, 1 from positions 1 to 4, the two fours take 1 and 2 as they
    // stood, the one takes 3 and the zero 4. With 2, 2, 3 from 2, 1, 3, the three leads and the
    // second player, ahead before, stays ahead of the first.
    const RankingCase cases[] = {
        {"the larger count moves up", {5, 7}, {1, 2}, {2, 1}},
        {"equal counts stay put", {3, 3, 3}, {2, 3, 1}, {2, 3, 1}},
        {"a reversed table turns in one pass", {1, 2, 3, 4}, {1, 2, 3, 4}, {4, 3, 2, 1}},
        {"a tie behind the leader does not collapse", {2, 2, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 1}},
        {"a tie keeps the order it had", {2, 2, 3}, {2, 1, 3}, {3, 2, 1}},
        {"an eliminated player sinks", {0, 4, 4, 1}, {1, 2, 3, 4}, {4, 1, 2, 3}},
    };
    for (const RankingCase& c : cases) {
        // Each case builds its own game so only its players are ranked.
        freshGame();
        players(static_cast<int>(c.counts.size()));
        int i = 0;
        for (const auto& p : g().playerList.Walk()) {
            p->territories = c.counts[static_cast<std::size_t>(i)];
            p->territorySequence = c.before[static_cast<std::size_t>(i)];
            ++i;
        }
        rankByTerritories();
        EXPECT_EQ(territoryPositions(), c.after) << c.what;
        rankByTerritories();
        EXPECT_EQ(territoryPositions(), c.after) << c.what << ": a second pass changes nothing";
    }
}

TEST_F(StatusPanel, CityRankingFollowsCitiesAndDrawingRunsBothPasses) {
    players(3);
    int cities[] = {1, 3, 2};
    int territories[] = {9, 1, 5};
    int i = 0;
    for (const auto& p : g().playerList.Walk()) {
        p->cities = cities[i];
        p->territories = territories[i];
        ++i;
    }
    // Drawing with no panel player ranks both tables: cities 1, 3, 2 give positions 3, 1, 2 and
    // territories 9, 1, 5 give 1, 3, 2.
    drawStatusPanel(-1);
    std::vector<int> byCity, byTerritory;
    for (const auto& p : g().playerList.Walk()) {
        byCity.push_back(p->citySequence);
        byTerritory.push_back(p->territorySequence);
    }
    EXPECT_EQ(byCity, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(byTerritory, (std::vector<int>{1, 3, 2}));
}

struct TextPlace {
    std::string text;
    int x, y;
};

TEST_F(StatusPanel, TextsStandAtTheirPlaces) {
    players(2);
    g().gameInfo->turn = 12;
    g().gameInfo->cities = 5;
    auto& first = *g().players[0];
    first.territories = 17;  // ranks first
    // Phase 4 shows its name, while 0 and 6 leave the text after "Phase: " empty. The title and
    // year stand at x 650 at 18 pixels.
    const std::vector<std::pair<int, std::vector<TextPlace>>> phases = {
        {4, {{"Velmaran", 650, 5}, {"Year: 12", 650, 35}, {"Phase: Shipment", 650, 70}}},
        {0, {{"Velmaran", 650, 5}, {"Year: 12", 650, 35}, {"Phase: ", 650, 70}}},
        {6, {{"Velmaran", 650, 5}, {"Year: 12", 650, 35}, {"Phase: ", 650, 70}}},
    };
    for (const auto& [phase, texts] : phases) {
        g().gameInfo->phase = phase;
        plat::Cls();
        drawStatusPanel(-1);
        const FrameRegion drawn = captureRegion(645, 0, 155, 100);
        plat::Cls();
        setFontSize(18);
        for (const TextPlace& t : texts) plat::DrawText(t.text, static_cast<float>(t.x), static_cast<float>(t.y));
        EXPECT_TRUE(drawn == captureRegion(645, 0, 155, 100)) << "phase " << phase;
    }
    // The rankings: pictures at 650 + 35 (r - 1), counts 8 to the right.
    plat::Cls();
    // The first player, with 17 territories, ranks first. Each rank's picture sits at 650 + 35 (r
    // - 1) with its count 8 to the right and 30 down. The territory row is at 175 and the city row
    // at 275, under a heading carrying the five cities to win.
    drawStatusPanel(-1);
    EXPECT_EQ(plat::FontSize(plat::GetImageFont()), 32) << "the panel leaves the font at 32";
    const FrameRegion ranks = captureRegion(645, 170, 155, 160);
    plat::Cls();
    setFontSize(18);
    first.drawSequence(650, 175);
    plat::DrawText("17", 658, 205);
    g().players[1]->drawSequence(685, 175);
    plat::DrawText("0", 693, 205);
    plat::DrawText("Cities (To win = 5)", 650, 240);
    first.drawSequence(650, 275);
    plat::DrawText("0", 658, 305);
    g().players[1]->drawSequence(685, 275);
    plat::DrawText("0", 693, 305);
    EXPECT_TRUE(ranks == captureRegion(645, 170, 155, 160));
}

// A panel index of -1 draws no counts; index 1 draws the red player's iron and gold in its colour,
// and the colour is white again afterwards.
TEST_F(StatusPanel, KeyShowsCountsInThePanelPlayersColourOnly) {
    players(2);
    auto& red = *g().players[1];
    red.colourRed = 255;
    red.colourGreen = 0;
    red.colourBlue = 0;
    red.iron = 7;
    red.gold = 12;
    // The iron count stands right of its icon, the gold count right of its.
    auto reddish = [](const FrameRegion& r) {
        int n = 0;
        for (const auto& p : r.pixels) n += p.r > 150 && p.g < 80 && p.b < 80;
        return n;
    };
    plat::Cls();
    drawStatusPanel(-1);
    EXPECT_EQ(captureRegion(668, 390, 55, 18).lit(), 0) << "no counts without a panel player";
    plat::Cls();
    drawStatusPanel(1);
    EXPECT_GT(reddish(captureRegion(668, 390, 55, 18)), 10);
    EXPECT_GT(reddish(captureRegion(748, 430, 50, 18)), 10);
    int r = 0, gr = 0, b = 0;
    plat::GetColor(r, gr, b);
    EXPECT_EQ(r + gr + b, 3 * 255) << "white again after the counts";

    // Each key entry ends in white even when it shows no count, so a tint
    // left by the screen reaches no further than the first label. (The rows
    // above 370 hold the descender of "Info / Key:".)
    plat::Cls();
    // A grey left set by the screen must not reach the second key label: "Coal" at 730, 370 has to
    // match plain white text.
    plat::SetColor(40, 40, 40);
    drawStatusPanel(-1);
    plat::GetColor(r, gr, b);
    EXPECT_EQ(r + gr + b, 3 * 255) << "white after a key without counts";
    const FrameRegion tinted = captureRegion(728, 370, 60, 20);
    plat::Cls();
    setFontSize(18);
    plat::DrawText("Coal", 730, 370);
    setFontSize(32);
    EXPECT_TRUE(tinted == captureRegion(728, 370, 60, 20)) << "the second label in white";
}

TEST_F(StatusPanel, TurnOrderColumnAndItsHighlight) {
    players(3);
    // Turn places 2, 3, 1 put the list's players at rows 483 + 29 (place - 1): the third at 483,
    // the first at 512 and the second at 541, where drawPlayerHighlight(1) frames it.
    int order[] = {2, 3, 1};
    int i = 0;
    for (const auto& p : g().playerList.Walk()) p->currentSequence = order[i++];
    plat::Cls();
    drawPlayerOrder();
    drawPlayerHighlight(1);  // the player second in the list, third in turn
    const FrameRegion drawn = captureRegion(0, 470, 50, 130);
    plat::Cls();
    g().players[2]->drawSequence(8, 483);
    g().players[0]->drawSequence(8, 512);
    g().players[1]->drawSequence(8, 541);
    plat::DrawImage(g().gameInfo->playerHighlight, 8, 541, 0);
    EXPECT_TRUE(drawn == captureRegion(0, 470, 50, 130));

    plat::Cls();
    // Indexes -1 and 7 draw nothing.
    drawPlayerHighlight(-1);
    drawPlayerHighlight(7);
    EXPECT_EQ(captureRegion(0, 470, 50, 130).lit(), 0);
}

}  // namespace
