#pragma once
// State of the end-of-year victory check.

#include <memory>

class TVictory {
public:
    int playerIndex = -1;
    int cities = 0;
    int numberOfPlayers = 0;

    int reset() {
        *this = TVictory();
        return 0;
    }

    static std::shared_ptr<TVictory> Create() { return std::make_shared<TVictory>(); }
};
