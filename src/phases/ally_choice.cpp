/*
 * Runs the allies' screen and reads an ally's strength, side and player from the attack record.
 * chooseAllySide draws the attacker's frame with the target blinking and a panel in the ally's
 * colour, with three side icons above three buttons. It loops on ownPanelPass until a button is
 * clicked, writes the side, and adds the ally's strength to that side's overall score. n equal to
 * 1 selects ally 1, and any other value selects ally 2.
 */
#include "phases/ally_choice.h"

#include <array>

#include "model/colour_images.h"
#include "model/game_state.h"
#include "model/stale_input.h"
#include "screens/blink.h"
#include "screens/frame.h"
#include "screens/own_panel.h"

namespace {

// The icon x positions match the left edges of the three button boxes, so each icon sits over its
// choice.
constexpr int kIconX[] = {60, 255, 455};
constexpr int kIconY = 26;

}  // namespace

Buttons allyChoiceButtons() {
    const int y = game().gameText->y + 25;
    return {{.label = kAllyAttacker, .box = panelBox(60, 25, 195, 50), .x = 90, .y = y, .colour = kWhite},
            {.label = kAllyNeutral, .box = panelBox(255, 25, 390, 50), .x = 290, .y = y, .colour = kWhite},
            {.label = kAllyDefender, .box = panelBox(455, 25, 590, 50), .x = 480, .y = y, .colour = kWhite}};
}

int allyStrength(const Tfight& fight, int n) {
    if (n == 1)
        return fight.allies1Territories + fight.allies1Horses + fight.allies1Cities + 3 * fight.allies1Weapons;
    return fight.allies2Territories + fight.allies2Horses + fight.allies2Cities + 3 * fight.allies2Weapons;
}

const std::string& allySide(const Tfight& fight, int n) { return n == 1 ? fight.allies1Side : fight.allies2Side; }

int allyPlayer(const Tfight& fight, int n) { return n == 1 ? fight.allies1Player : fight.allies2Player; }

int chooseAllySide(int n) {
    GameState& g = game();
    Tfight& fight = *g.fight;
    TGameText& text = *g.gameText;
    text.clearTxt();
    const auto attacker = playerByIndex(fight.attackingPlayer);
    const auto ally = playerByIndex(allyPlayer(fight, n));
    // Without an ally player the record is left untouched.
    if (!ally) return 0;
    plat::MoveMouse(300, text.y + 35);

    const Buttons buttons = allyChoiceButtons();
    // The icon order matches the button order: attacker, neutral, defender.
    const std::array<plat::ImagePtr, 3> icons = {plat::LoadImage(attackImage(fight.attackingColour), -1),
                                                 plat::LoadImage("incbin::neutralAttack.png", -1),
                                                 plat::LoadImage(attackImage(fight.defendingColour), -1)};
    // If the attacker cannot be found, a default frame is used, still with the target highlighted.
    Frame frame = attacker ? playerFrame(*attacker) : Frame{};
    frame.flip = false;
    frame.messageLines = false;
    frame.highlight = fight.territory;
    const Rgb allyColour = colourOf(*ally);
    const OwnPanel panel{.title = "Ally #" + std::to_string(n),
                         .x = 282,
                         .y = 483,
                         .tint = allyColour,
                         .colour = allyColour,
                         .beneath = [&] {
                             for (std::size_t i = 0; i < icons.size(); ++i)
                                 plat::DrawImage(icons[i], static_cast<float>(kIconX[i]),
                                                 static_cast<float>(text.y + kIconY), 0);
                         }};

    // The ally takes the seat: nothing clicked before counts.
    dropStaleGameInput();
    Blink blink(kHumanBlinkMs);
    for (;;) {
        blink.tick();
        const int chosen = ownPanelPass(frame, panel, buttons);
        // A pass with no press loops without flipping. Any press flips the frame, but only a press
        // on a button goes on to record a side.
        if (chosen == kNoPress) continue;
        plat::Flip(-1);
        if (chosen == kNoButton) continue;

        std::string& side = n == 1 ? fight.allies1Side : fight.allies2Side;
        switch (chosen) {
            case kAllyAttackerButton:
                side = kAllyAttacker;
                // The strength is added once, at the moment of choosing. A neutral ally adds
                // nothing to either score.
                fight.overallAttackingScore += allyStrength(fight, n);
                break;
            case kAllyNeutralButton:
                side = kAllyNeutral;
                break;
            // Only the defender button reaches this branch, because ownPanelPass reports one of
            // these three buttons at this point.
            default:
                side = kAllyDefender;
                fight.overallDefendingScore += allyStrength(fight, n);
                break;
        }
        return 0;
    }
}
