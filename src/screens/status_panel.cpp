#include "screens/status_panel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/font_size.h"
#include "model/game_state.h"
#include "model/text_outline.h"

namespace {

void image(const plat::ImagePtr& picture, int x, int y) {
    plat::DrawImage(picture, static_cast<float>(x), static_cast<float>(y), 0);
}
void text(const std::string& s, int x, int y) {
    plat::DrawText(s, static_cast<float>(x), static_cast<float>(y));
}

Tplayer* playerWithIndex(int playerIndex) {
    if (playerIndex == -1) return nullptr;
    return playerByIndex(playerIndex).get();
}

// Ordering the players by count, most first, with ties in the order of their
// present positions (and list order where even those agree), then numbering
// them from 1. A stable order keeps every position held by exactly one player,
// which both the panel and the victory check expect.
template <class Count, class Position>
int rank(Count countOf, Position positionOf) {
    // Reused between frames so the pass allocates nothing once warm.
    static std::vector<Tplayer*> order;
    order.clear();
    for (const auto& player : game().playerList.Walk()) order.push_back(player.get());
    const auto before = [&](Tplayer* a, Tplayer* b) {
        if (countOf(*a) != countOf(*b)) return countOf(*a) > countOf(*b);
        return positionOf(*a) < positionOf(*b);
    };
    // An insertion sort: stable, and for at most four players it needs no
    // buffer, so a frame allocates nothing here.
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t j = i; j > 0 && before(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
    int position = 1;
    for (Tplayer* player : order) positionOf(*player) = position++;
    return 0;
}

// The players in ranking order at (650 + 35 * (r - 1), pictureY), each with
// its count below.
template <class Count, class Position>
void drawRanking(Count countOf, Position positionOf, int pictureY) {
    const int players = game().gameInfo->players;
    for (int r = 1; r <= players; ++r) {
        for (const auto& player : game().playerList.Walk()) {
            if (positionOf(*player) != r) continue;
            const int x = 650 + 35 * (r - 1);
            player->drawSequence(x, pictureY);
            text(plat::FromInt(countOf(*player)), x + 8, pictureY + 30);
            break;
        }
    }
}

const char* phaseName(int phase) {
    switch (static_cast<YearPhase>(phase)) {
        case YearPhase::Development: return "Development";
        case YearPhase::Production: return "Production";
        case YearPhase::Trading: return "Trading";
        case YearPhase::Shipment: return "Shipment";
        case YearPhase::Conquest: return "Conquest";
    }
    return "";
}

auto territoriesOf = [](const Tplayer& p) { return p.territories; };
auto territoryPlace = [](Tplayer& p) -> int& { return p.territorySequence; };
auto citiesOf = [](const Tplayer& p) { return p.cities; };
auto cityPlace = [](Tplayer& p) -> int& { return p.citySequence; };

}  // namespace

int rankByTerritories() { return rank(territoriesOf, territoryPlace); }
int rankByCities() { return rank(citiesOf, cityPlace); }

int drawPlayerOrder() {
    GameState& g = game();
    for (int s = 1; s <= g.gameInfo->players; ++s) {
        for (const auto& player : g.playerList.Walk()) {
            if (player->currentSequence != s) continue;
            player->drawSequence(8, g.gameText->y + 29 * s - 46);
            break;
        }
    }
    return 0;
}

int drawPlayerHighlight(int playerIndex) {
    GameState& g = game();
    if (Tplayer* player = playerWithIndex(playerIndex))
        image(g.gameInfo->playerHighlight, 8, g.gameText->y + 29 * player->currentSequence - 46);
    return 0;
}

int drawStatusPanel(int playerIndex) {
    GameState& g = game();
    const TgameInfo& info = *g.gameInfo;
    const TGameText& gameText = *g.gameText;

    setFontSize(18);
    text("Velmaran", 650, 5);
    // Kept between frames so the texts reuse its room.
    static std::string line;
    line = "Year: ";
    line += plat::FromInt(info.turn);
    text(line, 650, 35);
    line = "Phase: ";
    line += phaseName(info.phase);
    text(line, 650, 70);
    image(gameText.darkLine, 641, 104);
    text("Save", 650, 110);
    text("Quit", 760, 110);
    text("-", 650, 118);
    text("-", 760, 118);
    image(gameText.darkLine, 641, 139);
    text("Territories", 650, 150);

    rankByTerritories();
    drawRanking(territoriesOf, territoryPlace, 175);

    line = "Cities (To win = ";
    line += plat::FromInt(info.cities);
    line += ")";
    text(line, 650, 240);
    rankByCities();
    drawRanking(citiesOf, cityPlace, 275);

    const Tplayer* panelPlayer = playerWithIndex(playerIndex);
    image(gameText.darkLine, 641, 335);
    text("Info / Key:", 670, 345);

    struct Entry {
        const char* label;
        int labelX, labelY;
        const plat::ImagePtr* icon;
        int iconX, iconY;
        const int Tplayer::*count;  // nullptr: the entry shows no count
        int countX, countY;
    };
    const Entry key[] = {
        {"Iron", 650, 370, &info.ironPic, 650, 392, &Tplayer::iron, 670, 387},
        {"Coal", 730, 370, &info.coalPic, 730, 392, &Tplayer::coal, 750, 387},
        {"Trees", 650, 410, &info.treesPic, 650, 432, &Tplayer::trees, 670, 427},
        {"Gold", 730, 410, &info.goldPic, 730, 432, &Tplayer::gold, 750, 427},
        {"Horse", 650, 450, &info.horsePic, 650, 472, &Tplayer::horses, 670, 467},
        {"Grazing", 730, 450, &info.grazingPic, 730, 472, &Tplayer::grazing, 750, 467},
        {"Weapon", 650, 490, &info.weaponPic, 650, 512, &Tplayer::weapons, 670, 507},
        {"Boat", 730, 490, &info.boatPic, 730, 512, &Tplayer::boats, 750, 507},
        {"City", 650, 530, &info.cityPic, 650, 552, &Tplayer::cities, 670, 547},
        {"Stockpile", 730, 530, &info.stockpilePic, 730, 552, nullptr, 0, 0},
    };
    for (const Entry& entry : key) {
        text(entry.label, entry.labelX, entry.labelY);
        image(*entry.icon, entry.iconX, entry.iconY);
        if (panelPlayer && entry.count) {
            line = ": ";
            line += plat::FromInt(panelPlayer->*entry.count);
            drawTextOutline(line, entry.countX, entry.countY, panelPlayer->colourRed, panelPlayer->colourGreen,
                            panelPlayer->colourBlue);
            text(line, entry.countX, entry.countY);
        }
        // Every entry ends in white, whether it showed a count or not.
        plat::SetColor(255, 255, 255);
    }

    setFontSize(32);
    return 0;
}
