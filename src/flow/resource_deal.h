#pragma once
// Dealing the resources of a new game: each resource on its own territory,
// with its icon on a random tile of it, shown until the players accept the
// deal. The draws come in a fixed order, so one seed always deals the same.

#include <array>
#include <string>

#include "screens/yes_no_question.h"

// The number of resources a game gets from its set-up choices (a game for one
// person counts players 1 and compPlayers 1): 8, 12, 16 or 20.
int resourcesToDeal(int players, int compPlayers, int resourceAbundance);

// How many of each kind a deal of count resources holds, handed out one at a
// time in the cycle gold, trees, coal, iron, grazing.
struct ResourceSplit {
    int gold = 0;
    int trees = 0;
    int coal = 0;
    int iron = 0;
    int grazing = 0;
};
ResourceSplit splitResources(int count);

// One deal without the question: counts, splits, gives each resource to a
// territory not yet drawn and places the icons. A map with fewer territories
// than resources gets one resource on every territory; gameInfo.resources
// holds the number actually dealt.
int dealResources();

// Deals, asks "Resources Distributed Okay?" over the map, and deals again
// from scratch until the answer is Yes.
int distributeResources();
// That question.
YesNoQuestion resourcesOkayQuestion();

// Places the icon of every territory that holds a resource, in territory
// number order.
int placeResourceIcons();

// kind is the icon word: "gold", "tree", "iron", "coal" or "grazing". Puts
// that icon on a random tile of the territory with this number and map
// character.
int placeResource(const std::string& kind, const std::string& fileIdentifier, int territoryIndex);

// Takes every dealt resource away again: flag, icon and icon position.
int clearResources();
