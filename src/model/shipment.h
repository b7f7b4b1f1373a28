#pragma once
// The unit being shipped, or brought to an attack.

#include <memory>
#include <string>

class TShipment {
public:
    int playerIndex = 0;
    int horseShipped = 0;
    int horseMoves = 2;
    int horseMovesLeft = 2;
    int hWeaponPickedUp = 0;
    int hWeaponOrigTerritoryIndex = 0;
    int weaponShipped = 0;
    int weaponMoves = 1;
    int boatShipped = 0;
    int bWeaponPickedUp = 0;
    int horsePickedUp = 0;
    int shipmentComplete = 0;
    int origTerritoryIndex = 0;
    std::string origFileIdentifier;
    int bOrigTileX = 0;
    int bOrigTileY = 0;
    int bFinalTileX = 0;
    int bFinalTileY = 0;
    int finalTerritoryIndex = 0;

    // Nothing picked up; the step limits of a fresh horse and weapon.
    int reset() {
        *this = TShipment();
        return 0;
    }

    static std::shared_ptr<TShipment> Create() { return std::make_shared<TShipment>(); }
};
