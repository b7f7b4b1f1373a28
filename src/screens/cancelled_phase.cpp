#include "screens/cancelled_phase.h"

#include "model/game_state.h"
#include "screens/frame_renderer.h"

int showPhaseCancelled(int phase) {
    const int position = plat::RandomInt(0, kStupidReasonCount - 1);
    const EventCancelMessage message = eventCancelMessage(position, phase);
    plat::PlaySound(game().sounds->noBeep);
    showInfoBox(message.text, "", message.length, 0, 2500, 1, 1, 0, 255, 255, 255);
    return position;
}
