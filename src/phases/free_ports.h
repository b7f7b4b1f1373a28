#pragma once
// A territory's ports are the water tiles beside its land; a boat always lies
// in a port of the territory it belongs to.

#include <string>

#include "model/point.h"

// The first port without a boat, rows top to bottom, columns left to right,
// and for each land tile its left, right, upper and lower neighbour. When
// every port holds a boat: (column of the last port seen, -1). When the
// territory touches no water: (-1, -1).
TPoint findFreePort(const std::string& fileIdentifier);

// A result of findFreePort that names a port.
inline bool isFreePort(const TPoint& port) { return port.x != -1 && port.y != -1; }
