#include "phases/production_phase.h"

int productionPhase() {
    // The phase's screens come later; until then it passes at once.
    return 0;
}
