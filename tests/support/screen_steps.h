#pragma once
// A screen test's clicks, each made once its screen shows, so the test need
// not count frames: every step waits for a flipped frame on which its test
// holds and no earlier input is still to be read, acts once, and hands over
// to the next step.
//
//     ScreenSteps steps;
//     steps.on(prompt(kMoveYourHorseTo), clickOn("B"))
//          .on(text("Stop Here"), clickIn(stopScreenButtons()[kStopHere].box));
//     steps.install();
//     EXPECT_EQ(1, selectHorse(0, kShipmentTarget));
//     EXPECT_TRUE(steps.done());

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/point.h"
#include "platform/headless.h"
#include "screens/buttons.h"

// Whether the frame last flipped drew the button's label where the screen's
// own panel puts it (the status panel's key shows some of the same words).
inline bool labelShown(const Button& button) {
    for (const auto& t : plat::headless::DrawnTexts())
        if (t.text == button.label && t.x == button.x && t.y == button.y) return true;
    return false;
}

class ScreenSteps {
public:
    using Showing = std::function<bool()>;
    using Act = std::function<void()>;

    ScreenSteps& on(Showing showing, Act act) {
        steps_.push_back({std::move(showing), std::move(act)});
        return *this;
    }
    // Installs the flip hook, and records the texts frames draw so that the
    // screens with their own panels can be told apart.
    void install() {
        plat::headless::RecordTexts(true);
        plat::headless::OnFlip([this](int) {
            if (next_ >= steps_.size() || plat::headless::PendingInput() > 0) return;
            if (!steps_[next_].showing()) return;
            steps_[next_++].act();
        });
    }
    bool done() const { return next_ == steps_.size(); }
    std::size_t taken() const { return next_; }

    // Tests for the usual screens: a prompt or question in the first message
    // line, a text the frame drew itself, a message in the box.
    static Showing prompt(std::string line) {
        return [line] { return game().gameText->txt1 == line; };
    }
    static Showing text(std::string drawn) {
        return [drawn] { return plat::headless::FrameShowsText(drawn); };
    }
    static Showing message(std::string box) {
        return [box] { return game().gameText->infoBoxTxt == box; };
    }
    // Any frame at all.
    static Showing next() {
        return [] { return true; };
    }

    static Act clickAt(int x, int y) {
        return [x, y] { plat::headless::Click(x, y); };
    }
    static Act clickAt(TPoint p) { return clickAt(p.x, p.y); }
    static Act clickIn(const Box& box) { return clickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2); }
    static Act nothing() {
        return [] {};
    }

private:
    struct Step {
        Showing showing;
        Act act;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};
