#include "phases/computer_attack.h"

#include <string>

#include "model/adjacency_scan.h"
#include "model/font_size.h"
#include "model/game_state.h"
#include "model/map_grid.h"
#include "model/map_click.h"
#include "phases/attack_resolution.h"
#include "phases/attack_strength.h"
#include "phases/boat_shipment.h"
#include "phases/free_ports.h"
#include "phases/item_placement.h"
#include "phases/strength_banner.h"
#include "screens/blink.h"
#include "screens/frame.h"
#include "screens/message_box.h"

namespace {

constexpr int kComputer = 0;
constexpr int kPerson = 1;
// A target the computer can reach neither over land nor by boat.
constexpr int kOutOfReach = -50;
constexpr int kBoatJoiningMs = 1500;
// The box centres "Boat Joining Attack!" as if it were one character longer.
constexpr int kBoatJoiningLength = 21;

bool computerOwnsBoats() {
    for (const auto& t : game().territoryList.Walk())
        if (t->playerIndex == kComputer && t->boats > 0) return true;
    return false;
}

// Scores every territory of the person on a sheet of its own. True when the
// scoring found that the computer has boats: it looks only once a target
// turns out to have no computer land beside it.
bool scoreTargets(const Tplayer& computer, int n) {
    GameState& g = game();
    Tfight& fight = *g.fight;
    bool boatFlag = false;
    for (const auto& t : g.territoryList.Walk()) {
        if (t->playerIndex != kPerson) continue;
        auto sheet = TComputerTerritoryPicker::Create();
        sheet->territoryIndex = t->index;
        sheet->fileIdentifier = t->fileIdentifier;
        if (t->index >= 0 && t->index < kMaxTerritories) g.territoryPickers[static_cast<std::size_t>(t->index)] = sheet;

        setUpAttack(computer, n, *t);
        sheet->defendScore = fight.overallDefendingScore;
        sheet->attackScore = fight.overallAttackingScore;
        if ((t->stockPile == 1 || t->city == 1) && sheet->attackScore > 0) sheet->attackScore += 1;
        emptyAdjacentTiles();
        fight.reset();

        // Nothing of the computer's borders it: only a boat could get there.
        if (sheet->attackScore == 0) {
            if (!boatFlag) boatFlag = computerOwnsBoats();
            sheet->attackScore = boatFlag ? 0 : kOutOfReach;
        }
        sheet->overallScore = sheet->attackScore - sheet->defendScore + (boatFlag ? 1 : 0);
    }
    return boatFlag;
}

std::shared_ptr<TComputerTerritoryPicker> bestTarget() {
    std::shared_ptr<TComputerTerritoryPicker> best;
    for (const auto& sheet : game().pickerList.Walk())
        if (!best || sheet->overallScore > best->overallScore) best = sheet;
    return best;
}

// What joined the attack by boat, for a repulse to take back.
struct BoatJoin {
    bool joined = false;
    TPoint port{-1, -1};
    bool weaponAdded = false;
    bool horseAdded = false;
};

// The computer's territory whose boat would bring the most: a weapon counts
// three, the boat one and a horse one.
std::shared_ptr<Tterritory> boatSource() {
    std::shared_ptr<Tterritory> source;
    int bestLoad = 0;
    for (const auto& t : game().territoryList.Walk()) {
        if (t->playerIndex != kComputer || t->boats <= 0) continue;
        const int load = 3 * t->weapon + 1 + t->horse;
        if (!source || load > bestLoad) {
            source = t;
            bestLoad = load;
        }
    }
    return source;
}

// The boat sails at once to the target's free port, with its weapon and
// horse; what the target cannot take is lost.
BoatJoin joinByBoat(TComputerTerritoryPicker& sheet, Tterritory& target, const TPoint& port) {
    BoatJoin join;
    const auto source = boatSource();
    if (!source) return join;
    const int weapon = source->weapon;
    const int horse = source->horse;
    source->boats -= 1;
    pickBoat(source->index, 1, kComputer, source->fileIdentifier, 1);
    if (weapon == 1) source->weaponRemove();
    if (horse == 1) source->horseRemove();

    sheet.attackScore += 3 * weapon + 1 + horse;
    dockBoat(port, target);
    join.joined = true;
    join.port = port;
    if (weapon == 1 && target.weapon == 0) {
        placeTerritoryItem(target.index, kWeaponItem);
        join.weaponAdded = true;
    }
    if (horse == 1 && target.horse == 0) {
        placeTerritoryItem(target.index, kHorseItem);
        join.horseAdded = true;
    }
    return join;
}

// A repulse sinks the boat that joined and loses what it set down.
void loseJoinedBoat(const BoatJoin& join, Tterritory& target) {
    const auto computer = playerByIndex(kComputer);
    if (Ttiles* port = mapTile(join.port.x, join.port.y)) port->boatRemove();
    target.boats -= 1;
    if (computer) computer->boats -= 1;
    if (join.weaponAdded) {
        target.weaponRemove();
        if (computer) computer->weapons -= 1;
    }
    if (join.horseAdded) {
        target.horseRemove();
        if (computer) computer->horses -= 1;
    }
}

Frame computerFrame(int target) {
    Frame frame{.highlight = target, .panelPlayer = kComputer};
    if (const auto computer = playerByIndex(kComputer)) frame.colour = colourOf(*computer);
    return frame;
}

void showAttack(const TComputerTerritoryPicker& sheet, bool boatJoined) {
    GameState& g = game();
    TGameText& text = *g.gameText;
    Frame announce = computerFrame(sheet.territoryIndex);
    announce.textX = g.halfXSize - 220;
    announce.textY = 30;
    blinkFor(kComputerShowsChoiceMs, kComputerBlinkMs, [&] { announce.draw(); });

    if (boatJoined) {
        text.clearTxt();
        showMessage(kBoatJoiningAttack, kBoatJoiningMs, {.length = kBoatJoiningLength, .colour = announce.colour});
    }

    const std::string attackerColour = playerByIndex(kComputer) ? playerByIndex(kComputer)->colour : "";
    const std::string defenderColour = playerByIndex(kPerson) ? playerByIndex(kPerson)->colour : "";
    Frame suspense = computerFrame(sheet.territoryIndex);
    suspense.textX = g.halfXSize - 200;
    const int y = text.y + 45;
    showAttackSuspense(suspense, [&] {
        setFontSize(22);
        drawStrengthBanner(attackerColour, {g.halfXSize - 230, y}, "Attack Str: " + std::to_string(sheet.attackScore),
                           {g.halfXSize - 228, y});
        drawStrengthBanner(defenderColour, {g.halfXSize - 30, y}, "Defence Str: " + std::to_string(sheet.defendScore),
                           {g.halfXSize - 28, y});
        plat::SetColor(255, 255, 255);
        setFontSize(32);
    });
}

int noAttack() {
    game().gameText->clearTxt();
    discardScoreSheets();
    return kAttackRepulsed;
}

}  // namespace

int computerAttack(int n) {
    GameState& g = game();
    const auto computer = playerByIndex(kComputer);
    if (!computer) return noAttack();
    g.gameText->txt1 = kComputerAttackTurn + std::to_string(n);
    const bool boatFlag = scoreTargets(*computer, n);
    // The first attack may have taken the person's last territory.
    const auto best = bestTarget();
    if (!best) return noAttack();
    const auto target = territoryByIndex(best->territoryIndex);
    if (!target) return noAttack();

    BoatJoin join;
    const TPoint port = findFreePort(target->fileIdentifier);
    if (best->overallScore <= 0 && boatFlag && isFreePort(port)) join = joinByBoat(*best, *target, port);
    if (best->attackScore <= 0) return noAttack();

    showAttack(*best, join.joined);
    const int attackScore = best->attackScore;
    const int defendScore = best->defendScore;
    int result = kAttackRepulsed;
    if (attackHolds(attackScore, defendScore)) {
        result = attackSucceeds(target->index, kComputer, kPerson, attackScore, defendScore);
    } else {
        result = attackRepulsed(target->index, kPerson, attackScore, defendScore);
        if (join.joined) loseJoinedBoat(join, *target);
    }
    g.gameText->clearTxt();
    discardScoreSheets();
    return result;
}
