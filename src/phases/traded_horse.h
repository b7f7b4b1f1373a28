#pragma once
// A horse that changes hands in a trade changes places on the map: the giver
// takes one off a territory, the receiver puts it on one of its own without
// a horse.

#include "screens/yes_no_question.h"

inline constexpr const char* kRemoveHorsePrompt = "Select a Horse to Remove";
inline constexpr const char* kPlaceTradedHorsePrompt = "Place your Traded Horse";

// The questions of the two screens.
YesNoQuestion removeHorseQuestion();
YesNoQuestion placeHorseQuestion();

// Moves one horse from a territory of the giver to a territory of the
// receiver, each chosen on its own map screen (neither can be cancelled).
// Returns 1 once the horse stands on its new territory, or 0 at once,
// showing nothing, when the receiver has no territory without a horse or the
// giver has no horse on the map. Changes only the map: the players' horse
// counts are the trade's business.
int transferTradedHorse(int giverIndex, int receiverIndex);
