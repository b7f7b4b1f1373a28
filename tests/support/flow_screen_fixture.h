#pragma once
// The front end's and the year loop's tests: a fresh game state on the
// headless display with the display font current, a safety limit that turns
// a screen that never returns into a failure, and readers of the sound log.

#include <cstdint>
#include <string>
#include <vector>

#include "model/font_size.h"
#include "platform/headless.h"
#include "support/game_fixture.h"

namespace hl = plat::headless;

// Thrown from a flip hook to leave a screen once the test has seen enough.
struct SeenEnough {};

class FlowScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        hl::SetLimits(120000, 6000);
    }
    void TearDown() override { hl::OnFlip(nullptr); }

    static std::vector<std::int64_t> playTimes(const std::string& sound) {
        std::vector<std::int64_t> times;
        for (const auto& e : hl::SoundLog())
            if (e.sound == sound && e.action == hl::SoundEvent::Play) times.push_back(e.time);
        return times;
    }
    static int plays(const std::string& sound) { return static_cast<int>(playTimes(sound).size()); }
    // Pauses of the channel with this allocation index.
    static std::vector<std::int64_t> pauseTimes(int channel) {
        std::vector<std::int64_t> times;
        for (const auto& e : hl::SoundLog())
            if (e.channel == channel && e.action == hl::SoundEvent::Pause) times.push_back(e.time);
        return times;
    }
};
