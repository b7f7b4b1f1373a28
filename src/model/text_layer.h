#pragma once
// The text layer's drawing lives with TGameText (model/game_text.h); this
// header gathers what the screens use to write into the bottom panel.

#include "model/game_text.h"
#include "model/text_outline.h"
