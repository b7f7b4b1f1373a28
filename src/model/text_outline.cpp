/*
 * Draws text with a one-pixel black outline. drawTextOutline draws four black copies around the
 * point and switches to the fill colour; drawOutlinedText then draws the text itself on top in
 * that colour.
 */
#include "model/text_outline.h"

#include "platform/platform.h"

int drawTextOutline(const std::string& text, int x, int y, int r, int g, int b) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    plat::SetColor(0, 0, 0);
    plat::DrawText(text, fx - 1.0f, fy);
    plat::DrawText(text, fx + 1.0f, fy);
    plat::DrawText(text, fx, fy - 1.0f);
    plat::DrawText(text, fx, fy + 1.0f);
    plat::SetColor(r, g, b);
    return 0;
}

void drawOutlinedText(const std::string& text, int x, int y, Rgb colour) {
    drawTextOutline(text, x, y, colour.r, colour.g, colour.b);
    plat::DrawText(text, static_cast<float>(x), static_cast<float>(y));
}
