// Drawing of the text layer: the message lines and Yes/No labels, the message
// box, the Production and Development panels and the hand pointer.
#include <string>

#include "model/game_text.h"
#include "platform/platform.h"

namespace {
// Empty strings are skipped, so unused text slots cost no draw call.
void text(const std::string& s, int x, int y) {
    if (!s.empty()) plat::DrawText(s, static_cast<float>(x), static_cast<float>(y));
}
void image(const plat::ImagePtr& picture, int x, int y) {
    plat::DrawImage(picture, static_cast<float>(x), static_cast<float>(y), 0);
}
// Two-digit counts start further left so the digits end near the icon.
void count(int value, int wideX, int narrowX, int y) {
    // Example: a count of 7 is drawn at narrowX, and a count of 12 at wideX.
    text(plat::FromInt(value), value >= 10 ? wideX : narrowX, y);
}
}  // namespace

// a and b shift every text by the same amount. txt1 sits on the base row and txt2 to txt5 sit 40
// pixels lower. Yes and No follow the question at 14 pixels per character of txtLength: with
// txtLength 10, Yes lands at x+170+a and No at x+230+a.
int TGameText::drawTxt(int a, int b) {
    text(txt1, x + 10 + a, y + b);
    text(txt2, x + 100 + a, y + 40 + b);
    text(txt3, x + 220 + a, y + 40 + b);
    text(txt4, x + 300 + a, y + 40 + b);
    text(txt5, x + 400 + a, y + 40 + b);
    text(txt6, x + 330 + a, y + 55 + b);
    text(txtYes, x + 30 + 14 * txtLength + a, y + b);
    text(txtNo, x + 90 + 14 * txtLength + a, y + b);
    return 0;
}

int TGameText::drawHud() {
    image(hud, x, y);
    return 0;
}

int TGameText::drawInfoBox(int cx, int cy) {
    image(infoBox, cx - 200, cy - 37);
    // The text is centred on cx at 3.5 pixels per character: an infoBoxTxtLength of 20 puts it at
    // cx-70.
    const float tx = static_cast<float>(cx) - 3.5f * static_cast<float>(infoBoxTxtLength);
    const float fy = static_cast<float>(cy);
    // Four black copies one pixel left, right, below and above form an outline, and the white copy
    // drawn over them gives the fill.
    plat::SetColor(0, 0, 0);
    if (!infoBoxTxt.empty()) {
        plat::DrawText(infoBoxTxt, tx - 1.0f, fy - 12.0f);
        plat::DrawText(infoBoxTxt, tx + 1.0f, fy - 12.0f);
        plat::DrawText(infoBoxTxt, tx, fy - 11.0f);
        plat::DrawText(infoBoxTxt, tx, fy - 13.0f);
    }
    plat::SetColor(255, 255, 255);
    if (!infoBoxTxt.empty()) plat::DrawText(infoBoxTxt, tx, fy - 12.0f);
    // The second line has no outline. It is centred by its own length and sits 19 pixels below the
    // first line.
    if (!infoBoxTxt2.empty())
        plat::DrawText(infoBoxTxt2, static_cast<float>(cx) - 3.5f * static_cast<float>(infoBoxTxt2Length), fy + 7.0f);
    return 0;
}

int TGameText::drawProduction(int a, int b) {
    // The panel outline is drawn at a fixed position. a and b move only the counts, not the icons.
    image(outline, 0, 480);
    count(ironAmount, x + 75 + a, x + 85 + a, y + 20 + b);
    image(ironPic, x + 105, y + 20);
    count(coalAmount, x + 175 + a, x + 185 + a, y + 20 + b);
    image(coalPic, x + 205, y + 20);
    count(treeAmount, x + 270 + a, x + 285 + a, y + 20 + b);
    image(treePic, x + 305, y + 20);
    count(goldAmount, x + 370 + a, x + 385 + a, y + 20 + b);
    image(goldPic, x + 405, y + 20);
    count(horseAmount, x + 468 + a, x + 483 + a, y + 20 + b);
    image(horsePic, x + 505, y + 20);
    return 0;
}

int TGameText::drawDevelopment(int a, int b) {
    image(outline, 0, 480);
    // The Development panel uses the small icons and puts its counts 10 pixels lower than x and y,
    // with narrower wide and narrow offsets than Production.
    count(ironAmount, x + 253 + a, x + 258 + a, y + 10 + b);
    image(ironSmall, x + 269, y + 14);
    count(coalAmount, x + 288 + a, x + 293 + a, y + 10 + b);
    image(coalSmall, x + 303, y + 13);
    count(treeAmount, x + 323 + a, x + 328 + a, y + 10 + b);
    image(treeSmall, x + 339, y + 15);
    count(goldAmount, x + 358 + a, x + 363 + a, y + 10 + b);
    image(goldSmall, x + 374, y + 15);
    return 0;
}

int TGameText::drawCursor(int px, int py) {
    image(myCursor, px, py);
    return 0;
}
