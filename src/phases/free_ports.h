#pragma once
// A territory's ports are the water tiles beside its land; a boat always lies
// in a port of the territory it belongs to.

#include <string>

#include "model/point.h"

class Tterritory;

// The first port without a boat, rows top to bottom, columns left to right,
// and for each land tile its left, right, upper and lower neighbour. When
// every port holds a boat: (column of the last port seen, -1). When the
// territory touches no water: (-1, -1).
TPoint findFreePort(const std::string& fileIdentifier);

// A result of findFreePort that names a port.
inline bool isFreePort(const TPoint& port) { return port.x != -1 && port.y != -1; }

// Puts a boat of `territory` on the water tile at column port.x, row port.y
// and counts it in the territory's boats. The owner's count is the caller's.
void dockBoat(const TPoint& port, Tterritory& territory);
