/*
 * Builds click boxes from the bottom panel's origin, puts message-line labels into gameText's
 * lines and draws the remaining labels itself. Hit tests scan the table in order.
 */
#include "screens/buttons.h"

#include "model/game_state.h"
#include "model/text_outline.h"

Box panelBox(int left, int top, int right, int bottom) {
    const TGameText& text = *game().gameText;
    return {text.x + left, text.y + top, text.x + right, text.y + bottom};
}

namespace {
// Line::None gives nullptr, which writeLines skips.
std::string* lineOf(TGameText& text, Line line) {
    switch (line) {
        case Line::Txt1: return &text.txt1;
        case Line::Txt2: return &text.txt2;
        case Line::Txt3: return &text.txt3;
        case Line::Txt4: return &text.txt4;
        case Line::Txt5: return &text.txt5;
        case Line::Txt6: return &text.txt6;
        case Line::None: break;
    }
    return nullptr;
}
}  // namespace

// Every message-line button is written, active or not, so a deactivated button blanks its line
// instead of leaving its old label.
void Buttons::writeLines() const {
    TGameText& text = *game().gameText;
    for (const Button& button : buttons_)
        if (std::string* line = lineOf(text, button.line)) *line = button.active ? button.label : "";
}

void Buttons::drawLabels(Rgb colour) const {
    for (const Button& button : buttons_)
        if (button.active && button.line == Line::None)
            drawOutlinedText(button.label, button.x, button.y, button.colour.value_or(colour));
}

// Where boxes overlap, the earlier button in the table wins.
int Buttons::at(int x, int y) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].active && buttons_[i].box.contains(x, y)) return static_cast<int>(i);
    return kNoButton;
}
