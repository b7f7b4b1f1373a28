// The scripted player's Shipment screens: the turn panel, "Ship What?", the
// screens on which a horse, weapon or boat is chosen and sent, the horse's
// stop, the load questions and "Select this Boat?".
//
// By default a person tries one shipment a turn: the first unit in the menu,
// its first territory in number order, a destination bordering where the
// unit stands (the others after it), stopping at the first stop and loading
// whatever is offered. A move that fails leaves that unit tried; once every
// unit is tried the menu is cancelled and the turn ended.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/map_click.h"
#include "phases/boat_shipment.h"
#include "phases/horse_shipment.h"
#include "phases/shipment_phase.h"
#include "phases/unit_shipment.h"
#include "phases/weapon_shipment.h"
#include "platform/headless.h"
#include "support/screen_steps.h"
#include "support/scripted_rules.h"

namespace hl = plat::headless;

namespace {

// Recognises each Shipment screen from what the frame draws (the title, a button label, or the
// game's prompt line), builds that screen's legal choices, lets the player choose through
// choose(), then clicks the chosen button or territory. The rules share per-turn state in
// ScriptedPlayer::State. The turn panel sets turnPlayer and shipmentTried. "Ship What?" fills
// unitsTried and clears horseStop. The horse's destination sets horseStop, which the stop screen
// and the next destination start from. Every rule acts once a showing.
GameState& g() { return game(); }

bool drawn(const std::string& text) { return hl::FrameShowsText(text); }

void clickButton(const Buttons& buttons, int button) { clickIn(buttons[static_cast<std::size_t>(button)].box); }

// ---------------------------------------------------------------- the turn

bool turnShowing(ScriptedPlayer& p) {
    // The End Shipment label must show as well as the title, so a frame that only draws the title
    // is not taken for the turn panel.
    if (!drawn(kShipmentTitle) || !labelShown(turnButtons()[kEndShipment])) return false;
    const int player = playerOfTitle(kShipmentTitle);
    ScriptedPlayer::State& s = p.state();
    // A title coloured for someone new starts a new turn: that person may try one shipment again.
    if (player != s.turnPlayer) {
        s.turnPlayer = player;
        s.shipmentTried = false;
    }
    s.promptPlayer = player;
    return true;
}
void playTurn(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    const Buttons buttons = turnButtons();
    std::vector<int> options;
    // Make a Shipment is offered once a turn. End Shipment is always there, so the options are
    // never empty: with every label shown and nothing tried they are Make a Shipment, End
    // Shipment, Move Stockpile, and the default makes a shipment.
    if (labelShown(buttons[kMakeAShipment]) && !s.shipmentTried) options.push_back(kMakeAShipment);
    options.push_back(kEndShipment);
    if (labelShown(buttons[kMoveStockPile])) options.push_back(kMoveStockPile);
    const int choice = p.choose({.screen = Screen::ShipmentTurn, .player = s.turnPlayer, .options = options});
    if (choice == kMakeAShipment) {
        // Each new shipment starts with every unit kind untried.
        s.shipmentTried = true;
        s.unitsTried.clear();
    }
    // The next turn, even the same person's next year, starts afresh.
    if (choice == kEndShipment) s.turnPlayer = -1;
    clickButton(buttons, choice);
}

// ---------------------------------------------------------------- the menu

bool shipWhatShowing(ScriptedPlayer&) { return drawn(kShipWhatTitle); }
void chooseUnitKind(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    const Buttons buttons = shipWhatButtons();
    std::vector<int> options;
    // Kinds already tried this shipment are left out, so after all three the options are only
    // Cancel.
    for (int button : {kShipWhatHorse, kShipWhatWeapon, kShipWhatBoat})
        if (labelShown(buttons[static_cast<std::size_t>(button)]) &&
            std::find(s.unitsTried.begin(), s.unitsTried.end(), button) == s.unitsTried.end())
            options.push_back(button);
    options.push_back(kShipWhatCancel);
    const int choice = p.choose({.screen = Screen::ShipWhat, .player = s.turnPlayer, .options = options});
    // The kind counts as tried as soon as it is picked, whether or not its move then succeeds.
    if (choice != kShipWhatCancel) s.unitsTried.push_back(choice);
    // A new unit's horse starts from its origin, not from an earlier horse's stop.
    s.horseStop = -1;
    clickButton(buttons, choice);
}

// ---------------------------------------------------------------- the unit

enum class Unit { Horse, Weapon, Boat, None };

Unit unitChosenBy(const std::string& line) {
    // Shipping and bringing (to an attack) prompts choose the same kind of unit.
    if (line == kSelectHorseToShip || line == kSelectHorseToBring) return Unit::Horse;
    if (line == kSelectWeaponToShip || line == kSelectWeaponToBring) return Unit::Weapon;
    if (line == kSelectBoatToShip || line == kSelectBoatToBring) return Unit::Boat;
    return Unit::None;
}

bool holds(const Tterritory& t, Unit unit) {
    switch (unit) {
        // Horse and weapon are tested as a flag equal to 1, boats as a count above zero.
        case Unit::Horse: return t.horse == 1;
        case Unit::Weapon: return t.weapon == 1;
        case Unit::Boat: return t.boats > 0;
        case Unit::None: break;
    }
    return false;
}

// Whose move it is: the turn's person, or (brought to an attack) the
// person the prompt is coloured for.
int mover(ScriptedPlayer& p) {
    const int player = playerOfTitle(g().gameText->txt1);
    // When the prompt is drawn in nobody's colour, the turn's person moves.
    return player >= 0 ? player : p.state().turnPlayer;
}

bool unitScreenShowing(ScriptedPlayer&) { return unitChosenBy(g().gameText->txt1) != Unit::None; }
void chooseUnit(ScriptedPlayer& p) {
    const Unit unit = unitChosenBy(g().gameText->txt1);
    const int player = mover(p);
    std::vector<int> options;
    for (const auto& t : g().territoryList.Walk())
        if (t->playerIndex == player && holds(*t, unit)) options.push_back(t->index);
    // Sorted so the default is the lowest-numbered territory, whatever order Walk yields.
    std::sort(options.begin(), options.end());
    // -1 stands for Cancel and always comes last.
    options.push_back(-1);
    const int choice = p.choose({.screen = Screen::ShipmentUnit,
                                 .what = unit == Unit::Horse ? "horse" : unit == Unit::Weapon ? "weapon" : "boat",
                                 .player = player,
                                 .options = options});
    // Cancel clicks the screen's Cancel box instead of a territory.
    if (choice < 0) return clickIn(unitChoiceCancelBox());
    clickAt(pointOnTerritory(choice));
}

bool destinationShowing(ScriptedPlayer&) {
    const std::string& line = g().gameText->txt1;
    return line == kMoveYourHorseTo || line == kMoveYourWeaponTo;
}
void chooseDestination(ScriptedPlayer& p) {
    const bool horse = g().gameText->txt1 == kMoveYourHorseTo;
    const int player = mover(p);
    // After the horse's first step it moves on from its stop, otherwise from the shipment's
    // origin.
    const int from = horse && p.state().horseStop >= 0 ? p.state().horseStop : g().shipment->origTerritoryIndex;
    std::vector<int> near, far;
    for (const auto& t : g().territoryList.Walk()) {
        // Only the mover's own territories without a unit of that kind are destinations. The
        // origin and territories that do not share a land edge go to the far list. Example: from
        // 4, bordering own free territories 7 and 2, with 9 free elsewhere, gives 2, 7, 9, -1.
        if (t->playerIndex != player || holds(*t, horse ? Unit::Horse : Unit::Weapon)) continue;
        (t->index != from && touches(from, t->index) ? near : far).push_back(t->index);
    }
    std::sort(near.begin(), near.end());
    std::sort(far.begin(), far.end());
    std::vector<int> options = near;
    options.insert(options.end(), far.begin(), far.end());
    options.push_back(-1);
    const int choice = p.choose({.screen = Screen::UnitDestination,
                                 .what = horse ? "horse" : "weapon",
                                 .player = player,
                                 .subject = from,
                                 .options = options});
    if (choice < 0) return clickIn(horse ? horseDestinationCancelBox() : weaponDestinationCancelBox());
    // The stop is remembered before the click, so the stop screen and the next destination see
    // where the horse went.
    if (horse) p.state().horseStop = choice;
    clickAt(pointOnTerritory(choice));
}

// ---------------------------------------------------------------- the stop

bool stopShowing(ScriptedPlayer&) { return labelShown(stopScreenButtons()[kStopHere]); }
void chooseAtStop(ScriptedPlayer& p) {
    const Buttons buttons = stopScreenButtons();
    std::vector<int> options = {kStopHere, kMoveOn};
    // Pick Up Weapon is offered only when its label shows; Cancel comes last.
    if (labelShown(buttons[kPickUpWeapon])) options.push_back(kPickUpWeapon);
    options.push_back(kStopCancel);
    const int choice = p.choose({.screen = Screen::HorseStop,
                                 .player = p.state().turnPlayer,
                                 .subject = p.state().horseStop,
                                 .options = options});
    clickButton(buttons, choice);
}

// ---------------------------------------------------------------- questions

bool loadQuestionShowing(ScriptedPlayer&) {
    const TGameText& text = *g().gameText;
    // The Yes label must also show, so the question text drawn without its buttons is not
    // answered.
    return text.txtYes == "Yes" &&
           (text.txt1 == pickUpWeaponQuestion().question || text.txt1 == pickUpHorseQuestion().question);
}
void answerLoadQuestion(ScriptedPlayer& p) {
    const bool weapon = g().gameText->txt1 == pickUpWeaponQuestion().question;
    // The question's subject is the territory the shipment started from.
    answerYesNo(p, Screen::LoadQuestion, weapon ? pickUpWeaponQuestion() : pickUpHorseQuestion(),
                g().shipment->origTerritoryIndex);
}

bool selectThisBoatShowing(ScriptedPlayer&) {
    return g().gameText->txt1 == kSelectThisBoat && g().gameText->txtYes == "Yes";
}
void answerSelectThisBoat(ScriptedPlayer& p) {
    answerYesNo(p, Screen::SelectThisBoat, selectThisBoatQuestion(), g().shipment->origTerritoryIndex);
}

// Tried in order, first match acting. The questions and map screens come before "Ship What?" and
// the turn panel, so when two are recognised on one frame the later step is answered.
const ScreenRules kShipmentScreens = {
    {Screen::LoadQuestion, loadQuestionShowing, true, answerLoadQuestion},
    {Screen::SelectThisBoat, selectThisBoatShowing, true, answerSelectThisBoat},
    {Screen::ShipmentUnit, unitScreenShowing, true, chooseUnit},
    {Screen::UnitDestination, destinationShowing, true, chooseDestination},
    {Screen::HorseStop, stopShowing, true, chooseAtStop},
    {Screen::ShipWhat, shipWhatShowing, true, chooseUnitKind},
    {Screen::ShipmentTurn, turnShowing, true, playTurn},
};

}  // namespace

// The table screenTables() lists for the Shipment phase.
const ScreenRules& shipmentScreens() { return kShipmentScreens; }
