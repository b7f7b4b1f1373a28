/*
 * Records both sides of one trade: each player's index, colour, holdings and offered amounts, plus
 * a completion flag. reset returns every field to its default by assigning a fresh instance, and
 * Create returns a new one inside a shared_ptr.
 */
#pragma once
// The trade in progress between two human players.

#include <memory>
#include <string>

class TTrading {
public:
    int player1Index = 0;
    std::string p1Colour;
    int p1Iron = 0;
    int p1Coal = 0;
    int p1Trees = 0;
    int p1Gold = 0;
    int p1Horses = 0;
    int p1TradeIron = 0;
    int p1TradeCoal = 0;
    int p1TradeTrees = 0;
    int p1TradeGold = 0;
    int p1TradeHorses = 0;
    int player2Index = 0;
    std::string p2Colour;
    int p2Iron = 0;
    int p2Coal = 0;
    int p2Trees = 0;
    int p2Gold = 0;
    int p2Horses = 0;
    int p2TradeIron = 0;
    int p2TradeCoal = 0;
    int p2TradeTrees = 0;
    int p2TradeGold = 0;
    int p2TradeHorses = 0;
    int tradeCompleted = 0;

    int reset() {
        *this = TTrading();
        return 0;
    }

    static std::shared_ptr<TTrading> Create() { return std::make_shared<TTrading>(); }
};
