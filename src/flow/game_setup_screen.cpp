/*
 * Runs the game setup screen: one Buttons list holds the exit and every choice row, each frame
 * redraws the background, the labels and a translucent highlight on each chosen entry, and a click
 * on a button is applied to gameInfo. A button's index carries its meaning: apply turns it back
 * into a player count, difficulty, abundance or city count by subtracting the first index of its
 * row. Choosing more than one player switches off the difficulty buttons, and drawing then leaves
 * that row out. The loop ends only through the exit button.
 */
#include "flow/game_setup_screen.h"

#include <string>

#include "model/game_state.h"
#include "model/text_outline.h"
#include "platform/platform.h"
#include "screens/hand_pointer.h"

namespace {

constexpr int kTitleY = 50;
constexpr int kPlayersY = 175;
constexpr int kDifficultyY = 325;
constexpr int kResourcesY = 400;
constexpr int kCitiesY = 475;
constexpr int kExitY = 550;
constexpr int kLabelX = 200;

// The buttons in the order they are tested: the exit first, then the rows
// as they are laid out. Each entry's label stands where its highlight goes.
enum : std::size_t {
    kExit = 0,
    kFirstPlayers = 1,     // 1 to 4 players
    kFirstDifficulty = 5,  // Easy, Med, Hard
    kFirstResources = 8,   // Low, Med, High
    kFirstCities = 11,     // 3 to 8 cities
    // 17 = exit 1 + players 4 + difficulty 3 + resources 3 + cities 6; setupButtons must add
    // entries in exactly this order or every offset here points at the wrong button.
    kButtonCount = 17
};

Buttons setupButtons(int halfXSize) {
    // The exit goes in first so it sits at index kExit (0); the rows are then added top to bottom
    // to match the enum.
    Buttons buttons = {{.label = "Exit To Map Selection", .box = exitToMapSelectionBox(), .x = halfXSize - 140,
                        .y = kExitY}};
    for (int k = 0; k < 4; ++k) buttons.add({.label = plat::FromInt(k + 1), .box = playersBox(k + 1),
                                             .x = 400 + 50 * k, .y = kPlayersY});
    const char* levels[] = {"Easy", "Med", "Hard"};
    for (int k = 0; k < 3; ++k)
        buttons.add({.label = levels[k], .box = difficultyBox(k + 1), .x = 400 + 100 * k, .y = kDifficultyY});
    const char* amounts[] = {"Low", "Med", "High"};
    for (int k = 0; k < 3; ++k)
        buttons.add({.label = amounts[k], .box = resourcesBox(k + 1), .x = 400 + 100 * k, .y = kResourcesY});
    for (int k = 0; k < 6; ++k)
        buttons.add({.label = plat::FromInt(k + 3), .box = citiesBox(k + 3), .x = 400 + 50 * k, .y = kCitiesY});
    return buttons;
}

void outlined(const std::string& text, int x, int y) { drawOutlinedText(text, x, y, kWhite); }

void highlight(const plat::ImagePtr& image, int x, int y) {
    plat::SetAlpha(0.5);
    plat::DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
    plat::SetAlpha(1.0);
}

// x of the chosen entry of each row, where its highlight goes.
int chosenX(const Buttons& buttons, std::size_t first, int value) {
    // value is the zero-based place within the row; for 6 cities the caller passes 3, giving
    // buttons[14] with x = 400 + 50 * 3 = 550.
    return buttons[first + static_cast<std::size_t>(value)].x;
}

void drawScreenContents(const Buttons& buttons, const TgameInfo& info, const plat::ImagePtr& numberHighlight,
                        const plat::ImagePtr& lvlHighlight, int halfXSize) {
    const bool difficultyShown = buttons[kFirstDifficulty].active;
    outlined("Game Setup", halfXSize - 75, kTitleY);
    outlined("Players", kLabelX, kPlayersY);
    if (difficultyShown) outlined("Difficulty", kLabelX, kDifficultyY);
    outlined("Resources", kLabelX, kResourcesY);
    outlined("Cities To Win", kLabelX, kCitiesY);
    buttons.drawLabels(kWhite);

    highlight(numberHighlight, chosenX(buttons, kFirstPlayers, info.players - 1) - 8, kPlayersY);
    if (difficultyShown)
        highlight(lvlHighlight, chosenX(buttons, kFirstDifficulty, info.difficulty - 1) - 4, kDifficultyY);
    highlight(lvlHighlight, chosenX(buttons, kFirstResources, info.resourceAbundance - 1) - 7, kResourcesY);
    highlight(numberHighlight, chosenX(buttons, kFirstCities, info.cities - 3) - 5, kCitiesY);
}

// Carries out a click on button b; false for the exit.
bool apply(TgameInfo& info, Buttons& buttons, std::size_t b) {
    // Only the exit returns false, which is what ends the screen's loop.
    if (b == kExit) return false;
    if (b < kFirstDifficulty) {
        // Players buttons are indices 1 to 4, so b = 3 gives 3 players.
        const int players = static_cast<int>(b - kFirstPlayers) + 1;
        info.players = players;
        // Only a single person gets a computer opponent; two or more players are all people.
        info.compPlayers = players == 1 ? 1 : 0;
        // The difficulty only matters against the computer.
        for (std::size_t k = kFirstDifficulty; k < kFirstResources; ++k) buttons[k].active = players == 1;
    } else if (b < kFirstResources) {
        info.difficulty = static_cast<int>(b - kFirstDifficulty) + 1;
    } else if (b < kFirstCities) {
        info.resourceAbundance = static_cast<int>(b - kFirstResources) + 1;
    } else {
        // Cities buttons start at index 11 with 3 cities, so b = 16 gives 8.
        info.cities = static_cast<int>(b - kFirstCities) + 3;
    }
    return true;
}

}  // namespace

// Each entry's box starts just left of its label.
Box playersBox(int players) { return {348 + 50 * players, 175, 369 + 50 * players, 204}; }
Box difficultyBox(int difficulty) {
    constexpr Box kBoxes[3] = {{398, 325, 464, 359}, {498, 325, 559, 359}, {598, 325, 664, 359}};
    // Valid only for difficulty 1 to 3; anything else indexes past the table.
    return kBoxes[difficulty - 1];
}
Box resourcesBox(int abundance) {
    constexpr Box kBoxes[3] = {{398, 400, 454, 439}, {498, 400, 559, 439}, {598, 400, 659, 439}};
    return kBoxes[abundance - 1];
}
// For 3 cities the box is {398, 475, 419, 504}, starting just left of the label drawn at x = 400.
Box citiesBox(int cities) { return {248 + 50 * cities, 475, 269 + 50 * cities, 504}; }
Box exitToMapSelectionBox() { return {260, 550, 544, 579}; }

int gameSetup() {
    GameState& g = game();
    TgameInfo& info = *g.gameInfo;
    // Every new game starts from the same choices, whatever the last one used.
    info.players = 1;
    info.compPlayers = 1;
    info.difficulty = 1;
    info.resourceAbundance = 3;
    info.cities = 6;
    Buttons buttons = setupButtons(g.halfXSize);
    const plat::ImagePtr numberHighlight = plat::LoadImage("incbin::numberHighlight.png", -1);
    const plat::ImagePtr lvlHighlight = plat::LoadImage("incbin::lvlHighlight.png", -1);

    bool leaving = false;
    while (!leaving) {
        plat::Cls();
        plat::DrawImage(info.gameSelect, 0.0f, 0.0f, 0);
        drawScreenContents(buttons, info, numberHighlight, lvlHighlight, g.halfXSize);

        // A press is consumed even when it lands outside every button; it then changes nothing.
        if (plat::MousePressCount(1) > 0) {
            plat::SetMouseVisible(1);
            const int b = buttons.at(plat::MouseX(), plat::MouseY());
            if (b != kNoButton) {
                plat::PlaySound(g.sounds->productionBeep);
                // The frame is still flipped once after the exit click before the loop ends.
                leaving = !apply(info, buttons, static_cast<std::size_t>(b));
            }
        } else {
            // The hand pointer shows only in frames without a press, while the pointer is over a
            // button.
            drawHandIf(buttons.over(plat::MouseX(), plat::MouseY()));
        }
        plat::Flip(-1);
    }
    return 0;
}
