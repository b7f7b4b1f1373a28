/*
 * Decides an attack already set up in the shared fight record and applies it to the board.
 * resolveAttack shows the target blinking through showAttackSuspense, then attackHolds adds random
 * luck to both stored scores and the result picks attackSucceeds or attackRepulsed. A success
 * hands the target over, rebuilds resource doubling by clearing it first and then reapplying it
 * from the cities, loots a stockpile, and adds the target's units to the attacker's counts. A
 * repulse first takes off what bringing set down. Both outcomes leave their text in fight through
 * storeResult, so the caller reads fightText after the call.
 */
#include "phases/attack_resolution.h"

#include "model/game_state.h"
#include "model/map_grid.h"
#include "model/map_click.h"
#include "model/tile_pictures.h"
#include "phases/city_placement.h"
#include "screens/blink.h"
#include "screens/frame.h"

namespace {

// The suspense's length and its blink interval, in milliseconds, as blinkFor takes them.
constexpr int kSuspenseMs = 5000;
constexpr int kSuspenseDotMs = 500;

// The icon a resource shows without doubling is the first of coal, iron, gold and trees whose flag
// is 1, or the territory's current picture when none of them is set.
plat::ImagePtr normalResourcePicture(const Tterritory& territory) {
    const TgameInfo& info = *game().gameInfo;
    if (territory.coal == 1) return info.coalPic;
    if (territory.iron == 1) return info.ironPic;
    if (territory.gold == 1) return info.goldPic;
    if (territory.trees == 1) return info.treesPic;
    return territory.resourcePic;
}

// Keeps the result text and its stored length in step.
void storeResult(const std::string& text) {
    Tfight& fight = *game().fight;
    fight.fightText = text;
    fight.fightTextLgth = static_cast<int>(text.size());
}

}  // namespace

void takeBroughtUnitsOffTarget(Tterritory& target) {
    GameState& g = game();
    const Tfight& fight = *g.fight;
    if (fight.fWeaponAdded == 1) target.weaponRemove();
    if (fight.fHorseAdded == 1) target.horseRemove();
    if (fight.fBoatAdded == 1) {
        // The boat was docked at the shipment's final tile, so shipment must still hold that tile.
        // When mapTile finds no tile there, only the target's boat count drops.
        if (Ttiles* port = mapTile(g.shipment->bFinalTileX, g.shipment->bFinalTileY)) port->boatRemove();
        target.boats -= 1;
    }
}

int resetDoubledResources(int playerIndex) {
    for (const auto& territory : game().territoryList.Walk()) {
        // City territories keep their doubling. reapplyCityDoubling must run after this so that
        // land still next to a city is doubled again.
        if (territory->playerIndex != playerIndex || territory->resDoubled != 1 || territory->city != 0) continue;
        territory->resDoubled = 0;
        territory->resourcePic = normalResourcePicture(*territory);
    }
    return 0;
}

int reapplyCityDoubling(int playerIndex) {
    for (const auto& territory : game().territoryList.Walk())
        if (territory->playerIndex == playerIndex && territory->city == 1)
            setCityTiles(territory->index, territory->fileIdentifier, playerIndex);
    return 0;
}

void showAttackSuspense(const Frame& frame, const std::function<void()>& overFrame) {
    GameState& g = game();
    TGameText& text = *g.gameText;
    const TgameInfo& info = *g.gameInfo;
    text.txt1 = "Attack is ";
    plat::PlaySound(g.sounds->warSoundEffect);
    Frame shown = frame;
    // With an overlay the frame is drawn unflipped, so that one flip shows the frame and the
    // overlay together.
    if (overFrame) shown.flip = false;
    // Every blink adds a dot, so the line grows while the target blinks.
    int blinkFrame = info.frame;
    // A dot is added only when info.frame has changed since the last pass, so passes between
    // blinks redraw without growing the line.
    blinkFor(kSuspenseMs, kSuspenseDotMs, [&] {
        if (info.frame != blinkFrame) {
            blinkFrame = info.frame;
            text.txt1 += " .";
        }
        shown.draw();
        if (overFrame) {
            overFrame();
            plat::Flip(-1);
        }
    });
    text.clearTxt();
}

// Integer halving rounds up here: year 1 gives 1, year 4 gives 2, and year 5 gives 3.
int luckRange(int year) { return (year + 1) / 2; }

bool attackHolds(int attackScore, int defendScore) {
    const int range = luckRange(game().gameInfo->turn);
    const int attackLuck = plat::RandomInt(0, range);
    const int defendLuck = plat::RandomInt(0, range);
    // Ties go to the attacker. Scores of 8 against 10 with lucks of 3 and 1 give 11 against 11,
    // and the attack holds.
    return attackScore + attackLuck >= defendScore + defendLuck;
}

std::string attackResultText(bool succeeded, int attackScore, int defendScore) {
    // Each "!" is a point the losing side led by before luck.
    std::string text = succeeded ? "Attack is Successful" : "Attack is Repulsed";
    // A success at 8 against 10 gives a lead of 2 and "Attack is Successful!!". A lead of zero or
    // less adds nothing.
    const int lead = succeeded ? defendScore - attackScore : attackScore - defendScore;
    if (lead > 0) text.append(static_cast<std::size_t>(lead), '!');
    return text;
}

int attackSucceeds(int territoryIndex, int attackerIndex, int defenderIndex, int attackScore, int defendScore) {
    GameState& g = game();
    Tfight& fight = *g.fight;
    plat::PlaySound(g.sounds->conquestWin);
    const std::string text = attackResultText(true, attackScore, defendScore);
    const auto target = territoryByIndex(territoryIndex);
    const auto attacker = playerByIndex(attackerIndex);
    const auto defender = playerByIndex(defenderIndex);
    // If any lookup fails, the board is left untouched and only the text is stored.
    if (!target || !attacker || !defender) {
        storeResult(text);
        return kAttackSucceeded;
    }

    repaintTerritory(target->index, attacker->colour);
    target->playerIndex = attacker->index;
    target->colour = attacker->colour;
    attacker->wonTerritory();
    defender->lostTerritory();
    // alive is read only after lostTerritory has run for this loss.
    if (defender->alive == 0) fight.defenderEliminated = 1;

    // A captured city moves one city between the two counts and is redrawn as the attacker's. The
    // defender's doubling is then rebuilt around the cities it has left.
    if (target->city == 1) {
        attacker->cities += 1;
        defender->cities -= 1;
        setCityTiles(target->index, target->fileIdentifier, attacker->index);
        // The defender's land stays doubled only next to the cities it keeps.
        resetDoubledResources(defender->index);
        reapplyCityDoubling(defender->index);
    } else {
        // The captured land is doubled exactly when it borders one of the
        // attacker's cities.
        resetDoubledResources(attacker->index);
        reapplyCityDoubling(attacker->index);
    }
    storeResult(text);

    // The looted amounts are the defender's whole coal, trees, gold and iron counts, not just this
    // territory's.
    if (target->stockPile == 1) {
        fight.stockPileLooted = 1;
        target->stockPileRemove();
        attacker->coal += defender->coal;
        attacker->trees += defender->trees;
        attacker->gold += defender->gold;
        attacker->iron += defender->iron;
        defender->lostStockPile();
    }

    // The target's units stay on its tiles, but from now on they count for the attacker.
    attacker->boats += target->boats;
    attacker->horses += target->horse;
    attacker->weapons += target->weapon;
    return kAttackSucceeded;
}

int attackRepulsed(int territoryIndex, int defenderIndex, int attackScore, int defendScore) {
    GameState& g = game();
    plat::PlaySound(g.sounds->conquestLose);
    const auto target = territoryByIndex(territoryIndex);
    const auto defender = playerByIndex(defenderIndex);
    // The blink left its picture on some of the target's tiles.
    if (target && defender) repaintTerritory(target->index, defender->colour);
    storeResult(attackResultText(false, attackScore, defendScore));
    return kAttackRepulsed;
}

int resolveAttack() {
    GameState& g = game();
    plat::Delay(1);
    plat::Poll();
    g.gameText->clearTxt();
    const Tfight& fight = *g.fight;
    const auto attacker = playerByIndex(fight.attackingPlayer);

    Frame frame = attacker ? playerFrame(*attacker) : Frame{};
    // Message text starts 200 left of the screen's half width.
    frame.textX = g.halfXSize - 200;
    frame.highlight = fight.territory;
    showAttackSuspense(frame);

    const int attackScore = fight.overallAttackingScore;
    const int defendScore = fight.overallDefendingScore;
    if (attackHolds(attackScore, defendScore))
        return attackSucceeds(fight.territory, fight.attackingPlayer, fight.defendingPlayer, attackScore, defendScore);
    // A repulse loses what was brought; what the target already had one of is
    // gone already.
    if (const auto target = territoryByIndex(fight.territory); target && fight.forces == 1)
        takeBroughtUnitsOffTarget(*target);
    // The brought units are already off the target when this repaints it in the defender's colour.
    return attackRepulsed(fight.territory, fight.defendingPlayer, attackScore, defendScore);
}
