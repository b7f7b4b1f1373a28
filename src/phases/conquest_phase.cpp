/*
 * Runs the Conquest phase: each turn from forEachTurn goes to the person's panel loop or to the
 * computer's attack loop, while the conquest music plays on its channel until all turns end. Both
 * loops keep an attack number that grows by each attack's result and decides whether another
 * attack is allowed. Between attacks the shared fight record is reported by showAttackMessages and
 * reset, and unit counts are rebuilt from the territory list.
 */
#include "phases/conquest_phase.h"

#include <memory>
#include <string>

#include "model/adjacency_scan.h"
#include "model/game_state.h"
#include "model/stale_input.h"
#include "phases/attack_planning.h"
#include "phases/computer_attack.h"
#include "phases/locate_screens.h"
#include "screens/frame.h"
#include "screens/message_box.h"
#include "screens/own_panel.h"
#include "screens/save_quit_controls.h"
#include "screens/turn_order.h"

namespace {

constexpr int kResultMs = 3500;
constexpr int kLootedMs = 2000;
constexpr int kEliminatedMs = 4000;

void pointerToPlanAttack() { plat::MoveMouse(70, game().gameText->y + 20); }
void pointerToEndConquest() { plat::MoveMouse(470, game().gameText->y + 60); }

void humanTurn(Tplayer& player) {
    GameState& g = game();
    plat::SetMouseVisible(1);
    pointerToPlanAttack();
    // n is the number of the next attack. Each pointer move below happens once a turn, so a
    // pointer the player moved away is not pulled back on every pass.
    int n = 1;
    bool pointerMovedForSecond = false;
    bool pointerMovedForEnd = false;

    Frame frame = playerFrame(player);
    frame.flip = false;
    frame.messageLines = false;
    const Rgb colour = colourOf(player);
    const OwnPanel panel{.title = kConquestTitle, .x = 282, .y = 485, .tint = colour, .colour = colour};
    const QuitQuestionScreen quit =
        quitQuestionOver(frame, g.conquestChannel, [&] { drawOwnPanel(panel, conquestButtons(n)); });

    // Clicks made during the turn before were meant for nothing here.
    dropStaleGameInput();
    for (;;) {
        if (n == 2 && !pointerMovedForSecond) {
            pointerMovedForSecond = true;
            pointerToPlanAttack();
        }
        if (n > 2 && !pointerMovedForEnd) {
            pointerMovedForEnd = true;
            pointerToEndConquest();
        }
        // The attack, the stockpile's screens, the quit question and saving
        // show frames of their own; this one is left unshown.
        switch (ownPanelPass(frame, panel, conquestButtons(n), true)) {
            case kNoPress:
                break;
            case kPlanAttackButton: {
                g.fight->reset();
                emptyAdjacentTiles();
                const int result = attackWhere(player.index, n);
                showAttackMessages();
                if (result == 1 || result == 2) {
                    recountUnits(g.fight->attackingPlayer);
                    recountUnits(g.fight->defendingPlayer);
                }
                // A repulse ends the attacking; a success leaves a second
                // attack or the stockpile move.
                n += result;
                break;
            }
            case kMoveStockPileButton:
                // The move uses up the second attack: from n = 2 it makes n = 3.
                moveStockPile(player);
                n += 1;
                break;
            case kEndConquestButton:
                g.fight->reset();
                emptyAdjacentTiles();
                plat::Flip(-1);
                return;
            default:
                // Any other press goes to the save and quit controls; the frame is shown here only
                // when they return 0.
                if (saveQuitControls(quit) == 0) plat::Flip(-1);
                break;
        }
    }
}

void computerTurn() {
    constexpr int kComputer = 0;
    constexpr int kPerson = 1;
    // Each result of computerAttack is added to k, and attacking goes on while k is at most 2:
    // results of 1 and then 1 give two attacks, and a first result of 2 ends after one.
    int k = 1;
    while (k <= 2) {
        k += computerAttack(k);
        showAttackMessages();
        game().fight->reset();
        // Players 0 and 1 are recounted after every attack, whoever took part.
        recountUnits(kComputer);
        recountUnits(kPerson);
    }
}

}  // namespace

Buttons conquestButtons(int n) {
    const int y = game().gameText->y;
    return {{.label = "Plan Attack #" + std::to_string(n),
             .box = panelBox(60, 10, 195, 35),
             .x = 62,
             .y = y + 10,
             .active = n <= 2},
            {.label = "Move StockPile", .box = panelBox(60, 50, 200, 75), .x = 62, .y = y + 50, .active = n == 2},
            {.label = "End Conquest", .box = panelBox(460, 50, 580, 75), .x = 460, .y = y + 50}};
}

void showAttackMessages() {
    GameState& g = game();
    Tfight& fight = *g.fight;
    if (!fight.fightText.empty()) showMessage(fight.fightText, kResultMs, {.length = fight.fightTextLgth});
    // Each flag is cleared once its notice is shown, so the next call does not repeat it.
    if (fight.stockPileLooted == 1) {
        showMessage(kStockPileLooted, kLootedMs);
        fight.stockPileLooted = 0;
    }
    if (fight.defenderEliminated == 1) {
        fight.defenderEliminated = 0;
        plat::PlaySound(g.sounds->deathMusic);
        showMessage(kDefenderEliminated, kEliminatedMs);
    }
}

void recountUnits(int playerIndex) {
    const auto player = playerByIndex(playerIndex);
    if (!player) return;
    // Counts restart from zero, so land lost or won in an attack shows in them; cities and other
    // stock are untouched.
    player->horses = 0;
    player->weapons = 0;
    player->boats = 0;
    for (const auto& t : game().territoryList.Walk()) {
        if (t->playerIndex != playerIndex) continue;
        player->horses += t->horse;
        player->weapons += t->weapon;
        player->boats += t->boats;
    }
}

int conquestPhase() {
    GameState& g = game();
    plat::Delay(1);
    plat::Poll();
    g.gameText->clearTxt();
    plat::PlaySound(g.sounds->conquestMusic, g.conquestChannel);
    forEachTurn([](const std::shared_ptr<Tplayer>& player) {
        if (player->humanPlayer == 1)
            humanTurn(*player);
        else
            computerTurn();
    });
    // The channel is paused, not stopped, once every turn is over.
    plat::SetChannelPaused(g.conquestChannel, 1);
    return 0;
}
