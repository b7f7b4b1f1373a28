#pragma once
// The computer player's score sheet for one candidate territory. Sheets live
// only while one decision is being made.

#include <memory>
#include <string>

class TComputerTerritoryPicker {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit TComputerTerritoryPicker(Token) {}

    int index = 0;
    int territoryIndex = 0;
    std::string fileIdentifier;
    int gold = 0;
    int grazing = 0;
    int iron = 0;
    int coal = 0;
    int trees = 0;
    int ownedAdjacentTerritories = 0;
    int enemyAdjacentTerritories = 0;
    int overallScore = 0;
    int attackScore = 0;
    int defendScore = 0;
    int boatX = 0;
    int boatY = 0;

    int destroy();

    static std::shared_ptr<TComputerTerritoryPicker> Create();
};

// Empties pickerList; the sheets never outlive one decision.
int discardScoreSheets();
