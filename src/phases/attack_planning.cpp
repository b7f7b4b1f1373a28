/*
 * Runs an attack's planning. attackWhere lets the player pick a territory they do not own,
 * setUpAttack fills the attack record, and planAttack loops over a panel of strength banners and
 * five buttons until the attack is resolved or replanned. Bring Forces, the ally choices and
 * Replan change game().fight, game().shipment and game().moves. After each planAttack, attackWhere
 * calls emptyAdjacentTiles; a result of 0 sends the player back to pick again, and any other
 * result ends attackWhere.
 */
#include "phases/attack_planning.h"

#include <string>

#include "model/adjacency_scan.h"
#include "model/game_state.h"
#include "model/stale_input.h"
#include "model/map_click.h"
#include "model/tile_pictures.h"
#include "phases/ally_choice.h"
#include "phases/attack_resolution.h"
#include "phases/attack_strength.h"
#include "phases/bring_forces.h"
#include "phases/free_ports.h"
#include "phases/item_placement.h"
#include "phases/strength_banner.h"
#include "screens/blink.h"
#include "screens/frame.h"
#include "screens/message_box.h"
#include "screens/own_panel.h"
#include "screens/territory_pick.h"

namespace {

// Passed to showMessage as how long the Bring Forces message is shown.
constexpr int kJoiningAttackMs = 1500;

// Gives an empty colour name when no player has that index, for example an ally slot of -1.
std::string colourNameOf(int playerIndex) {
    const auto player = playerByIndex(playerIndex);
    return player ? player->colour : "";
}

// The fallback colour is used when the index names no player, so an empty ally slot takes the
// attacker's colour.
Rgb colourOfPlayer(int playerIndex, Rgb otherwise) {
    const auto player = playerByIndex(playerIndex);
    return player ? colourOf(*player) : otherwise;
}

// An ally's strength shows until it has chosen; then it is part of a side.
bool allyUndecided(const Tfight& fight, int n) { return allyPlayer(fight, n) != -1 && allySide(fight, n).empty(); }

// The banners stand at these x positions, 8 pixels into the panel; their
// texts a little left and higher.
void drawBanner(const std::string& label, const std::string& colour, int bannerX, int labelX) {
    const int y = game().gameText->y;
    drawStrengthBanner(colour, {bannerX, y + 8}, label, {labelX, y + 5});
}

void drawStrengths(const Tfight& fight) {
    // Example: an overallAttackingScore of 12 shows "Attack Str: 12" on a banner in the attacker's
    // colour.
    drawBanner("Attack Str: " + std::to_string(fight.overallAttackingScore), fight.attackingColour, 51, 62);
    drawBanner("Defence Str: " + std::to_string(fight.overallDefendingScore), fight.defendingColour, 189, 190);
    // An ally's banner shows only while it is undecided and its score is positive; once it
    // chooses, its strength is already part of a side's score.
    if (allyUndecided(fight, 1) && fight.allies1Score > 0)
        drawBanner("Ally #1 Str: " + std::to_string(fight.allies1Score), colourNameOf(fight.allies1Player), 328, 330);
    if (allyUndecided(fight, 2) && fight.allies2Score > 0)
        drawBanner("Ally #2 Str: " + std::to_string(fight.allies2Score), colourNameOf(fight.allies2Player), 468, 470);
}

// The outcome of Bring Forces, told in the message box over the frame.
void reportBringing(int brought, const Tplayer& attacker) {
    GameState& g = game();
    // bringForces reports 0 for nothing to tell, 1 when forces joined, and any other value for a
    // unit that cannot reach.
    if (brought == 0) return;
    plat::PlaySound(brought == 1 ? g.sounds->productionBeep : g.sounds->noBeep);
    g.gameText->clearTxt();
    showMessage(brought == 1 ? kJoiningAttack : kUnitCantReach, kJoiningAttackMs, {.colour = colourOf(attacker)});
}

void pointerTo(const TPoint& point) { plat::MoveMouse(point.x, point.y); }

// Replan: nothing brought stays, and the target shows its owner's land again.
int replan(Tplayer& attacker) {
    GameState& g = game();
    const Tfight& fight = *g.fight;
    // forces is 1 only once something has been brought, and only then is there anything to put
    // back.
    if (fight.forces == 1) takeBackBroughtForces(attacker);
    repaintTerritory(fight.territory, fight.defendingColour);
    // Clearing the mouse state stops the click on Replan from counting as the next territory pick.
    plat::ClearMouseState();
    pointerTo(attackWherePointer());
    return 0;
}

}  // namespace

Box attackWhereCancelBox() {
    const int centre = game().halfXSize;
    // The box is placed from the screen centre: with halfXSize 320 it spans x 450 to 540.
    return {centre + 130, game().gameText->y + 55, centre + 220, game().gameText->y + 90};
}

TPoint planningPointer() { return {490, game().gameText->y + 40}; }
TPoint attackWherePointer() { return {game().halfXSize - 100, game().halfYSize}; }

bool attackReady(const Tfight& fight) {
    // An ally with no player (-1) counts as decided.
    const bool alliesDecided = (!fight.allies1Side.empty() || fight.allies1Player == -1) &&
                               (!fight.allies2Side.empty() || fight.allies2Player == -1);
    // Example: with both allies decided, an attack score of 5 and no bordering territories, the
    // attack is ready only after forces have been brought.
    return alliesDecided && fight.overallAttackingScore > 0 && (fight.attackTerritories > 0 || fight.forces == 1);
}

bool canBringForces(const Tfight& fight, const Tplayer& attacker) {
    // Forces can be brought once per attack, and only if the attacker has a boat, horse or weapon.
    return fight.forces == 0 && (attacker.boats > 0 || attacker.horses > 0 || attacker.weapons > 0);
}

Buttons planningButtons(const Tfight& fight, const Tplayer& attacker) {
    const int y = game().gameText->y;
    const Rgb own = colourOf(attacker);
    const bool ready = attackReady(fight);
    // Attack and Ally #1 share a position but are never active together, because one needs ready
    // and the other needs !ready. Replan has no active flag, so it is always the default.
    return {
        {.label = "Bring Forces",
         .box = panelBox(60, 30, 180, 54),
         .x = 62,
         .y = y + 30,
         .colour = own,
         .active = canBringForces(fight, attacker)},
        {.label = "Attack", .box = panelBox(480, 30, 540, 54), .x = 480, .y = y + 30, .colour = own, .active = ready},
        {.label = "Ally #1",
         .box = panelBox(480, 30, 555, 54),
         .x = 480,
         .y = y + 30,
         .colour = colourOfPlayer(fight.allies1Player, own),
         .active = !ready && allyUndecided(fight, 1)},
        {.label = "Ally #2",
         .box = panelBox(60, 60, 135, 85),
         .x = 62,
         .y = y + 55,
         .colour = colourOfPlayer(fight.allies2Player, own),
         .active = !ready && allyUndecided(fight, 2)},
        {.label = "Replan", .box = panelBox(480, 60, 545, 85), .x = 480, .y = y + 55, .colour = own},
    };
}

void takeBackBroughtForces(Tplayer& attacker) {
    GameState& g = game();
    const TShipment& s = *g.shipment;
    const Tfight& fight = *g.fight;
    // The target first: a port both coasts share can be where the boat came
    // from and where it lay beside the target, and the boat must end up home.
    if (const auto target = territoryByIndex(fight.territory)) takeBroughtUnitsOffTarget(*target);
    // A territory is home when it is the origin recorded in the shipment. Each shipped or
    // picked-up item is placed back there and counted back to the attacker.
    for (const auto& t : g.territoryList.Walk()) {
        const bool home = t->index == s.origTerritoryIndex;
        if (home && s.horseShipped == 1) {
            placeTerritoryItem(t->index, kHorseItem);
            attacker.horses += 1;
        }
        // A weapon picked up by a horse goes back to that horse's own origin, which can differ
        // from the shipment's origin.
        if (t->index == s.hWeaponOrigTerritoryIndex && s.hWeaponPickedUp == 1) {
            placeTerritoryItem(t->index, kWeaponItem);
            attacker.weapons += 1;
        }
        if (home && s.weaponShipped == 1) {
            placeTerritoryItem(t->index, kWeaponItem);
            attacker.weapons += 1;
        }
        // A picked-up weapon or horse is put back only if the home territory has none, so the item
        // is not placed twice.
        if (home && s.bWeaponPickedUp == 1 && t->weapon == 0) {
            placeTerritoryItem(t->index, kWeaponItem);
            attacker.weapons += 1;
        }
        if (home && s.horsePickedUp == 1 && t->horse == 0) {
            placeTerritoryItem(t->index, kHorseItem);
            attacker.horses += 1;
        }
        if (home && s.boatShipped == 1) {
            // The boat returns to the tile it left, not just to its territory.
            dockBoat({s.bOrigTileX, s.bOrigTileY}, *t);
            attacker.boats += 1;
        }
    }
    // Clearing the moves and the shipment leaves no record of what was brought.
    g.moves->reset();
    g.shipment->reset();
}

int planAttack() {
    GameState& g = game();
    Tfight& fight = *g.fight;
    TGameText& text = *g.gameText;
    text.clearTxt();
    const auto attacker = playerByIndex(fight.attackingPlayer);
    if (!attacker) return 0;
    pointerTo(planningPointer());

    Frame frame = playerFrame(*attacker);
    frame.messageLines = false;
    frame.highlight = fight.territory;
    const Rgb colour = colourOf(*attacker);
    const OwnPanel panel{.title = "Attack #" + std::to_string(fight.attackNumber),
                         .x = 282,
                         .y = 483,
                         .tint = colour,
                         .colour = colour,
                         .beneath = [&fight] { drawStrengths(fight); }};

    dropStaleGameInput();
    Blink blink(kHumanBlinkMs);
    for (;;) {
        blink.tick();
        // The defending colour is read again on each pass from the current defending player, when
        // one exists.
        if (const auto defender = playerByIndex(fight.defendingPlayer)) fight.defendingColour = defender->colour;
        // The buttons are rebuilt on each pass, so their active flags follow the current scores,
        // forces and ally sides.
        const Buttons buttons = planningButtons(fight, *attacker);
        // An action that shows screens of its own leaves this frame behind
        // unshown; the next pass draws the panel afresh.
        switch (ownPanelPass(frame, panel, buttons)) {
            case kNoPress:
                break;
            case kBringForcesButton:
                reportBringing(bringForces(attacker->index), *attacker);
                pointerTo(planningPointer());
                break;
            case kAttackButton: {
                const int result = resolveAttack();
                // Moves and shipment are cleared after the attack as well, so the next plan starts
                // with nothing brought.
                g.moves->reset();
                g.shipment->reset();
                return result;
            }
            case kAlly1Button:
                chooseAllySide(1);
                break;
            case kAlly2Button:
                chooseAllySide(2);
                break;
            case kReplanButton:
                // replan returns 0, so attackWhere offers the territory pick again.
                return replan(*attacker);
            default:
                // Any other press only flips, so the frame still shows.
                plat::Flip(-1);
                break;
        }
    }
}

int attackWhere(int playerIndex, int attackNumber) {
    GameState& g = game();
    plat::Delay(1);
    plat::Poll();
    const auto attacker = playerByIndex(playerIndex);
    if (!attacker) return 0;
    Frame frame = playerFrame(*attacker);
    // The prompt is placed 200 pixels left of the screen centre.
    frame.textX = g.halfXSize - 200;
    const TerritoryPickScreen screen{
        .prompt = kAttackWherePrompt,
        .cancel = true,
        .cancelBox = attackWhereCancelBox(),
        .frame = frame,
        .judge = [playerIndex](Tterritory& t) {
            // The attacker's own territories are refused, and any other territory is taken.
            return t.playerIndex == playerIndex ? PickVerdict::Refuse : PickVerdict::Take;
        }};
    pointerTo(attackWherePointer());
    plat::ClearMouseState();
    for (;;) {
        const TerritoryPick pick = pickTerritory(screen);
        // No territory means the pick was cancelled: the texts are cleared and 0 is returned.
        if (!pick.territory) {
            g.gameText->clearTxt();
            return 0;
        }
        setUpAttack(*attacker, attackNumber, *pick.territory);
        const int result = planAttack();
        // Adjacent tiles are emptied after every planning run, before the result is checked.
        emptyAdjacentTiles();
        if (result != 0) return result;
        // The mouse state is cleared before the next pick, so the click that ended planning does
        // not select a territory.
        plat::ClearMouseState();
    }
}
