#pragma once
// The turn order every phase walks: for each place from first to last, the
// alive player who holds it.

#include <functional>
#include <memory>

class Tplayer;

using PlayerTurn = std::function<void(const std::shared_ptr<Tplayer>&)>;

// Gives each alive player a turn, in turn order. The number of places is
// taken when the phase starts; a player eliminated during the phase gets no
// later turn.
void forEachTurn(const PlayerTurn& turn);
// The same for the alive human players only.
void forEachHumanTurn(const PlayerTurn& turn);
