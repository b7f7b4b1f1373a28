#include "screens/yes_no_question.h"

#include "model/game_state.h"
#include "screens/blink.h"
#include "screens/frame.h"
#include "screens/hand_pointer.h"
#include "model/stale_input.h"

int yesBoxLeft(const YesNoQuestion& question) {
    const int offset = question.boxOffset == kBoxesAtText ? question.textOffset : question.boxOffset;
    // With gameText x 20, offset 0 and length 10: 20 + 0 + 140 + 25 = 185, so Yes spans 185 to 237
    // and No 245 to 286.
    return game().gameText->x + offset + 14 * question.length + 25;
}

TPoint answerPoint(const YesNoQuestion& question, bool yes) {
    // 10 pixels into the Yes box, or 70 in (10 past No's left edge); 10 below the text line.
    return {yesBoxLeft(question) + (yes ? 10 : 70), game().gameText->y + 10};
}

int askYesNo(const YesNoQuestion& question, const std::function<void(int textX)>& drawFrame, TPoint* answeredAt) {
    TGameText& text = *game().gameText;
    text.txt1 = question.question;
    text.txtYes = "Yes";
    text.txtNo = "No";
    text.txtLength = question.length;

    const int p = yesBoxLeft(question);
    const int top = text.y - 5;
    const int bottom = text.y + 35;
    const int savedX = plat::MouseX();
    const int savedY = plat::MouseY();
    if (question.pointer != PointerStart::WherePlayerLeftIt) {
        const TPoint start = answerPoint(question, question.pointer == PointerStart::OnYes);
        plat::MoveMouse(start.x, start.y);
    }
    // A second click on whatever brought the question would otherwise land
    // on the answer the pointer was just moved to.
    dropStaleGameInput();

    // Clicks on a map-choice question also count on each box's right edge.
    const int yesRight = question.mapChoice ? p + 54 : p + 53;
    const int noRight = question.mapChoice ? p + 103 : p + 102;

    // Stays -1 until a click inside a box sets 1 for Yes or 0 for No; clicks elsewhere are spent
    // and ignored.
    int answer = -1;
    while (answer < 0) {
        drawFrame(question.textOffset);
        const bool pressed = plat::MousePressCount(1) > 0;
        const int mx = plat::MouseX();
        const int my = plat::MouseY();
        const bool inRows = my >= top && my <= bottom;
        if (pressed) {
            handOff();
            if (inRows && mx >= p && mx < yesRight)
                answer = 1;
            else if (inRows && mx >= p + 60 && mx < noRight)
                answer = 0;
            if (answer >= 0 && answeredAt) *answeredAt = {mx, my};
        } else {
            showHandIf(inRows && ((mx >= p && mx < p + 53) || (mx >= p + 60 && mx < p + 102)));
        }
    }

    // Only a map choice puts the pointer back where it was before it was moved.
    if (question.mapChoice) plat::MoveMouse(savedX, savedY);
    text.clearTxt();
    // Nor does a second click on the answer act on the screen after it.
    dropStaleGameInput();
    return answer;
}

int askAboutTerritory(const YesNoQuestion& question, const Frame& frame, int territoryIndex, TPoint* answeredAt) {
    Blink blink(kHumanBlinkMs);
    return askYesNo(
        question,
        [&](int textX) {
            blink.tick();
            Frame shown = frame;
            shown.textX = textX;
            shown.highlight = territoryIndex;
            shown.draw();
        },
        answeredAt);
}
