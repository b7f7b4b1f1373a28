/*
 * Keeps one player's counters and turn places. A player is eliminated only when its last territory
 * is lost, and loses its whole stock when raided. Human colours get fixed RGB values by name,
 * while the computer gets orange and the pictures for that colour. Create puts the player on the
 * game's player list and takes its index and all three sequence places from the list's count.
 * playerByIndex looks a player up on that list.
 */
#include "model/player.h"

#include "model/colour_images.h"
#include "model/game_state.h"

int Tplayer::destroy() {
    game().playerList.Remove(this);
    return 0;
}

int Tplayer::changeOrder(int n) {
    // With n players, place 1 wraps round to n: for n = 4, place 1 becomes 0 and then 4, and place
    // 3 becomes 2.
    currentSequence -= 1;
    if (currentSequence <= 0) currentSequence = n;
    return 0;
}

int Tplayer::wonTerritory() {
    territories += 1;
    return 0;
}

int Tplayer::lostTerritory() {
    territories -= 1;
    // A count already at 0 is held at 0 rather than going negative, and the player is marked dead.
    if (territories <= 0) {
        territories = 0;
        alive = 0;
    }
    return 0;
}

int Tplayer::lostStockPile() {
    iron = 0;
    coal = 0;
    gold = 0;
    trees = 0;
    stockPileRaided = 1;
    return 0;
}

int Tplayer::hasResources() {
    return (boats > 0 || weapons > 0 || horses > 0) ? 1 : 0;
}

int Tplayer::determineColours() {
    struct Rgb {
        const char* name;
        int r, g, b;
    };
    // Orange belongs to the computer player and is set by compPlayer.
    static const Rgb kColours[] = {
        {"green", 77, 184, 77},  {"red", 222, 72, 72},     {"blue", 70, 73, 203},
        {"brown", 167, 138, 87}, {"yellow", 231, 231, 63},
    };
    // A name that is not in the table leaves the three RGB fields as they were.
    for (const Rgb& c : kColours) {
        if (colour == c.name) {
            colourRed = c.r;
            colourGreen = c.g;
            colourBlue = c.b;
        }
    }
    return 0;
}

int Tplayer::compPlayer() {
    humanPlayer = 0;
    colourRed = 255;
    colourGreen = 128;
    colourBlue = 0;
    colour = "orange";
    // Both pictures are picked by colour name, so colour has to be set before they load.
    colourPic = plat::LoadImage(landImage(colour), -1);
    sequencePic = plat::LoadImage(playerImage(colour), -1);
    return 0;
}

int Tplayer::drawSequence(int x, int y) {
    plat::DrawImage(sequencePic, static_cast<float>(x), static_cast<float>(y), 0);
    return 0;
}

std::shared_ptr<Tplayer> Tplayer::Create() {
    auto player = std::make_shared<Tplayer>(Token{});
    auto& list = game().playerList;
    list.AddLast(player);
    // The first player gets index 0 and place 1 in all three orders, and the third gets index 2
    // and place 3.
    player->index = list.Count() - 1;
    player->currentSequence = player->index + 1;
    player->territorySequence = player->index + 1;
    player->citySequence = player->index + 1;
    return player;
}

std::shared_ptr<Tplayer> playerByIndex(int playerIndex) {
    for (const auto& player : game().playerList.Walk())
        if (player->index == playerIndex) return player;
    // Returns nullptr when no entry matches, for example after destroy has removed the player from
    // the list.
    return nullptr;
}
