/*
 * Runs the computer's buying loop for its Development turn. Each pass redraws the development
 * frame and its stock, then tries one purchase in the order city, weapon, boat. A kind is tried
 * only while the computer can pay for it and while its flag still says some own territory could
 * take it. The loop ends at the first pass where no kind applies.
 */
#include "phases/computer_buying.h"

#include "model/game_state.h"
#include "phases/computer_placements.h"
#include "phases/development_prices.h"
#include "phases/free_ports.h"
#include "screens/frame.h"

namespace {

template <class Test>
bool anyOwnTerritory(const Tplayer& computer, Test test) {
    for (const auto& t : game().territoryList.Walk())
        if (t->playerIndex == computer.index && test(*t)) return true;
    return false;
}

Payment goldWhenItCan(const Tplayer& computer, DevelopmentItem item) {
    // Gold is used whenever canPayWithGold allows it; otherwise the purchase is paid with
    // Payment::Other.
    return canPayWithGold(computer, item) ? Payment::Gold : Payment::Other;
}

}  // namespace

void computerBuys(Tplayer& computer) {
    Frame frame = playerFrame(computer);
    frame.messageLines = false;
    frame.bottomPanel = BottomPanel::Development;
    // A kind found impossible stays so for the rest of the turn.
    bool mayPlaceCity = true;
    bool mayPlaceWeapon = true;
    bool mayPlaceBoat = true;
    for (;;) {
        // The panel shows what the previous pass left.
        frame.draw();
        showStockInPanel(computer);

        if (canPay(computer, DevelopmentItem::City) && mayPlaceCity) {
            // When no own territory lacks a city, the flag turns false and this pass buys nothing.
            // The next pass then skips cities and falls through to weapons.
            mayPlaceCity = anyOwnTerritory(computer, [](const Tterritory& t) { return t.city == 0; });
            if (mayPlaceCity) {
                pay(computer, DevelopmentItem::City, goldWhenItCan(computer, DevelopmentItem::City));
                compPlaceCity();
            }
        } else if (canPay(computer, DevelopmentItem::Weapon) && mayPlaceWeapon) {
            mayPlaceWeapon = anyOwnTerritory(computer, [](const Tterritory& t) { return t.weapon == 0; });
            if (mayPlaceWeapon) {
                pay(computer, DevelopmentItem::Weapon, goldWhenItCan(computer, DevelopmentItem::Weapon));
                compPlaceWeapon();
            }
        } else if (canPayOtherwise(computer, DevelopmentItem::Boat) && mayPlaceBoat) {
            mayPlaceBoat = anyOwnTerritory(
                computer, [](const Tterritory& t) { return isFreePort(findFreePort(t.fileIdentifier)); });
            if (mayPlaceBoat) {
                // Never with gold.
                pay(computer, DevelopmentItem::Boat, Payment::Other);
                compPlaceBoat();
            }
        } else {
            break;
        }
    }
    // The mouse is made visible again once buying stops.
    plat::SetMouseVisible(1);
}
