#pragma once
// One player of the game in progress.

#include <memory>
#include <string>

#include "platform/platform.h"

class Tplayer {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit Tplayer(Token) {}

    int index = 0;
    int humanPlayer = 0;
    int alive = 1;
    int territories = 0;
    int weapons = 0;
    int horses = 0;
    int boats = 0;
    int grazing = 0;
    int coal = 0;
    int iron = 0;
    int trees = 0;
    int gold = 0;
    int cities = 0;
    int won = 0;
    std::string colour;
    plat::ImagePtr colourPic;
    int colourRed = 0;
    int colourGreen = 0;
    int colourBlue = 0;
    int currentSequence = 1;
    int territorySequence = 1;
    int citySequence = 1;
    plat::ImagePtr sequencePic;
    std::string tradingDetails;
    int tradingSequence = 0;
    int stockPileRaided = 0;

    // Leaves playerList; array cells that hold the player keep it alive.
    int destroy();
    // Moves the player one place forward in the turn order; the first wraps
    // round to place n.
    int changeOrder(int n);
    int wonTerritory();
    // The only way a player is eliminated: losing the last territory.
    int lostTerritory();
    int lostStockPile();
    // 1 when the player has a boat, weapon or horse to ship.
    int hasResources();
    int determineColours();
    int compPlayer();
    int drawSequence(int x, int y);

    // Joins playerList; index and the three sequence places follow from the
    // list's count.
    static std::shared_ptr<Tplayer> Create();
};

// The player of playerList whose index is playerIndex, or nullptr.
std::shared_ptr<Tplayer> playerByIndex(int playerIndex);
