// The scripted player's Conquest screens: the turn panel, "Attack Where?",
// the planning panel, the Forces menu and the allies' screen. The bring
// moves' own screens are the Shipment table's.
//
// By default a person attacks while an attack is offered: the first
// bordering enemy territory not yet planned this attack, attacked when the
// attack is ready and replanned otherwise; with no such territory left,
// "Attack Where?" is cancelled and the turn ended. Nothing is brought unless
// a test decides so, and an ally joins the attacker.

#include <algorithm>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "phases/ally_choice.h"
#include "phases/attack_planning.h"
#include "phases/bring_forces.h"
#include "phases/conquest_phase.h"
#include "platform/headless.h"
#include "screens/save_quit_controls.h"
#include "support/screen_steps.h"
#include "support/scripted_rules.h"

namespace hl = plat::headless;

namespace {

GameState& g() { return game(); }

bool drawn(const std::string& text) { return hl::FrameShowsText(text); }

// The attack number the turn panel offers, 3 once it offers none.
int attackNumberShown() {
    for (int n = 1; n <= 2; ++n)
        if (labelShown(conquestButtons(n)[kPlanAttackButton])) return n;
    return 3;
}

bool bordersAny(int player, int target) {
    for (const auto& t : g().territoryList.Walk())
        if (t->playerIndex == player && touches(t->index, target)) return true;
    return false;
}

// ---------------------------------------------------------------- the turn

bool turnShowing(ScriptedPlayer& p) {
    if (!drawn(kConquestTitle) || !labelShown(conquestButtons(1)[kEndConquestButton])) return false;
    ScriptedPlayer::State& s = p.state();
    const int player = playerOfTitle(kConquestTitle);
    const int n = attackNumberShown();
    // A new turn, or a new attack of the same turn, plans afresh.
    if (player != s.conquestPlayer || n != s.attackNumber) {
        s.conquestPlayer = player;
        s.attackNumber = n;
        s.targetsPlanned.clear();
        s.attackCancelled = false;
    }
    s.promptPlayer = player;
    s.turnPlayer = player;
    return true;
}
void playTurn(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    std::vector<int> options;
    if (s.attackNumber <= 2 && !s.attackCancelled) options.push_back(kPlanAttackButton);
    options.push_back(kEndConquestButton);
    if (labelShown(conquestButtons(2)[kMoveStockPileButton])) options.push_back(kMoveStockPileButton);
    options.push_back(kSaveChoice);
    const int choice = p.choose({.screen = Screen::ConquestTurn,
                                 .player = s.conquestPlayer,
                                 .subject = s.attackNumber,
                                 .options = options});
    if (choice == kSaveChoice) return clickIn(kSaveBox);
    // The same person's next turn, next year, starts afresh.
    if (choice == kEndConquestButton) s.conquestPlayer = -1;
    clickIn(conquestButtons(s.attackNumber)[static_cast<std::size_t>(choice)].box);
}

// ------------------------------------------------------------- the target

bool attackWhereShowing(ScriptedPlayer&) { return g().gameText->txt1 == kAttackWherePrompt; }
void chooseTarget(ScriptedPlayer& p) {
    ScriptedPlayer::State& s = p.state();
    const int player = s.conquestPlayer;
    std::vector<int> bordering, across;
    for (const auto& t : g().territoryList.Walk()) {
        if (t->playerIndex == player) continue;
        if (std::find(s.targetsPlanned.begin(), s.targetsPlanned.end(), t->index) != s.targetsPlanned.end()) continue;
        (bordersAny(player, t->index) ? bordering : across).push_back(t->index);
    }
    std::sort(bordering.begin(), bordering.end());
    std::sort(across.begin(), across.end());
    std::vector<int> options = bordering;
    options.push_back(kCancelChoice);
    options.insert(options.end(), across.begin(), across.end());
    const int choice = p.choose({.screen = Screen::AttackWhere, .player = player, .options = options});
    if (choice == kCancelChoice) {
        s.attackCancelled = true;
        return clickIn(attackWhereCancelBox());
    }
    s.targetsPlanned.push_back(choice);
    clickAt(pointOnTerritory(choice));
}

// ------------------------------------------------------------- the planning

bool planningShowing(ScriptedPlayer&) {
    const Tfight& fight = *g().fight;
    return drawn("Attack #" + std::to_string(fight.attackNumber)) &&
           labelShown(planningButtons(fight, *playerByIndex(fight.attackingPlayer))[kReplanButton]);
}
void planTheAttack(ScriptedPlayer& p) {
    const Tfight& fight = *g().fight;
    const Buttons buttons = planningButtons(fight, *playerByIndex(fight.attackingPlayer));
    std::vector<int> options;
    for (int button : {kAttackButton, kAlly1Button, kAlly2Button, kReplanButton, kBringForcesButton})
        if (buttons[static_cast<std::size_t>(button)].active) options.push_back(button);
    const int choice = p.choose(
        {.screen = Screen::PlanAttack, .player = fight.attackingPlayer, .subject = fight.territory, .options = options});
    clickIn(buttons[static_cast<std::size_t>(choice)].box);
}

bool forcesShowing(ScriptedPlayer&) {
    const auto attacker = playerByIndex(g().fight->attackingPlayer);
    return attacker && drawn("Forces") && labelShown(forcesButtons(*attacker)[kForcesCancel]);
}
void chooseForces(ScriptedPlayer& p) {
    const int attacker = g().fight->attackingPlayer;
    const Buttons buttons = forcesButtons(*playerByIndex(attacker));
    std::vector<int> options;
    for (int button : {kForcesHorse, kForcesWeapon, kForcesBoat, kForcesCancel})
        if (buttons[static_cast<std::size_t>(button)].active) options.push_back(button);
    const int choice = p.choose(
        {.screen = Screen::Forces, .player = attacker, .subject = g().fight->territory, .options = options});
    clickIn(buttons[static_cast<std::size_t>(choice)].box);
}

// ------------------------------------------------------------- the allies

int allyShown() {
    for (int n = 1; n <= 2; ++n)
        if (drawn("Ally #" + std::to_string(n))) return n;
    return 0;
}
bool allyShowing(ScriptedPlayer&) {
    return allyShown() > 0 && labelShown(allyChoiceButtons()[kAllyNeutralButton]);
}
void chooseSide(ScriptedPlayer& p) {
    const int n = allyShown();
    const int choice = p.choose({.screen = Screen::AllySide,
                                 .what = "ally " + std::to_string(n),
                                 .player = allyPlayer(*g().fight, n),
                                 .subject = g().fight->territory,
                                 .options = {kAllyAttackerButton, kAllyNeutralButton, kAllyDefenderButton}});
    clickIn(allyChoiceButtons()[static_cast<std::size_t>(choice)].box);
}

const ScreenRules kConquestScreens = {
    {Screen::AllySide, allyShowing, true, chooseSide},
    {Screen::Forces, forcesShowing, true, chooseForces},
    {Screen::PlanAttack, planningShowing, true, planTheAttack},
    {Screen::AttackWhere, attackWhereShowing, true, chooseTarget},
    {Screen::ConquestTurn, turnShowing, true, playTurn},
};

}  // namespace

const ScreenRules& conquestScreens() { return kConquestScreens; }
