#include "phases/conquest_phase.h"

int conquestPhase() {
    // The phase's screens come later; until then it passes at once.
    return 0;
}
