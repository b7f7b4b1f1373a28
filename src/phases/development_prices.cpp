/*
 * Holds the two prices of each Development item. The can-pay checks decide which menu buttons are
 * active and whether the gold question is asked, and pay takes the chosen price through take.
 */
#include "phases/development_prices.h"

#include "model/player.h"

namespace {

// Clamped at 0: charging 2 gold from a stock of 1 leaves 0, not -1.
void take(int& stock, int amount) {
    stock -= amount;
    if (stock < 0) stock = 0;
}

}  // namespace

bool canPayWithGold(const Tplayer& p, DevelopmentItem item) {
    switch (item) {
        case DevelopmentItem::Weapon: return p.gold >= 2;
        case DevelopmentItem::City: return p.gold >= 4;
        case DevelopmentItem::Boat: return p.gold >= 3;
    }
    return false;
}

bool canPayOtherwise(const Tplayer& p, DevelopmentItem item) {
    switch (item) {
        case DevelopmentItem::Weapon: return p.iron >= 1 && p.coal >= 1;
        // This price also needs 1 gold, so a player without gold cannot buy a city either way.
        case DevelopmentItem::City: return p.coal >= 1 && p.iron >= 1 && p.gold >= 1 && p.trees >= 1;
        case DevelopmentItem::Boat: return p.trees >= 3;
    }
    return false;
}

bool canPay(const Tplayer& p, DevelopmentItem item) { return canPayWithGold(p, item) || canPayOtherwise(p, item); }

void pay(Tplayer& p, DevelopmentItem item, Payment payment) {
    const bool gold = payment == Payment::Gold;
    switch (item) {
        case DevelopmentItem::Weapon:
            if (gold) {
                take(p.gold, 2);
            } else {
                take(p.iron, 1);
                take(p.coal, 1);
            }
            break;
        case DevelopmentItem::City:
            if (gold) {
                take(p.gold, 4);
            } else {
                take(p.coal, 1);
                take(p.iron, 1);
                take(p.gold, 1);
                take(p.trees, 1);
            }
            break;
        case DevelopmentItem::Boat:
            // The boat costs 3 either way; only the stock charged differs.
            take(gold ? p.gold : p.trees, 3);
            break;
    }
}
