/*
 * Runs a person's Development menu: each pass shows the stock, makes active only the items the
 * player can pay for, draws the frame and reads one input. End Development returns, a click on no
 * button goes to the save and quit controls, and an item button goes through build. build settles
 * the price first, asking only when gold and the other price both fit. It then places the item
 * and, only when placing returns 1, counts it and takes the price.
 */
#include "phases/development_menu.h"

#include "model/game_state.h"
#include "model/stale_input.h"
#include "phases/boat_placement.h"
#include "phases/locate_screens.h"
#include "screens/frame.h"
#include "screens/hand_pointer.h"
#include "screens/save_quit_controls.h"
#include "screens/screen_input.h"

namespace {

// Its order must match DevelopmentButton and DevelopmentItem: a clicked button number indexes it,
// and an item's enum value indexes the button table.
constexpr DevelopmentItem kItems[] = {DevelopmentItem::Weapon, DevelopmentItem::City, DevelopmentItem::Boat};

// Asks when both prices can be paid; otherwise the one that can.
Payment choosePayment(const Tplayer& player, DevelopmentItem item) {
    TGameText& text = *game().gameText;
    text.clearTxt();
    // For a boat with 3 gold and 2 trees only gold fits, so Gold comes back with no question
    // asked.
    if (!canPayWithGold(player, item)) return Payment::Other;
    if (!canPayOtherwise(player, item)) return Payment::Gold;
    Frame frame = playerFrame(player);
    const int yes = askYesNo(goldQuestion(item), [&](int textX) {
        frame.textX = textX;
        frame.draw();
    });
    // Any answer but 1 takes the other price.
    return yes == 1 ? Payment::Gold : Payment::Other;
}

int place(const Tplayer& p, DevelopmentItem item) {
    switch (item) {
        case DevelopmentItem::Weapon:
            return humanPlaceWeapon(p.index, p.colourRed, p.colourGreen, p.colourBlue, p.colour);
        case DevelopmentItem::City:
            return humanPlaceCity(p.index, p.colourRed, p.colourGreen, p.colourBlue, p.colour);
        case DevelopmentItem::Boat:
            return placeBoat(p.index, p.colourRed, p.colourGreen, p.colourBlue, p.colour, kBuildBoat);
    }
    // build counts only a return of 1 as placed; this 0 covers values outside the enum.
    return 0;
}

// Counted and paid only once the item stands on the map: a cancelled
// placement costs nothing.
void build(Tplayer& player, DevelopmentItem item) {
    // The price is chosen before the placement screens open, and the choice is kept for pay
    // afterwards.
    const Payment payment = choosePayment(player, item);
    if (place(player, item) != 1) return;
    switch (item) {
        case DevelopmentItem::Weapon:
            player.weapons += 1;
            break;
        case DevelopmentItem::City:
            plat::PlaySound(game().sounds->cityMusic);
            player.cities += 1;
            break;
        case DevelopmentItem::Boat:
            player.boats += 1;
            break;
    }
    pay(player, item, payment);
}

}  // namespace

Buttons developmentButtons() {
    return {{.label = "Weapon", .box = panelBox(100, 40, 180, 60), .line = Line::Txt2},
            {.label = "City", .box = panelBox(220, 40, 265, 60), .line = Line::Txt3},
            {.label = "Boat", .box = panelBox(300, 40, 350, 60), .line = Line::Txt4},
            {.label = kEndDevelopment, .box = panelBox(400, 40, 565, 60), .line = Line::Txt5}};
}

// length is the question's character count, and textOffset is taken from game().halfXSize; the
// longer city question starts 30 further left.
YesNoQuestion goldQuestion(DevelopmentItem item) {
    const int centre = game().halfXSize;
    switch (item) {
        case DevelopmentItem::Weapon:
            return {.question = "Use Gold to build the weapon?", .length = 29, .textOffset = centre - 300,
                    .pointer = PointerStart::OnNo};
        case DevelopmentItem::City:
            return {.question = "Use all Gold to build the City?", .length = 31, .textOffset = centre - 330,
                    .pointer = PointerStart::OnNo};
        case DevelopmentItem::Boat:
            break;
    }
    return {.question = "Use Gold to build the boat?", .length = 27, .textOffset = centre - 300,
            .pointer = PointerStart::OnNo};
}

void developmentMenu(Tplayer& player) {
    GameState& g = game();
    TGameText& text = *g.gameText;
    Buttons buttons = developmentButtons();
    Frame frame = playerFrame(player);
    frame.bottomPanel = BottomPanel::Development;
    const QuitQuestionScreen quit = quitQuestionOver(frame, g.developmentChannel);
    bool pointerPlaced = false;
    // Clicks made while the computer built were meant for nothing here.
    dropStaleGameInput();
    for (;;) {
        showStockInPanel(player);
        bool anyAffordable = false;
        for (DevelopmentItem item : kItems) {
            const bool affordable = canPay(player, item);
            // The cast uses each item's enum value, 0 to 2, as its button index; End Development
            // is never made inactive here.
            buttons[static_cast<std::size_t>(item)].active = affordable;
            anyAffordable |= affordable;
        }
        buttons.writeLines();
        // Once a turn, so that a player who moves away is left alone.
        if (!anyAffordable && !pointerPlaced) {
            // The offsets (410, 45) fall inside the corners given for End Development's box, x 400
            // to 565 and y 40 to 60.
            plat::MoveMouse(text.x + 410, text.y + 45);
            pointerPlaced = true;
        }
        frame.draw();

        const ScreenInput in = readScreenInput();
        // Without a press, the pass only updates the hand pointer over a button or over Save and
        // Quit, then starts again.
        if (!in.acts()) {
            showHandIf(buttons.over(in.x, in.y) || pointerOnSaveOrQuit(in.x, in.y));
            continue;
        }
        handOff();
        const int button = buttons.at(in.x, in.y);
        if (button == kEndDevelopmentButton) return;
        if (button == kNoButton)
            saveQuitControls(quit);
        else
            build(player, kItems[button]);
    }
}
