/*
 * Runs the map-picking loop. Each pass redraws the screen's frame and reads input; clicks outside
 * the map count only on Cancel, and a clicked territory goes to the screen's judge, whose verdict
 * decides whether the loop returns it.
 */
#include "screens/territory_pick.h"

#include "model/game_state.h"
#include "model/map_click.h"
#include "model/stale_input.h"
#include "screens/hand_pointer.h"
#include "screens/screen_input.h"

void setPickLines(const TerritoryPickScreen& screen) {
    TGameText& text = *game().gameText;
    text.clearTxt();
    text.txt1 = screen.prompt;
    if (screen.cancel) text.txt6 = "Cancel";
}

TerritoryPick pickTerritory(const TerritoryPickScreen& screen) {
    GameState& g = game();
    // Only a click made once the prompt shows picks.
    dropStaleGameInput();
    setPickLines(screen);
    for (;;) {
        screen.frame.draw();
        const ScreenInput in = readScreenInput();
        if (!in.pressed) {
            showHandIf(screen.cancel && screen.cancelBox.contains(in.x, in.y));
            continue;
        }
        handOff();
        if (!inMapClickArea(in.x, in.y)) {
            // Cancel returns an empty pick with no territory.
            if (screen.cancel && screen.cancelBox.contains(in.x, in.y)) return {};
            continue;
        }
        const auto territory = mapClickTerritory(in.x, in.y);
        // No territory under the click (water): it is never judged and the loop waits on.
        if (!territory) continue;
        // Without a judge, every territory clicked is taken.
        switch (screen.judge ? screen.judge(*territory) : PickVerdict::Take) {
            case PickVerdict::Take:
                return {territory, {in.x, in.y}};
            case PickVerdict::Refuse:
                plat::PlaySound(g.sounds->noBeep);
                break;
            case PickVerdict::Ignore:
                break;
        }
    }
}
