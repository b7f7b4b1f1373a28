#pragma once
// The images of a player's colour, each named by the colour followed by what
// it shows: "incbin::" + colour + "Land.png" and so on.

#include <string>

// One of the six colours a player can have: green, red, blue, brown and
// yellow for people, orange for the computer.
bool isPlayerColour(const std::string& colour);

// The land tiles of a territory the colour owns.
std::string landImage(const std::string& colour);
// The picture in the turn order, and the pick button of the trading screen.
std::string playerImage(const std::string& colour);
// The square of the colour choice and of the trading columns.
std::string squareImage(const std::string& colour);
// The strip over a trader's column.
std::string longSquareImage(const std::string& colour);
// The banner of a side's strength in an attack.
std::string attackImage(const std::string& colour);
