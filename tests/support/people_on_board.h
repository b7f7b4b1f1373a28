#pragma once
// People and their land on a fixture board (board_builder.h), as the set-up
// of a game leaves them, and seeds for the phases' random draws.

#include <functional>
#include <memory>
#include <string>

#include "model/player.h"
#include "model/territory.h"

// A new human player in this colour; gameInfo.players counts every player.
std::shared_ptr<Tplayer> addPerson(const std::string& colour);

// The territory of this map character.
Tterritory& territoryNamed(const std::string& id);
// The territory becomes the player's, in the player's colour.
void own(const std::string& id, Tplayer& player);
// The territory's one resource: &Tterritory::coal, ::grazing and so on.
void give(const std::string& id, int Tterritory::*resource);

// Seeds spread over the generator's range: the first draws after small
// neighbouring seeds are all small.
int spreadSeed(int n);
// The first spread seed whose first draw from 0 to 6 is wanted.
int seedWhoseFirstDraw(const std::function<bool(int)>& wanted);
