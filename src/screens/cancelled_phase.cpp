/*
 * Draws a random cancel reason, beeps, then blocks for 2500 ms on the message.
 */
#include "screens/cancelled_phase.h"

#include "model/game_state.h"
#include "screens/message_box.h"

int showPhaseCancelled(YearPhase phase) {
    const int position = plat::RandomInt(0, kStupidReasonCount - 1);
    const EventCancelMessage message = eventCancelMessage(position, phase);
    plat::PlaySound(game().sounds->noBeep);
    showMessage(message.text, 2500, {.length = message.length});
    return position;
}
