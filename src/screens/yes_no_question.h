#pragma once
// The one way a game screen asks a question with two answers: the question in
// the first message line with "Yes" and "No" labels after it, answered by a
// click on one of the two boxes around the labels.

#include <climits>
#include <functional>
#include <string>

#include "model/point.h"

struct Frame;

// Where the pointer stands when the question opens.
enum class PointerStart { OnYes, OnNo, WherePlayerLeftIt };

// boxOffset's default: the boxes are reckoned from the text offset.
inline constexpr int kBoxesAtText = INT_MIN;

// The question every territory chooser asks.
inline constexpr const char* kSelectThisTerritory = "Select this Territory?";

// Written with designated initialisers, in this order:
//     YesNoQuestion{.question = "Use this map?", .length = 13, .textOffset = x}
struct YesNoQuestion {
    std::string question = "";
    // Places the labels, 14 pixels per unit; as a rule the question's length.
    int length = 0;
    // The message lines' x offset passed to the frame renderer (T).
    int textOffset = 0;
    // Where the answer boxes are reckoned from (B), when not from T.
    int boxOffset = kBoxesAtText;
    PointerStart pointer = PointerStart::OnYes;
    // A question about a place on the map: the pointer goes back where it
    // was once answered, and a click on a box's right edge still counts.
    bool mapChoice = false;
};

// Left edge of the Yes box; the No box starts 60 pixels further right.
int yesBoxLeft(const YesNoQuestion& question);
// Where the pointer goes onto an answer: 10 pixels into its box.
TPoint answerPoint(const YesNoQuestion& question, bool yes);

// Asks the question. drawFrame draws and flips one complete frame with the
// message lines at x offset textX (the question's text offset); it runs once
// per pass, before the clicks are read, so a screen can also blink its
// highlight there. Returns 1 for Yes, 0 for No; the question and its labels
// are cleared again before it returns. answeredAt, when given, receives where
// the answering press was made (before a map choice puts the pointer back).
int askYesNo(const YesNoQuestion& question, const std::function<void(int textX)>& drawFrame,
             TPoint* answeredAt = nullptr);

// A map-choice question about one territory: every pass blinks the territory
// at a human player's pace and draws `frame` with it highlighted at the
// question's text offset.
int askAboutTerritory(const YesNoQuestion& question, const Frame& frame, int territoryIndex,
                      TPoint* answeredAt = nullptr);
