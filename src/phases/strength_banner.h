#pragma once
// A side's strength in an attack, as the planning panel and the computer's
// attack show it: the banner in the side's colour, untinted, with the text
// on it in white with the black outline.

#include <string>

#include "model/point.h"

void drawStrengthBanner(const std::string& colour, TPoint bannerAt, const std::string& label, TPoint labelAt);
