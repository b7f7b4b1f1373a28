#include "model/boat_moves.h"

#include "model/game_state.h"

int TBoatMoves::checkVisits() {
    visits += 1;
    // With kMaxBoatVisits 5, the sixth visit sets barred.
    if (visits > kMaxBoatVisits) barred = 1;
    return 0;
}

int TBoatMoves::destroy() {
    game().boatMovesList.Remove(this);
    return 0;
}

// Counters live in the shared boatMovesList; index is the position at creation and is not
// renumbered when earlier counters are removed.
std::shared_ptr<TBoatMoves> TBoatMoves::Create() {
    auto counter = std::make_shared<TBoatMoves>(Token{});
    auto& list = game().boatMovesList;
    list.AddLast(counter);
    counter->index = list.Count() - 1;
    return counter;
}
