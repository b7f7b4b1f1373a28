/*
 * Draws one side's attack banner. The colour is reset to white first so the image is drawn
 * untinted, and then drawOutlinedText writes the label at its own point.
 */
#include "phases/strength_banner.h"

#include "model/colour_images.h"
#include "model/rgb.h"
#include "model/text_outline.h"
#include "platform/platform.h"

void drawStrengthBanner(const std::string& colour, TPoint bannerAt, const std::string& label, TPoint labelAt) {
    plat::SetColor(255, 255, 255);
    plat::DrawImage(plat::LoadImage(attackImage(colour), -1), static_cast<float>(bannerAt.x),
                    static_cast<float>(bannerAt.y), 0);
    drawOutlinedText(label, labelAt.x, labelAt.y, kWhite);
}
