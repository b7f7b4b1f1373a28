#include "phases/trading_phase.h"

int tradingPhase() {
    // The phase's screens come later; until then it passes at once.
    return 0;
}
