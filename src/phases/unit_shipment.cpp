/*
 * Builds the pieces that every unit move shares, out of the shared game state: the player's frames
 * and panels, the two territory-pick screens, the yes/no load questions and the ways a move
 * finishes. The choosing screen and the destination screen differ only in where their prompt
 * stands and in their Cancel box. A move runs chooseUnit, then recordOrigin to note the unit in
 * the shared shipment, then picks a destination or brings the unit to an attack. It finishes
 * through endShipment, refuseUnreachable or showArrival. Every x position is measured back from
 * game().halfXSize, so it follows the width of the frame.
 */
#include "phases/unit_shipment.h"

#include <utility>

#include "model/game_state.h"
#include "phases/item_placement.h"
#include "phases/locate_territory.h"
#include "screens/message_box.h"

namespace {

// The choosing screen's prompt stands left of the middle; the destination
// screen's and the load questions a little further left, the questions'
// boxes where the prompt's would be.
constexpr int kChoosePromptFromCentre = 230;
// With halfXSize 400, the destination prompt starts at x 150 and the choosing prompt at x 170.
constexpr int kDestinationTextFromCentre = 250;
constexpr int kLoadTextFromCentre = 250;
constexpr int kLoadBoxesFromCentre = 240;

// With halfXSize 400, a question's text starts at x 150 and its boxes at x 160, and it is asked as
// a map choice.
YesNoQuestion loadQuestion(const char* question, int length) {
    const int centre = game().halfXSize;
    return {.question = question,
            .length = length,
            .textOffset = centre - kLoadTextFromCentre,
            .boxOffset = centre - kLoadBoxesFromCentre,
            .mapChoice = true};
}

}  // namespace

// The player's colour is used twice, once as the panel's tint and once as its label colour; the
// title's y of 485 is fixed.
OwnPanel shipmentPanel(const Tplayer& player, const std::string& title, int titleX) {
    const Rgb colour = colourOf(player);
    return {.title = title, .x = titleX, .y = 485, .tint = colour, .colour = colour};
}

// flip and messageLines are switched off, so drawing this frame neither presents it nor writes the
// message lines before the caller's panel goes on top.
Frame shipmentFrame(const Tplayer& player) {
    Frame frame = playerFrame(player);
    frame.flip = false;
    frame.messageLines = false;
    return frame;
}

// The box is 90 by 35 and sits 100 right of the centre and 55 below the message text; with
// halfXSize 400 it spans x 500 to 590.
Box unitChoiceCancelBox() {
    const GameState& g = game();
    return {g.halfXSize + 100, g.gameText->y + 55, g.halfXSize + 190, g.gameText->y + 90};
}

Frame moveFrame(const Tplayer& player, int textX) {
    Frame frame = playerFrame(player);
    frame.textX = textX;
    return frame;
}

TerritoryPick chooseUnit(const Tplayer& player, const std::string& prompt,
                         std::function<PickVerdict(Tterritory&)> judge) {
    const GameState& g = game();
    return pickTerritory({.prompt = prompt,
                          .cancel = true,
                          .cancelBox = unitChoiceCancelBox(),
                          .frame = moveFrame(player, g.halfXSize - kChoosePromptFromCentre),
                          .judge = std::move(judge)});
}

// Only the origin's file identifier, its index and the owner are written; every other shipment
// field keeps its value.
void recordOrigin(const Tterritory& origin, int playerIndex) {
    TShipment& shipment = *game().shipment;
    shipment.origFileIdentifier = origin.fileIdentifier;
    shipment.origTerritoryIndex = origin.index;
    shipment.playerIndex = playerIndex;
}

TerritoryPick chooseDestination(const Tplayer& player, const std::string& prompt, const Box& cancelBox,
                                std::function<PickVerdict(Tterritory&)> judge) {
    return pickTerritory({.prompt = prompt,
                          .cancel = true,
                          .cancelBox = cancelBox,
                          .frame = moveFrame(player, game().halfXSize - kDestinationTextFromCentre),
                          .judge = std::move(judge)});
}

// The lengths are the character counts of the questions, 15 and 14, so a reworded question needs
// its count changed too.
YesNoQuestion pickUpWeaponQuestion() { return loadQuestion("Pick Up Weapon?", 15); }
YesNoQuestion pickUpHorseQuestion() { return loadQuestion("Pick Up Horse?", 14); }

bool askToLoad(const YesNoQuestion& question, const Tplayer& player) {
    // The choosing screen's Cancel does not answer the question.
    game().gameText->clearTxt();
    // askYesNo may redraw the move frame at any textX it chooses, so the frame is rebuilt on each
    // call; only the answer 1 counts as Yes.
    return askYesNo(question, [&](int textX) { moveFrame(player, textX).draw(); }) == 1;
}

void endShipment() {
    GameState& g = game();
    g.gameText->clearTxt();
    g.moves->reset();
    g.shipment->reset();
}

// The item is placed and flagged as added in the fight only when the target has none of that kind.
// The player's count drops by one in every case. For example, if a weapon already stands on the
// target, nothing is placed and player.weapons goes from 3 to 2.
void bringOnto(Tterritory& target, const std::string& kind, Tplayer& player) {
    Tfight& fight = *game().fight;
    const bool weapon = kind == kWeaponItem;
    if ((weapon ? target.weapon : target.horse) == 0) {
        placeTerritoryItem(target.index, kind);
        (weapon ? fight.fWeaponAdded : fight.fHorseAdded) = 1;
    }
    (weapon ? player.weapons : player.horses) -= 1;
}

void refuseUnreachable(const Tplayer& player, const std::string& message, int length) {
    GameState& g = game();
    g.gameText->clearTxt();
    plat::PlaySound(g.sounds->noBeep);
    showMessage(message, 1500, {.length = length, .colour = colourOf(player)});
}

void showArrival(const Tplayer& player, const Tterritory& destination) {
    showPlaced({.index = player.index, .colour = colourOf(player), .colourName = player.colour}, destination);
}
