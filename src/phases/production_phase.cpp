/*
 * Runs the Production phase. One draw in seven cancels it. Otherwise each player, in turn order,
 * walks the territory list. Every own territory with resources yields its good, one unit or two
 * when doubled, with a flash, a beep and a panel update, or breeds a horse when it is grazing.
 * Good holds pointers to members, so one yieldGoods updates both the player's stock and the
 * matching panel count.
 */
#include "phases/production_phase.h"

#include "model/game_state.h"
#include "model/tile_pictures.h"
#include "phases/horse_breeding.h"
#include "screens/blink.h"
#include "screens/cancelled_phase.h"
#include "screens/frame.h"
#include "screens/turn_order.h"

namespace {

// The durations below are in milliseconds.
constexpr int kFlashMs = 850;
constexpr int kFlashBlinkMs = 100;
constexpr int kFlashFrameMs = 20;
constexpr int kTurnStartMs = 300;
constexpr int kTurnEndMs = 700;
// One year in seven nothing is produced.
constexpr int kPreventingDraw = 2;

Frame productionFrame(const Rgb& colour, int playerIndex) {
    return {.colour = colour, .panelPlayer = playerIndex, .bottomPanel = BottomPanel::Production};
}

// The good a territory yields, with the panel count that shows it; nullptr
// for grazing and for none.
struct Good {
    // The player's stock of this good.
    int Tplayer::*stock;
    // The panel field that shows that stock.
    int TGameText::*panel;
};
const Good* goodOf(const Tterritory& territory) {
    static const Good kCoal{&Tplayer::coal, &TGameText::coalAmount};
    static const Good kIron{&Tplayer::iron, &TGameText::ironAmount};
    static const Good kGold{&Tplayer::gold, &TGameText::goldAmount};
    static const Good kTrees{&Tplayer::trees, &TGameText::treeAmount};
    // Checked in this order, so a territory with several good flags yields only the first.
    if (territory.coal == 1) return &kCoal;
    if (territory.iron == 1) return &kIron;
    if (territory.gold == 1) return &kGold;
    if (territory.trees == 1) return &kTrees;
    return nullptr;
}

void yieldGoods(const Tterritory& territory, Tplayer& player, const Good& good) {
    GameState& g = game();
    // Example: a doubled territory flashes twice and adds 2.
    const int units = territory.resDoubled == 1 ? 2 : 1;
    for (int unit = 0; unit < units; ++unit) {
        flashTerritory(territory.index, player.colourRed, player.colourGreen, player.colourBlue, territory.colour,
                       player.index);
        player.*good.stock += 1;
        (*g.gameText).*good.panel = player.*good.stock;
        plat::PlaySound(g.sounds->productionBeep);
        drawProductionFrame(player);
    }
}

void produceFor(Tplayer& player) {
    GameState& g = game();
    showStockInPanel(player);
    drawProductionFrame(player);
    plat::Delay(kTurnStartMs);
    for (const auto& territory : g.territoryList.Walk()) {
        // Polled once per territory, including the ones skipped.
        plat::Delay(1);
        plat::Poll();
        // Only the player's own territories whose resources flag is 1 produce.
        if (territory->playerIndex != player.index || territory->resources != 1) continue;
        if (const Good* good = goodOf(*territory))
            yieldGoods(*territory, player, *good);
        else if (territory->grazing == 1)
            breedHorse(*territory, player);
    }
    plat::Delay(kTurnEndMs);
}

}  // namespace

void drawProductionFrame(const Tplayer& player) { productionFrame(colourOf(player), player.index).draw(); }

int flashTerritory(int territoryIndex, int r, int g, int b, const std::string& colour, int playerIndex) {
    Frame frame = productionFrame({r, g, b}, playerIndex);
    // The blink loop flips each frame itself, after a short delay.
    frame.flip = false;
    frame.highlight = territoryIndex;
    blinkFor(kFlashMs, kFlashBlinkMs, [&] {
        frame.draw();
        plat::Delay(kFlashFrameMs);
        plat::Flip(-1);
    });
    // The highlight left its picture on some tiles.
    repaintTerritory(territoryIndex, colour);
    // Ends on one frame without the highlight.
    productionFrame({r, g, b}, playerIndex).draw();
    return 0;
}

int productionPhase() {
    GameState& g = game();
    plat::Delay(1);
    plat::Poll();
    g.gameText->clearTxt();
    plat::SetMouseVisible(0);
    // RandomInt(0, 6) has seven outcomes, and only kPreventingDraw cancels the phase.
    if (plat::RandomInt(0, 6) == kPreventingDraw) {
        showPhaseCancelled(YearPhase::Production);
        // The mouse is shown again on both ways out.
        plat::SetMouseVisible(1);
        return 0;
    }
    plat::PlaySound(g.sounds->productionMusic, g.productionChannel);
    forEachTurn([](const std::shared_ptr<Tplayer>& player) { produceFor(*player); });
    // The production music is paused when the last turn ends.
    plat::SetChannelPaused(g.productionChannel, 1);
    plat::SetMouseVisible(1);
    return 0;
}
