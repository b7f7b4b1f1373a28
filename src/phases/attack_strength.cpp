/*
 * Counts each side's strength for an attack into the shared fight record. setUpAttack must run
 * first. It resets fight and the adjacency list, presets the target's own counts as the
 * defender's, and only then calls calculateStrengths. That scan fills adjacentTileList and assigns
 * up to two ally slots. It then sums each bordering territory's cities, horses and weapons into
 * its owner's slot and adds weighted totals onto the scores already held in fight.
 */
#include "phases/attack_strength.h"

#include "model/adjacency_scan.h"
#include "model/game_state.h"

int calculateStrengths() {
    GameState& g = game();
    Tfight& f = *g.fight;
    // With no neighbours, the scores below still receive the target's preset contribution.
    if (findAdjacentTerritories() > 0) {
        for (const auto& entry : g.adjacentTileList.Walk()) {
            const int owner = entry->playerIndex;
            if (owner == f.attackingPlayer || owner == f.defendingPlayer) continue;
            // -1 marks an empty slot. The first other owner met fills slot 1, and the next
            // different owner fills slot 2.
            if (f.allies1Player == -1)
                f.allies1Player = owner;
            else if (f.allies2Player == -1 && owner != f.allies1Player)
                f.allies2Player = owner;
        }
        for (const auto& entry : g.adjacentTileList.Walk()) {
            const int owner = entry->playerIndex;
            if (owner == f.attackingPlayer) {
                f.attackCities += entry->city;
                f.attackHorses += entry->horse;
                f.attackTerritories += 1;
                f.attackWeapons += entry->weapon;
            } else if (owner == f.defendingPlayer) {
                f.defendCities += entry->city;
                f.defendHorses += entry->horse;
                f.defendTerritories += 1;
                f.defendWeapons += entry->weapon;
            } else if (owner == f.allies1Player) {
                f.allies1Cities += entry->city;
                f.allies1Horses += entry->horse;
                f.allies1Territories += 1;
                f.allies1Weapons += entry->weapon;
            } else if (owner == f.allies2Player) {
                f.allies2Cities += entry->city;
                f.allies2Horses += entry->horse;
                f.allies2Territories += 1;
                f.allies2Weapons += entry->weapon;
            }
            // A third other owner counts for nobody; neither do the
            // neighbours' boats.
        }
    }
    // Weapons count triple, and only the defender adds boats. For example, 2 territories, 1 horse,
    // no city and 1 weapon give 2 + 1 + 0 + 3 = 6, added onto the score fight already holds.
    f.overallAttackingScore += f.attackTerritories + f.attackHorses + f.attackCities + 3 * f.attackWeapons;
    f.overallDefendingScore +=
        f.defendTerritories + f.defendHorses + f.defendCities + 3 * f.defendWeapons + f.defendBoats;
    if (f.allies1Player != -1)
        f.allies1Score += f.allies1Territories + f.allies1Horses + f.allies1Cities + 3 * f.allies1Weapons;
    if (f.allies2Player != -1)
        f.allies2Score += f.allies2Territories + f.allies2Horses + f.allies2Cities + 3 * f.allies2Weapons;
    return g.adjacentTileList.Count();
}

void setUpAttack(const Tplayer& attacker, int attackNumber, const Tterritory& target) {
    GameState& g = game();
    Tfight& fight = *g.fight;
    fight.reset();
    emptyAdjacentTiles();
    fight.attackNumber = attackNumber;
    fight.attackingPlayer = attacker.index;
    fight.attackingColour = attacker.colour;
    fight.territory = target.index;
    fight.fileIdentifier = target.fileIdentifier;
    fight.city = target.city;
    // The target itself counts as one defending territory, and its boats count for the defence.
    fight.defendCities = target.city;
    fight.defendBoats = target.boats;
    fight.defendHorses = target.horse;
    fight.defendingPlayer = target.playerIndex;
    fight.defendTerritories = 1;
    fight.defendWeapons = target.weapon;
    fight.stockPile = target.stockPile;
    fight.resource = target.resources;
    calculateStrengths();
}
