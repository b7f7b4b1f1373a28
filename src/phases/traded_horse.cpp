#include "phases/traded_horse.h"

#include <functional>

#include "model/game_state.h"
#include "model/tile_pictures.h"
#include "phases/item_placement.h"
#include "screens/frame.h"
#include "phases/locate_territory.h"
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

// The player clicks a territory that `suits` and confirms it; No lets the
// player choose again.
std::shared_ptr<Tterritory> chooseTerritory(const Tplayer& player, const char* prompt, const YesNoQuestion& question,
                                            const std::function<bool(const Tterritory&)>& suits) {
    pointerToLocateStart();
    return locateTerritory(locatingPlayer(player),
                           {.prompt = prompt,
                            .cancel = false,
                            .judge = [&](Tterritory& t) { return suits(t) ? PickVerdict::Take : PickVerdict::Ignore; },
                            .textX = transferFrame(player).textX,
                            .question = question});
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
    repaintTerritory(from->index, giver->colour);
    transferFrame(*giver).draw();

    const auto to = chooseTerritory(*receiver, kPlaceTradedHorsePrompt, placeHorseQuestion(), [&](const Tterritory& t) {
        return t.playerIndex == receiverIndex && t.horse == 0;
    });
    placeTerritoryItem(to->index, kHorseItem);
    repaintTerritory(to->index, receiver->colour);
    transferFrame(*receiver).draw();
    return 1;
}
