/*
 * Supplies the shared layout and loop of the locate screens. Positions follow game().halfXSize, so
 * they move with the screen's centre. locateTerritory runs pickTerritory with the screen's judge
 * and runs the optional beforeQuestion check. It then asks the Yes/No question over the territory.
 * After a No it repaints the territory, runs afterNo and starts picking again, until a Yes or a
 * Cancel ends it.
 */
#include "phases/locate_territory.h"

#include "model/game_state.h"
#include "model/tile_pictures.h"

namespace {

constexpr int kPromptOffsetFromCentre = 200;
constexpr int kQuestionOffsetFromCentre = 240;
// The question's labels stand where a 19-character text would end.
constexpr int kQuestionLength = 19;

}  // namespace

Box locateCancelBox() {
    // Example: with halfXSize 400, left is 530 and the box spans x 530 to 620 and y 55 to 90.
    const int left = game().halfXSize - kPromptOffsetFromCentre + 330;
    return panelBox(left, 55, left + 90, 90);
}

YesNoQuestion locateQuestion() {
    return {.question = kSelectThisTerritory,
            .length = kQuestionLength,
            .textOffset = game().halfXSize - kQuestionOffsetFromCentre,
            .mapChoice = true};
}

Frame locateFrame(const LocatingPlayer& player) {
    return {.textX = game().halfXSize - kPromptOffsetFromCentre, .colour = player.colour, .panelPlayer = player.index};
}

void pointerToLocateStart() {
    const GameState& g = game();
    plat::MoveMouse(g.halfXSize - 100, g.halfYSize);
}

void pointerToDevelopmentMenu() { plat::MoveMouse(300, 545); }

LocatingPlayer locatingPlayer(const Tplayer& player) {
    return {.index = player.index, .colour = colourOf(player), .colourName = player.colour};
}

std::shared_ptr<Tterritory> locateTerritory(const LocatingPlayer& player, const LocateScreen& screen) {
    TGameText& text = *game().gameText;
    Frame frame = locateFrame(player);
    // A screen with its own prompt position overrides the frame's default.
    if (screen.textX) frame.textX = *screen.textX;
    // Without a question of its own, the screen asks the locate screens' default.
    const YesNoQuestion question = screen.question.value_or(locateQuestion());
    const TerritoryPickScreen pickScreen{.prompt = screen.prompt,
                                         .cancel = screen.cancel,
                                         .cancelBox = locateCancelBox(),
                                         .frame = frame,
                                         .judge = screen.judge};
    for (;;) {
        const TerritoryPick pick = pickTerritory(pickScreen);
        // Only Cancel ends the loop without a territory.
        if (!pick.territory) {
            text.clearTxt();
            return nullptr;
        }
        Tterritory& territory = *pick.territory;
        // A refusal here goes back to picking without asking the question.
        if (screen.beforeQuestion && !screen.beforeQuestion(territory)) continue;
        // Cancel does not answer the question, so it is not shown with it.
        text.clearTxt();
        if (askAboutTerritory(question, frame, territory.index) == 1) return pick.territory;
        // A No leaves the territory repainted in the player's colour before the next pick.
        repaintTerritory(territory.index, player.colourName);
        if (screen.afterNo) screen.afterNo();
    }
}

void showPlaced(const LocatingPlayer& player, const Tterritory& territory) {
    game().gameText->clearTxt();
    repaintTerritory(territory.index, player.colourName);
    Frame frame = locateFrame(player);
    // The placement is shown in one frame without the message lines.
    frame.messageLines = false;
    frame.draw();
}
