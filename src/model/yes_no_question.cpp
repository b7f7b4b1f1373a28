/*
 * Asks a yes/no question in the text layer's message row and waits for a click on Yes or No.
 * yesNoQuestion fills the question record, and yesBoxLeft places the Yes box from the question's
 * width. askYesNo writes the texts into game().gameText and calls drawFrame each pass until a
 * press lands in one of the boxes. It then clears the texts and returns 1 for Yes or 0 for No.
 */
#include "model/yes_no_question.h"

#include "model/game_state.h"
#include "model/stale_input.h"

YesNoQuestion yesNoQuestion(const std::string& question, int length, int textOffset, bool pointerOnNo,
                            bool mapChoice) {
    YesNoQuestion q;
    q.question = question;
    q.length = length;
    q.textOffset = textOffset;
    // The boxes start aligned with the text; boxOffset is a separate field, so it can differ from
    // textOffset afterwards.
    q.boxOffset = textOffset;
    q.pointerOnNo = pointerOnNo;
    q.mapChoice = mapChoice;
    return q;
}

int yesBoxLeft(const YesNoQuestion& question) {
    // Example: with gameText->x 0, boxOffset 10 and length 12, the Yes box starts at 10 + 168 + 25
    // = 203.
    return game().gameText->x + question.boxOffset + 14 * question.length + 25;
}

int askYesNo(const YesNoQuestion& question, const std::function<void(int textX)>& drawFrame) {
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
    // The pointer goes 10 pixels into the chosen box, about the middle of the row.
    if (!question.keepPointer) plat::MoveMouse(question.pointerOnNo ? p + 70 : p + 10, text.y + 10);
    // A second click on whatever brought the question would otherwise land
    // on the answer the pointer was just moved to.
    dropStaleGameInput();

    // Clicks on a map-choice question also count on each box's right edge.
    const int yesRight = question.mapChoice ? p + 54 : p + 53;
    const int noRight = question.mapChoice ? p + 103 : p + 102;

    int answer = -1;
    while (answer < 0) {
        drawFrame(question.textOffset);
        // A press outside both boxes restores the pointer but sets no answer, so the loop keeps
        // going.
        const bool pressed = plat::MousePressCount(1) > 0;
        const int mx = plat::MouseX();
        const int my = plat::MouseY();
        const bool inRows = my >= top && my <= bottom;
        if (pressed) {
            plat::SetMouseVisible(1);
            text.showMouseHand = 0;
            if (inRows && mx >= p && mx < yesRight)
                answer = 1;
            else if (inRows && mx >= p + 60 && mx < noRight)
                answer = 0;
        } else {
            // While hovering over a box, the system pointer is hidden and the hand drawn by the
            // text layer shows instead.
            const bool over = inRows && ((mx >= p && mx < p + 53) || (mx >= p + 60 && mx < p + 102));
            text.showMouseHand = over ? 1 : 0;
            plat::SetMouseVisible(over ? 0 : 1);
        }
    }

    // The pointer goes back to where it was only for map-choice questions; other questions leave
    // it over the answer.
    if (question.mapChoice) plat::MoveMouse(savedX, savedY);
    text.clearTxt();
    return answer;
}
