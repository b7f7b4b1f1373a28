#include "phases/development_phase.h"

int developmentPhase() {
    // The phase's screens come later; until then it passes at once.
    return 0;
}
