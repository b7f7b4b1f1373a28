/*
 * Shows the "Forces" menu for the attack held in the fight record, runs the move of the chosen
 * unit and then adds what that unit brought to the attack score. forcesButtons lays out the menu's
 * four buttons just below the game text line. bringForces polls the panel until a real button is
 * pressed, then dispatches to selectHorse, moveWeapon or moveBoat. When fight.forces is 1
 * afterwards, it adds the unit points. correctBoatForces then takes back the horse and weapon
 * points for each adjacency entry that names the boat's home territory.
 */
#include "phases/bring_forces.h"

#include "model/adjacency_scan.h"
#include "model/game_state.h"
#include "model/stale_input.h"
#include "phases/boat_shipment.h"
#include "phases/horse_shipment.h"
#include "phases/weapon_shipment.h"
#include "screens/frame.h"
#include "screens/own_panel.h"

Buttons forcesButtons(const Tplayer& attacker) {
    const int y = game().gameText->y + 40;
    // Cancel sets no .active, so it keeps that member's default initializer.
    return {{.label = "Horse", .box = panelBox(100, 40, 150, 65), .x = 100, .y = y, .active = attacker.horses > 0},
            {.label = "Weapon", .box = panelBox(230, 40, 305, 65), .x = 230, .y = y, .active = attacker.weapons > 0},
            {.label = "Boat", .box = panelBox(360, 40, 405, 65), .x = 360, .y = y, .active = attacker.boats > 0},
            {.label = "Cancel", .box = panelBox(500, 40, 560, 65), .x = 500, .y = y}};
}

int correctBoatForces() {
    GameState& g = game();
    Tfight& fight = *g.fight;
    // The adjacency list filled here is emptied again before returning, so it does not carry over
    // into the next scan.
    findAdjacentTerritories();
    for (const auto& entry : g.adjacentTileList.Walk()) {
        if (entry->fileIdentifier != g.shipment->origFileIdentifier) continue;
        // Example: a boat brought a weapon and a horse, and one entry matches its home. The score
        // drops by 4 here, undoing 3 + 1 of the 5 that bringForces added; the boat's own 1 point
        // stays.
        if (fight.forcesWeapon == 1) fight.overallAttackingScore -= 3;
        if (fight.forcesHorse == 1) fight.overallAttackingScore -= 1;
    }
    emptyAdjacentTiles();
    return 0;
}

int bringForces(int playerIndex) {
    GameState& g = game();
    Tfight& fight = *g.fight;
    const auto attacker = playerByIndex(playerIndex);
    if (!attacker) return 0;
    Frame frame = playerFrame(*attacker);
    frame.messageLines = false;
    const Rgb colour = colourOf(*attacker);
    const OwnPanel panel{.title = "Forces", .x = 290, .y = 485, .tint = colour, .colour = colour};
    const Buttons buttons = forcesButtons(*attacker);

    dropStaleGameInput();
    // A chosen move shows its own screens from the next frame on.
    int chosen = kNoPress;
    // Both kNoPress and kNoButton keep polling, and only a kNoButton pass flips the screen here.
    while (chosen == kNoPress || chosen == kNoButton) {
        chosen = ownPanelPass(frame, panel, buttons);
        if (chosen == kNoButton) plat::Flip(-1);
    }

    int brought = 0;
    switch (chosen) {
        case kForcesHorse: brought = selectHorse(playerIndex, fight.territory); break;
        case kForcesWeapon: brought = moveWeapon(playerIndex, fight.territory); break;
        case kForcesBoat: brought = moveBoat(playerIndex, fight.territory); break;
        default: break;
    }
    if (fight.forces == 1) {
        // A weapon counts three and a boat or horse one each, so a boat carrying both gives 1 + 1
        // + 3 = 5.
        fight.overallAttackingScore += fight.forcesBoat + fight.forcesHorse + 3 * fight.forcesWeapon;
        if (fight.fBoatAdded == 1 && fight.forcesBoat == 1) correctBoatForces();
    }
    return brought;
}
