/*
 * Builds the embedded image names of a player colour by joining the embedded prefix, the colour
 * and a suffix.
 */
#include "model/colour_images.h"

#include <initializer_list>

#include "platform/platform.h"

namespace {
// No check that the colour is known: for "red", landImage gives the prefix followed by
// "redLand.png".
std::string named(const std::string& colour, const char* what) { return plat::kEmbeddedPrefix + colour + what; }
}  // namespace

// An exact, case-sensitive match, so "Red" is not a player colour.
bool isPlayerColour(const std::string& colour) {
    for (const char* known : {"green", "red", "blue", "brown", "yellow", "orange"})
        if (colour == known) return true;
    return false;
}

std::string landImage(const std::string& colour) { return named(colour, "Land.png"); }
std::string playerImage(const std::string& colour) { return named(colour, "Player.png"); }
std::string squareImage(const std::string& colour) { return named(colour, "Square.png"); }
std::string longSquareImage(const std::string& colour) { return named(colour, "LongSquare.png"); }
std::string attackImage(const std::string& colour) { return named(colour, "Attack.png"); }
