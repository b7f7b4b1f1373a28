#pragma once
// Result of the land route search and the boat walk, and the map's all-water
// row that steers the boat walk.

#include <memory>
#include <string>

class TMoves {
public:
    int moves = 0;
    int success = 0;
    std::string previousMove;
    int island = 0;
    int islandPos = 0;

    // The all-water row describes the map, not one search, so it stays.
    int reset() {
        moves = 0;
        success = 0;
        previousMove.clear();
        return 0;
    }

    static std::shared_ptr<TMoves> Create() { return std::make_shared<TMoves>(); }
};
