/*
 * Runs the Shipment phase: a random draw may cancel it, and otherwise shipment music plays while
 * forEachHumanTurn hands each player to shipmentTurn. Each turn is a loop over the turn panel that
 * allows one action, either a shipment through the "Ship What?" menu or a stockpile move. After
 * that action both action buttons go inactive and the pointer jumps to End Shipment. The menu
 * enables each good only while the player holds some, and it reports success only when a mover
 * returns nonzero. The music channel is paused once every turn has ended.
 */
#include "phases/shipment_phase.h"

#include "model/game_state.h"
#include "model/stale_input.h"
#include "phases/boat_shipment.h"
#include "phases/horse_shipment.h"
#include "phases/locate_screens.h"
#include "phases/unit_shipment.h"
#include "phases/weapon_shipment.h"
#include "screens/cancelled_phase.h"
#include "screens/frame.h"
#include "screens/own_panel.h"
#include "screens/save_quit_controls.h"
#include "screens/turn_order.h"

namespace {

constexpr int kShipmentTitleX = 282;
constexpr int kShipWhatTitleX = 275;
// One draw in seven calls the phase off.
constexpr int kEventDrawMax = 6;
constexpr int kEventDraw = 4;

// Once the turn's action is made, only "End Shipment" is left to click.
void pointerToEndShipment() {
    const TGameText& text = *game().gameText;
    // The offsets 465, 60 fall inside the 460..580 by 50..75 rectangle that turnButtons passes to
    // panelBox for End Shipment.
    plat::MoveMouse(text.x + 465, text.y + 60);
}

void shipmentTurn(Tplayer& player) {
    GameState& g = game();
    const TGameText& text = *g.gameText;
    bool actionMade = false;
    // This is read once when the turn starts, so Make a Shipment stays disabled for the whole turn
    // if the player began without resources.
    const bool hasUnits = player.hasResources() == 1;
    plat::MoveMouse(text.x + 70, text.y + 20);

    Buttons buttons = turnButtons();
    const Frame frame = shipmentFrame(player);
    const OwnPanel panel = shipmentPanel(player, kShipmentTitle, kShipmentTitleX);
    // The lambda captures buttons by reference, so the quit screen redraws the panel with the
    // active states as they are at that moment.
    const QuitQuestionScreen quit = quitQuestionOver(frame, g.shipmentChannel, [&] { drawOwnPanel(panel, buttons); });
    // Clicks made during the turn before were meant for nothing here.
    dropStaleGameInput();
    for (;;) {
        // The states are recomputed on every pass, so a single action switches off both action
        // buttons together.
        buttons[kMakeAShipment].active = !actionMade && hasUnits;
        buttons[kMoveStockPile].active = !actionMade;
        switch (ownPanelPass(frame, panel, buttons, true)) {
            case kNoPress:
                break;
            case kMakeAShipment:
                // Cancel in the menu returns 0, which leaves actionMade false and the turn open
                // for another choice.
                if (shipWhat(player.index) == 1) {
                    actionMade = true;
                    pointerToEndShipment();
                }
                break;
            case kMoveStockPile:
                // A stockpile move always counts as the turn's action, whatever moveStockPile did.
                moveStockPile(player);
                actionMade = true;
                pointerToEndShipment();
                break;
            case kEndShipment:
                return;
            default:
                // Any other value that ownPanelPass returns goes to saveQuitControls with the quit
                // screen.
                saveQuitControls(quit);
        }
    }
}

}  // namespace

Buttons turnButtons() {
    return {{.label = "Make a Shipment", .box = panelBox(60, 10, 215, 35), .x = 62, .y = 510},
            {.label = "Move StockPile", .box = panelBox(60, 50, 200, 75), .x = 62, .y = 550},
            {.label = "End Shipment", .box = panelBox(460, 50, 580, 75), .x = 460, .y = 550}};
}

Buttons shipWhatButtons() {
    return {{.label = "Horse", .box = panelBox(100, 40, 150, 65), .x = 100, .y = 540},
            {.label = "Weapon", .box = panelBox(230, 40, 305, 65), .x = 230, .y = 540},
            {.label = "Boat", .box = panelBox(360, 40, 405, 65), .x = 360, .y = 540},
            {.label = "Cancel", .box = panelBox(500, 40, 560, 65), .x = 500, .y = 540}};
}

int shipWhat(int playerIndex) {
    const auto player = playerByIndex(playerIndex);
    if (!player) return 0;
    Buttons buttons = shipWhatButtons();
    const Frame frame = shipmentFrame(*player);
    const OwnPanel panel = shipmentPanel(*player, kShipWhatTitle, kShipWhatTitleX);
    dropStaleGameInput();
    for (;;) {
        // The counts are read again before every pass, so a mover that returned 0 leaves the
        // buttons matching the player's current holdings.
        buttons[kShipWhatHorse].active = player->horses > 0;
        buttons[kShipWhatWeapon].active = player->weapons > 0;
        buttons[kShipWhatBoat].active = player->boats > 0;
        const int button = ownPanelPass(frame, panel, buttons);
        // On kNoPress the buttons are refreshed and the panel is polled again.
        if (button == kNoPress) continue;
        int moved = 0;
        switch (button) {
            case kShipWhatHorse: moved = selectHorse(playerIndex, kShipmentTarget); break;
            case kShipWhatWeapon: moved = moveWeapon(playerIndex, kShipmentTarget); break;
            case kShipWhatBoat: moved = moveBoat(playerIndex, kShipmentTarget); break;
            case kShipWhatCancel: return 0;
            default: break;
        }
        if (moved != 0) return 1;
    }
}

int shipmentPhase() {
    GameState& g = game();
    plat::Delay(1);
    plat::Poll();
    g.gameText->clearTxt();
    // RandomInt(0, 6) can return seven values, and only 4 cancels the phase.
    if (plat::RandomInt(0, kEventDrawMax) == kEventDraw) {
        showPhaseCancelled(YearPhase::Shipment);
        return 0;
    }
    plat::PlaySound(g.sounds->shipmentMusic, g.shipmentChannel);
    forEachHumanTurn([](const std::shared_ptr<Tplayer>& player) { shipmentTurn(*player); });
    // The channel is paused only after the last turn, so the music runs through every player's
    // turn.
    plat::SetChannelPaused(g.shipmentChannel, 1);
    return 0;
}
