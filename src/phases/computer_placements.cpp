/*
 * Chooses a territory for the computer's stock pile, city, weapon or boat, and places the item
 * there. Each Chooser pairs a message, a candidate test, a scoring function that fills one
 * TComputerTerritoryPicker sheet per candidate, and whether the highest or lowest overall score
 * wins. choose runs the chooser, blinks the winner, calls the placing lambda, repaints the
 * territory and redraws. The comp* entry points then discard the sheets, pause and clear the text.
 * Scoring borrows the shared fight record and adjacency list, and clears both after each use.
 */
#include "phases/computer_placements.h"

#include "model/adjacency_scan.h"
#include "model/game_state.h"
#include "model/tile_pictures.h"
#include "phases/attack_strength.h"
#include "phases/city_placement.h"
#include "phases/free_ports.h"
#include "phases/item_placement.h"
#include "screens/blink.h"
#include "screens/frame.h"

namespace {

constexpr int kComputer = 0;
constexpr int kPerson = 1;
constexpr int kMessageOffsetFromCentre = 220;
constexpr int kMessageY = 30;
constexpr int kPauseAfterMs = 1000;
constexpr int kPauseAfterCityMs = 2000;

enum class Wins { Highest, Lowest };

// Constant rules for one kind of placement; choose reads all four fields.
struct Chooser {
    const char* message;
    bool (*candidate)(const Tterritory&);
    void (*score)(TComputerTerritoryPicker&, const Tterritory&);
    Wins wins;
};

bool computers(const Tterritory& t) { return t.playerIndex == kComputer; }

// The attack record as an attack by the person on t, with t's own weapon
// counted as given; the strengths go on the sheet and the record is left
// reset.
void rateAsTarget(TComputerTerritoryPicker& sheet, const Tterritory& t, int weapon) {
    Tfight& fight = *game().fight;
    fight.fileIdentifier = t.fileIdentifier;
    fight.attackingPlayer = kPerson;
    fight.defendingPlayer = kComputer;
    fight.defendCities = t.city;
    fight.defendBoats = t.boats;
    fight.defendHorses = t.horse;
    fight.defendTerritories = 1;
    fight.defendWeapons = weapon;
    // rateAsTarget runs once per candidate on the shared fight record. The list and the record are
    // cleared after reading, so the next candidate starts clear.
    calculateStrengths();
    sheet.defendScore = fight.overallDefendingScore;
    sheet.attackScore = fight.overallAttackingScore;
    emptyAdjacentTiles();
    fight.reset();
}

// The computer's and the person's territories bordering t.
void countNeighbours(TComputerTerritoryPicker& sheet, const Tterritory& t, bool enemiesToo) {
    GameState& g = game();
    // fileIdentifier is set only for this scan and cleared after it.
    g.fight->fileIdentifier = t.fileIdentifier;
    findAdjacentTerritories();
    for (const auto& entry : g.adjacentTileList.Walk()) {
        if (entry->playerIndex == kComputer) sheet.ownedAdjacentTerritories += 1;
        if (enemiesToo && entry->playerIndex == kPerson) sheet.enemyAdjacentTerritories += 1;
    }
    emptyAdjacentTiles();
    g.fight->fileIdentifier = "";
}

const Chooser kStockPile{
    kComputerPlacingStockPile, computers,
    [](TComputerTerritoryPicker& sheet, const Tterritory& t) {
        rateAsTarget(sheet, t, t.weapon);
        countNeighbours(sheet, t, true);
        // Example: defend 4, attack 2, one owned and two enemy neighbours give 4 - 2 + 1 - 4 = -1.
        // With no owned neighbour, a further 5 comes off.
        sheet.overallScore = sheet.defendScore - sheet.attackScore + sheet.ownedAdjacentTerritories -
                             2 * sheet.enemyAdjacentTerritories;
        if (sheet.ownedAdjacentTerritories == 0) sheet.overallScore -= 5;
    },
    Wins::Highest};

const Chooser kCity{
    kComputerPlacingCity, [](const Tterritory& t) { return computers(t) && t.city == 0; },
    [](TComputerTerritoryPicker& sheet, const Tterritory& t) {
        // Weights are gold 5, iron and coal 3 and trees 2, plus owned neighbours. An iron
        // territory with two owned neighbours scores 3 + 2 = 5.
        sheet.gold = 5 * t.gold;
        sheet.iron = 3 * t.iron;
        sheet.coal = 3 * t.coal;
        sheet.trees = 2 * t.trees;
        countNeighbours(sheet, t, false);
        sheet.overallScore = sheet.gold + sheet.iron + sheet.coal + sheet.trees + sheet.ownedAdjacentTerritories;
    },
    Wins::Highest};

const Chooser kWeapon{
    kComputerPlacingWeapon, [](const Tterritory& t) { return computers(t) && t.weapon == 0; },
    [](TComputerTerritoryPicker& sheet, const Tterritory& t) {
        sheet.gold = t.gold;
        // Scored as it stands before the weapon arrives.
        rateAsTarget(sheet, t, 0);
        countNeighbours(sheet, t, true);
        // The lowest score wins. Example: defend 2, gold 1, attack 3 and one owned neighbour give
        // 2 - 1 - 3 - 1 = -3. Each +3 for having no owned or no enemy neighbour pushes such
        // territories back.
        sheet.overallScore =
            sheet.defendScore - sheet.gold - sheet.attackScore - sheet.ownedAdjacentTerritories;
        if (sheet.ownedAdjacentTerritories == 0) sheet.overallScore += 3;
        if (sheet.enemyAdjacentTerritories == 0) sheet.overallScore += 3;
    },
    Wins::Lowest};

const Chooser kBoat{
    kComputerPlacingBoat, [](const Tterritory& t) { return computers(t) && isFreePort(findFreePort(t.fileIdentifier)); },
    [](TComputerTerritoryPicker& sheet, const Tterritory& t) {
        sheet.gold = t.gold;
        // The port is stored on the sheet so that the placing lambda docks the boat at the point
        // that was scored.
        const TPoint port = findFreePort(t.fileIdentifier);
        sheet.boatX = port.x;
        sheet.boatY = port.y;
        rateAsTarget(sheet, t, t.weapon);
        sheet.overallScore = sheet.defendScore + sheet.gold - sheet.attackScore;
    },
    Wins::Lowest};

std::shared_ptr<TComputerTerritoryPicker> bestSheet(Wins wins) {
    std::shared_ptr<TComputerTerritoryPicker> best;
    for (const auto& sheet : game().pickerList.Walk()) {
        // Only a strictly better score replaces the first best.
        if (!best || (wins == Wins::Highest ? sheet->overallScore > best->overallScore
                                            : sheet->overallScore < best->overallScore))
            best = sheet;
    }
    return best;
}

Frame computerFrame(int highlight) {
    GameState& g = game();
    Frame frame{.textX = g.halfXSize - kMessageOffsetFromCentre,
                .textY = kMessageY,
                .highlight = highlight,
                .panelPlayer = kComputer,
                .bottomPanel = BottomPanel::Development};
    if (const auto computer = playerByIndex(kComputer)) frame.colour = colourOf(*computer);
    return frame;
}

// Scores the candidates, shows the choice and hands it to `place`; then the
// territory is painted back in the computer's colour. The sheets stay until
// the caller has finished. nullptr when there was no candidate.
template <class Place>
std::shared_ptr<Tterritory> choose(const Chooser& chooser, Place place) {
    GameState& g = game();
    // Each chooser starts from a clear record rather than trusting the
    // last user of it.
    g.fight->reset();
    bool anyCandidate = false;
    // Without any candidate, no message or sheet is made, and the comp* caller returns 0 without
    // pausing.
    for (const auto& t : g.territoryList.Walk()) anyCandidate |= chooser.candidate(*t);
    if (!anyCandidate) return nullptr;

    g.gameText->txt1 = chooser.message;
    for (const auto& t : g.territoryList.Walk()) {
        if (!chooser.candidate(*t)) continue;
        auto sheet = TComputerTerritoryPicker::Create();
        sheet->territoryIndex = t->index;
        // Only indices within kMaxTerritories are stored in territoryPickers.
        if (t->index >= 0 && t->index < kMaxTerritories) g.territoryPickers[static_cast<std::size_t>(t->index)] = sheet;
        chooser.score(*sheet, *t);
    }
    const auto best = bestSheet(chooser.wins);
    std::shared_ptr<Tterritory> chosen;
    for (const auto& t : g.territoryList.Walk())
        if (t->index == best->territoryIndex) {
            chosen = t;
            break;
        }

    const Frame showing = computerFrame(chosen->index);
    blinkFor(kComputerShowsChoiceMs, kComputerBlinkMs, [&] { showing.draw(); });
    place(*chosen, *best);
    const auto computer = playerByIndex(kComputer);
    if (computer) repaintTerritory(chosen->index, computer->colour);
    // The closing frame has no highlight and no message lines.
    Frame after = computerFrame(kNoTerritory);
    after.messageLines = false;
    after.draw();
    return chosen;
}

// Sheets are discarded first, then the pause, then the text is cleared.
void finish(int pauseMs) {
    discardScoreSheets();
    plat::Delay(pauseMs);
    game().gameText->clearTxt();
}

}  // namespace

int compPlaceStockPile() {
    if (!choose(kStockPile, [](Tterritory& t, const TComputerTerritoryPicker&) {
            placeTerritoryItem(t.index, kStockPileItem);
        }))
        return 0;
    finish(kPauseAfterMs);
    return 0;
}

int compPlaceCity() {
    if (!choose(kCity, [](Tterritory& t, const TComputerTerritoryPicker&) {
            // setCityTiles neither sets the city flag nor doubles the city territory, so both are
            // done here around it.
            t.city = 1;
            setCityTiles(t.index, t.fileIdentifier, kComputer);
            doubleCityTerritory(t);
        }))
        return 0;
    GameState& g = game();
    // The city count and the music follow only a placement that happened.
    if (const auto computer = playerByIndex(kComputer)) computer->cities += 1;
    plat::PlaySound(g.sounds->cityMusic);
    finish(kPauseAfterCityMs);
    return 0;
}

int compPlaceWeapon() {
    if (!choose(kWeapon, [](Tterritory& t, const TComputerTerritoryPicker&) {
            // The computer's weapon count rises in the same step that sets the weapon down.
            if (const auto computer = playerByIndex(kComputer)) computer->weapons += 1;
            placeTerritoryItem(t.index, kWeaponItem);
        }))
        return 0;
    finish(kPauseAfterMs);
    return 0;
}

int compPlaceBoat() {
    if (!choose(kBoat, [](Tterritory& t, const TComputerTerritoryPicker& sheet) {
            // The boat is docked at the port recorded on the winning sheet.
            if (const auto computer = playerByIndex(kComputer)) computer->boats += 1;
            dockBoat({sheet.boatX, sheet.boatY}, t);
        }))
        return 0;
    finish(kPauseAfterMs);
    return 0;
}
