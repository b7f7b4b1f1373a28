#pragma once
// The year loop that runs a game phase by phase, the victory check after each
// Conquest phase, and the yearly rotation of the turn order.

#include <functional>
#include <memory>
#include <string>

#include "phases/conquest_phase.h"
#include "phases/development_phase.h"
#include "phases/production_phase.h"
#include "phases/shipment_phase.h"
#include "phases/trading_phase.h"

class Tplayer;

// The five phases a year runs: the game's own unless a test gives others.
struct YearPhases {
    std::function<int()> development = developmentPhase;
    std::function<int()> production = productionPhase;
    std::function<int()> trading = tradingPhase;
    std::function<int()> shipment = shipmentPhase;
    std::function<int()> conquest = conquestPhase;
};

// Runs the game that is set up (loaded 0) or has just been loaded (loaded 1)
// until Escape between two phases, a confirmed Quit or a victory; then clears
// it and leaves for the main menu. Never returns.
[[noreturn]] void playGame(int loaded, const YearPhases& phases = {});

// "Year <turn>", the message that opens every year.
std::string yearMessage(int turn);
// The line over the winner's map.
inline constexpr const char* kVictoryLine = "** Congratulations! Hail to the Victor! **";

// Returns 0 when nobody has won this year; a winner gets the victory
// sequence, after which the game ends and this does not return.
int checkVictory();
// The decision alone: the winner this year, or nullptr. Leaves the leading
// candidate in `victory`.
std::shared_ptr<Tplayer> findVictor();

// Without a computer player everybody moves one place on in the turn order.
int rotatePlayerOrder();
