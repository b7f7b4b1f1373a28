/*
 * Builds the ten phase-cancelling events from a fixed table and composes their cancel messages.
 * initStupidReasons creates each event through Create, which appends it to game().stupidReasonList
 * and sets its index to its list position. It then stores the event in stupidReasons[i] and copies
 * its text and length. eventCancelMessage reads an event by position, so initStupidReasons has to
 * run first.
 */
#include "model/stupid_reasons.h"

#include "model/game_state.h"

namespace {
struct EventText {
    const char* reason;
    // Character count of reason, copied into txtLength and added to a suffix's length when a
    // cancel message is built.
    int length;
};
// The texts are the game's own, spelling included.
const EventText kEvents[kStupidReasonCount] = {
    {"Alien Abuctions", 15},     {"Mass Hysteria", 13},
    {"Wild Accusations", 16},    {"The Credit Crunch", 17},
    {"The Global Slowdown", 19}, {"The Stock Market Crash", 22},
    {"Forest Fires", 12},        {"Growth of Bizarre Cults", 23},
    {"Religous Festivals", 18},  {"General Apathy", 14},
};
}  // namespace

std::shared_ptr<TStupidReasons> TStupidReasons::Create() {
    auto event = std::make_shared<TStupidReasons>(Token{});
    auto& list = game().stupidReasonList;
    list.AddLast(event);
    // Count() already includes the new event, so the first event created gets index 0.
    event->index = list.Count() - 1;
    return event;
}

int initStupidReasons() {
    GameState& g = game();
    for (int i = 0; i < kStupidReasonCount; ++i) {
        auto event = TStupidReasons::Create();
        g.stupidReasons[i] = event;
        event->reason = kEvents[i].reason;
        event->txtLength = kEvents[i].length;
    }
    return 0;
}

EventCancelMessage eventCancelMessage(int position, YearPhase phase) {
    struct Suffix {
        YearPhase phase;
        const char* text;
        int length;
    };
    static const Suffix kSuffixes[] = {
        {YearPhase::Production, " prevents Production!", 21},
        {YearPhase::Trading, " prevents Trading!", 18},
        {YearPhase::Shipment, " prevents Shipment!", 19},
    };
    EventCancelMessage message;
    const auto& event = game().stupidReasons.at(static_cast<std::size_t>(position));
    message.text = event->reason;
    message.length = event->txtLength;
    // Only the suffix whose phase matches is appended; for any other phase the event text stands
    // alone. Example: "Forest Fires" (12) with Trading gives "Forest Fires prevents Trading!" with
    // length 12 + 18 = 30.
    for (const Suffix& s : kSuffixes) {
        if (s.phase == phase) {
            message.text += s.text;
            message.length += s.length;
        }
    }
    return message;
}
