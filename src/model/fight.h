/*
 * One record of the attack being prepared or fought: both sides' players, colours and strength
 * counts, the forces committed by piece type, up to two allies with their side and score, the
 * combined scores, the target territory and the outcome text. Player fields start at -1 and every
 * other number at 0, and reset returns the record to exactly those values.
 */
#pragma once
// The attack in progress, from its planning to the Conquest messages.

#include <memory>
#include <string>

class Tfight {
public:
    int attackNumber = 0;
    int attackingPlayer = -1;
    std::string attackingColour;
    int defendingPlayer = -1;
    std::string defendingColour;
    int attackWeapons = 0;
    int attackHorses = 0;
    int defendWeapons = 0;
    int defendHorses = 0;
    int defendBoats = 0;
    int attackTerritories = 0;
    int defendTerritories = 0;
    int attackCities = 0;
    int defendCities = 0;
    int forces = 0;
    int forcesWeapon = 0;
    int forcesHorse = 0;
    int forcesBoat = 0;
    int fWeaponAdded = 0;
    int fHorseAdded = 0;
    int fBoatAdded = 0;
    int allies1Player = -1;
    std::string allies1Colour;
    std::string allies1Side;
    int allies1Score = 0;
    int allies1Weapons = 0;
    int allies1Horses = 0;
    int allies1Cities = 0;
    int allies1Territories = 0;
    int allies2Player = -1;
    std::string allies2Colour;
    std::string allies2Side;
    int allies2Score = 0;
    int allies2Weapons = 0;
    int allies2Horses = 0;
    int allies2Cities = 0;
    int allies2Territories = 0;
    int overallAttackingScore = 0;
    int overallDefendingScore = 0;
    int territory = 0;
    std::string fileIdentifier;
    int stockPile = 0;
    int city = 0;
    int resource = 0;
    std::string fightText;
    int fightTextLgth = 0;
    int stockPileLooted = 0;
    int defenderEliminated = 0;

    // Every field back to its starting value: no attack planned.
    int reset() {
        *this = Tfight();
        return 0;
    }

    static std::shared_ptr<Tfight> Create() { return std::make_shared<Tfight>(); }
};
