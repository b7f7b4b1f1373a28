/*
 * Sets players and owned land on a test board, and finds random seeds whose first draw the caller
 * wants.
 */
#include "support/people_on_board.h"

#include "model/game_state.h"
#include "model/map_click.h"

std::shared_ptr<Tplayer> addPerson(const std::string& colour) {
    auto player = Tplayer::Create();
    player->humanPlayer = 1;
    player->colour = colour;
    player->determineColours();
    // The player count is taken again from playerList after the new player is created.
    game().gameInfo->players = game().playerList.Count();
    return player;
}

Tterritory& territoryNamed(const std::string& id) { return *territoryByIdentifier(id); }

void own(const std::string& id, Tplayer& player) {
    Tterritory& t = territoryNamed(id);
    t.playerIndex = player.index;
    t.colour = player.colour;
    player.wonTerritory();
}

void give(const std::string& id, int Tterritory::*resource) {
    Tterritory& t = territoryNamed(id);
    // This sets the named field and also the general resources flag.
    t.*resource = 1;
    t.resources = 1;
}

int spreadSeed(int n) { return n * 8021927; }

int seedWhoseFirstDraw(const std::function<bool(int)>& wanted) {
    for (int n = 1;; ++n) {
        plat::SeedRandom(spreadSeed(n));
        // The loop tries n = 1, 2 and so on, reseeding before each draw, and never returns if no
        // seed fits. The seed it returns must be set again before the real draw.
        if (wanted(plat::RandomInt(0, 6))) return spreadSeed(n);
    }
}
