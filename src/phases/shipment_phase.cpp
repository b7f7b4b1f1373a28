#include "phases/shipment_phase.h"

int shipmentPhase() {
    // The phase's screens come later; until then it passes at once.
    return 0;
}
