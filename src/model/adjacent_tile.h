#pragma once
// One territory found by an adjacency scan or a flood fill: a copy of the
// territory's fields taken at the moment of the scan.

#include <memory>
#include <string>

class TadjacentTile {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit TadjacentTile(Token) {}

    int index = 0;
    int territoryIndex = 0;
    std::string fileIdentifier;
    int horse = 0;
    int weapon = 0;
    int boats = 0;
    int city = 0;
    int playerIndex = 0;

    int destroy();

    static std::shared_ptr<TadjacentTile> Create();
};
