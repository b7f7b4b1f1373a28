#pragma once
// The one way a game screen asks a question with two answers: the question in
// the first message line with "Yes" and "No" labels after it, answered by a
// click on one of the two boxes around the labels.

#include <functional>
#include <string>

struct YesNoQuestion {
    std::string question;
    // Places the labels, 14 pixels per unit; as a rule the question's length.
    int length = 0;
    // The message lines' x offset passed to the frame renderer (T).
    int textOffset = 0;
    // Where the answer boxes are reckoned from (B); most questions use T.
    int boxOffset = 0;
    // Start with the pointer on No rather than on Yes.
    bool pointerOnNo = false;
    // Leave the pointer where it is instead (a question asked again).
    bool keepPointer = false;
    // Questions about a place on the map: the pointer goes back where it was
    // once answered, and a click on a box's right edge still counts.
    bool mapChoice = false;
};

// A question whose boxes are reckoned from the text offset.
YesNoQuestion yesNoQuestion(const std::string& question, int length, int textOffset, bool pointerOnNo = false,
                            bool mapChoice = false);

// Left edge of the Yes box; the No box starts 60 pixels further right.
int yesBoxLeft(const YesNoQuestion& question);

// Asks the question. drawFrame draws and flips one complete frame with the
// message lines at x offset textX (the question's text offset), for instance
// through drawScreen; it runs once per pass, before the clicks are read, so a
// screen can also blink its highlight there. Returns 1 for Yes, 0 for No;
// the question and its labels are cleared again before it returns.
int askYesNo(const YesNoQuestion& question, const std::function<void(int textX)>& drawFrame);
