/*
 * Deals a new game's resources and shows them until the players accept. resourcesToDeal turns the
 * set-up choices into a count, and splitResources spreads that count over the five kinds.
 * dealResources then gives each resource to a different randomly drawn territory, and
 * placeResourceIcons puts each icon on a random tile of its territory. distributeResources repeats
 * this until the answer is Yes, calling clearResources between deals so that each deal starts from
 * bare territories. All of it reads and writes the shared game() state: the territories array,
 * tileGrid, territoryList and gameInfo.
 */
#include "flow/resource_deal.h"

#include <algorithm>
#include <vector>

#include "model/game_state.h"
#include "model/map_grid.h"
#include "screens/frame.h"
#include "screens/yes_no_question.h"

namespace {

// The question box takes 27 characters and starts 330 pixels left of the screen's centre,
// halfXSize.
constexpr int kQuestionLength = 27;
constexpr int kQuestionOffsetFromCentre = 330;

// Bounds-checked lookup: a number outside 0 to kMaxTerritories - 1 gives nullptr instead of
// reading past the array.
std::shared_ptr<Tterritory> territoryNumber(int i) {
    if (i < 0 || i >= kMaxTerritories) return nullptr;
    return game().territories[static_cast<std::size_t>(i)];
}

// The map's territory count clamped to 0..kMaxTerritories, so a negative or oversized gameInfo
// value cannot size the draw vector beyond the array.
int dealtTerritoryCount() {
    const int count = game().gameInfo->territories;
    return count < 0 ? 0 : (count > kMaxTerritories ? kMaxTerritories : count);
}

// The icon word of a territory's resource, "" without one.
std::string resourceWord(const Tterritory& t) {
    // Checked in this order, so a territory with several flags set shows only the first; a deal
    // sets one flag per territory.
    if (t.gold == 1) return "gold";
    if (t.trees == 1) return "tree";
    if (t.iron == 1) return "iron";
    if (t.coal == 1) return "coal";
    if (t.grazing == 1) return "grazing";
    return "";
}

// Matches on both territory number and map character, the same test placeResource's random draw
// uses.
bool hasTile(const std::string& fileIdentifier, int territoryIndex, int columns, int rows) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto& tile = game().tileGrid[column][row];
            if (tile && tile->territoryIndex == territoryIndex && tile->fileIdentifier == fileIdentifier)
                return true;
        }
    return false;
}

}  // namespace

YesNoQuestion resourcesOkayQuestion() {
    return {.question = "Resources Distributed Okay?",
            .length = kQuestionLength,
            .textOffset = game().halfXSize - kQuestionOffsetFromCentre};
}

// Example: players 2, compPlayers 1, resourceAbundance 1 gives e = 1 + 4 + 4 = 9, which falls in
// the 12 band.
int resourcesToDeal(int players, int compPlayers, int resourceAbundance) {
    const int e = compPlayers + 2 * players + 4 * resourceAbundance;
    if (e <= 8) return 8;
    if (e <= 12) return 12;
    if (e <= 17) return 16;
    return 20;
}

// Example: count 12 hands out gold at i 0, 5, 10 and trees at 1, 6, 11, giving gold 3, trees 3,
// coal 2, iron 2, grazing 2.
ResourceSplit splitResources(int count) {
    ResourceSplit split;
    // Pointers into split let one loop add to the five kinds round-robin.
    int* cycle[] = {&split.gold, &split.trees, &split.coal, &split.iron, &split.grazing};
    for (int i = 0; i < count; ++i) *cycle[i % 5] += 1;
    return split;
}

int dealResources() {
    GameState& g = game();
    TgameInfo& info = *g.gameInfo;
    ResourceSplit left = splitResources(resourcesToDeal(info.players, info.compPlayers, info.resourceAbundance));
    const int territoryCount = dealtTerritoryCount();

    // drawn marks territories already given a resource; with territoryCount 0 the loop never runs
    // and nothing is dealt.
    std::vector<bool> drawn(static_cast<std::size_t>(territoryCount), false);
    int drawnCount = 0;
    int dealt = 0;
    // Every resource needs a territory of its own; once each territory has
    // been drawn the rest of the deal has nowhere to go.
    while (drawnCount < territoryCount) {
        int pick;
        do {
            // Redraws until it finds an unmarked territory; one always exists while drawnCount <
            // territoryCount, so this ends.
            pick = plat::RandomInt(0, territoryCount - 1);
        } while (drawn[static_cast<std::size_t>(pick)]);
        drawn[static_cast<std::size_t>(pick)] = true;
        ++drawnCount;

        auto territory = territoryNumber(pick);
        // Kinds are handed out in this chain's order (gold, trees, iron, coal, grazing), not the
        // split's cycle, so on a map short of territories the later kinds go short.
        int Tterritory::*flag = nullptr;
        if (left.gold > 0) {
            --left.gold;
            flag = &Tterritory::gold;
        } else if (left.trees > 0) {
            --left.trees;
            flag = &Tterritory::trees;
        } else if (left.iron > 0) {
            --left.iron;
            flag = &Tterritory::iron;
        } else if (left.coal > 0) {
            --left.coal;
            flag = &Tterritory::coal;
        } else if (left.grazing > 0) {
            --left.grazing;
            flag = &Tterritory::grazing;
        } else {
            // Every resource is dealt; the remaining territories stay empty.
            break;
        }
        if (territory) (*territory).*flag = 1;
        ++dealt;
    }
    // The real number dealt, which is below the planned count when territories ran out.
    info.resources = dealt;
    placeResourceIcons();
    return 0;
}

int distributeResources() {
    GameState& g = game();
    YesNoQuestion question = resourcesOkayQuestion();
    for (;;) {
        dealResources();
        // An answer of 1 is Yes; the frame is redrawn behind the question without its status
        // panel.
        const int answer = askYesNo(question, [](int textX) { Frame{.textX = textX, .statusPanel = false}.draw(); });
        if (answer == 1) break;
        // dealResources only sets flags, so the old deal must be taken away before the next one.
        clearResources();
        // The pointer goes onto Yes for the first deal only; after No it stays
        // where the player left it.
        question.pointer = PointerStart::WherePlayerLeftIt;
    }
    g.gameText->clearTxt();
    return 0;
}

int placeResourceIcons() {
    const int count = dealtTerritoryCount();
    for (int i = 0; i < count; ++i) {
        auto territory = territoryNumber(i);
        if (!territory) continue;
        const std::string word = resourceWord(*territory);
        if (!word.empty()) placeResource(word, territory->fileIdentifier, territory->index);
    }
    return 0;
}

int placeResource(const std::string& kind, const std::string& fileIdentifier, int territoryIndex) {
    GameState& g = game();
    auto territory = territoryNumber(territoryIndex);
    const int rows = mapRows();
    const int columns = mapColumns();
    // Drawing tiles at random would never end for a territory without one.
    if (!territory || rows <= 0 || columns <= 0 || !hasTile(fileIdentifier, territoryIndex, columns, rows)) return 0;
    std::shared_ptr<Ttiles> tile;
    for (;;) {
        const int row = plat::RandomInt(0, rows - 1);
        const int column = plat::RandomInt(0, columns - 1);
        tile = g.tileGrid[column][row];
        if (tile && tile->territoryIndex == territoryIndex && tile->fileIdentifier == fileIdentifier) break;
    }
    // The icon file comes from the word, e.g. "gold" loads "incbin::gold.png".
    territory->resourcePic = plat::LoadImage("incbin::" + kind + ".png", -1);
    territory->resources = 1;
    territory->resourceTileX = tile->x;
    territory->resourceTileY = tile->y;
    return 0;
}

int clearResources() {
    // Walks territoryList and touches only territories that placeResource marked with resources 1;
    // the else-chain clears the first set flag, in resourceWord's order.
    for (const auto& territory : game().territoryList.Walk()) {
        if (territory->resources != 1) continue;
        if (territory->gold == 1)
            territory->gold = 0;
        else if (territory->trees == 1)
            territory->trees = 0;
        else if (territory->iron == 1)
            territory->iron = 0;
        else if (territory->coal == 1)
            territory->coal = 0;
        else if (territory->grazing == 1)
            territory->grazing = 0;
        territory->resources = 0;
        territory->resourcePic.reset();
        territory->resourceTileX = 0;
        territory->resourceTileY = 0;
    }
    return 0;
}
