#pragma once
// The ten random events that can cancel the Production, Trading or Shipment
// phase.

#include <memory>
#include <string>

#include "model/game_info.h"

class TStupidReasons {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit TStupidReasons(Token) {}

    std::string reason;
    int index = 0;
    int txtLength = 0;

    static std::shared_ptr<TStupidReasons> Create();
};

constexpr int kStupidReasonCount = 10;

// Creates the ten events into stupidReasons[0..9].
int initStupidReasons();

// The message that cancels a phase: the event's text followed by the phase's
// suffix, with the length that centres it in the message box. phase is
// Production, Trading or Shipment; position is 0 to 9.
struct EventCancelMessage {
    std::string text;
    int length = 0;
};
EventCancelMessage eventCancelMessage(int position, YearPhase phase);
