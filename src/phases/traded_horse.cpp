#include "phases/traded_horse.h"

#include <functional>

#include "model/colour_images.h"
#include "model/game_state.h"
#include "model/tile_pictures.h"
#include "phases/item_placement.h"
#include "screens/frame.h"
#include "screens/territory_pick.h"

namespace {

// The player's screen: its colour and side panel, the prompt left of centre.
Frame transferFrame(const Tplayer& player) {
    Frame frame = playerFrame(player);
    frame.textX = game().halfXSize - 250;
    return frame;
}

YesNoQuestion territoryQuestion(const char* question, int length) {
    return {.question = question, .length = length, .textOffset = game().halfXSize - 240, .mapChoice = true};
}

// The highlight left its picture on some tiles.
void repaint(const Tterritory& territory, const Tplayer& owner) {
    setTerritoryTiles(plat::FromInt(territory.index), landImage(owner.colour));
}

// The player clicks a territory that `suits` and confirms it; No lets the
// player choose again.
std::shared_ptr<Tterritory> chooseTerritory(const Tplayer& player, const char* prompt, const YesNoQuestion& question,
                                            const std::function<bool(const Tterritory&)>& suits) {
    GameState& g = game();
    const Frame frame = transferFrame(player);
    const TerritoryPickScreen screen{.prompt = prompt, .frame = frame, .judge = [&](Tterritory& t) {
                                         return suits(t) ? PickVerdict::Take : PickVerdict::Ignore;
                                     }};
    plat::MoveMouse(g.halfXSize - 100, g.halfYSize);
    for (;;) {
        const auto territory = pickTerritory(screen).territory;
        // A map choice puts the pointer back where the territory was clicked.
        if (askAboutTerritory(question, frame, territory->index) == 1) return territory;
        repaint(*territory, player);
        setPickLines(screen);
        frame.draw();
    }
}

int territoriesWhere(const std::function<bool(const Tterritory&)>& test) {
    int count = 0;
    for (const auto& territory : game().territoryList.Walk()) count += test(*territory) ? 1 : 0;
    return count;
}

}  // namespace

YesNoQuestion removeHorseQuestion() { return territoryQuestion("Select this Horse?", 18); }
YesNoQuestion placeHorseQuestion() { return territoryQuestion(kSelectThisTerritory, 22); }

int transferTradedHorse(int giverIndex, int receiverIndex) {
    const auto giver = playerByIndex(giverIndex);
    const auto receiver = playerByIndex(receiverIndex);
    const int freeLand =
        territoriesWhere([&](const Tterritory& t) { return t.playerIndex == receiverIndex && t.horse == 0; });
    // A horse count that disagrees with the map (an old or damaged save) must
    // not leave the giver on a screen with nothing to pick.
    const int giverHorses =
        territoriesWhere([&](const Tterritory& t) { return t.playerIndex == giverIndex && t.horse == 1; });
    if (freeLand == 0 || giverHorses == 0 || !giver || !receiver) return 0;

    const auto from = chooseTerritory(*giver, kRemoveHorsePrompt, removeHorseQuestion(), [&](const Tterritory& t) {
        return t.playerIndex == giverIndex && t.horse == 1;
    });
    from->horseRemove();
    repaint(*from, *giver);
    transferFrame(*giver).draw();

    const auto to = chooseTerritory(*receiver, kPlaceTradedHorsePrompt, placeHorseQuestion(), [&](const Tterritory& t) {
        return t.playerIndex == receiverIndex && t.horse == 0;
    });
    placeTerritoryItem(to->index, kHorseItem);
    repaint(*to, *receiver);
    transferFrame(*receiver).draw();
    return 1;
}
