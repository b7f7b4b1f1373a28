/*
 * Loads the bottom panel, the message box, the resource icons and the cursor from embedded files.
 * clearTxt blanks the prompt lines and the Yes/No labels.
 */
#include "model/game_text.h"

namespace {
plat::ImagePtr load(const char* url) { return plat::LoadImage(url, -1); }
}  // namespace

TGameText::TGameText()
    : hud(load("incbin::hud.png")),
      infoBox(load("incbin::info-box.png")),
      ironPic(load("incbin::ironLarge.png")),
      ironSmall(load("incbin::iron.png")),
      coalPic(load("incbin::coalLarge.png")),
      coalSmall(load("incbin::coal.png")),
      treePic(load("incbin::treeLarge.png")),
      treeSmall(load("incbin::tree.png")),
      goldPic(load("incbin::goldLarge.png")),
      goldSmall(load("incbin::gold.png")),
      horsePic(load("incbin::horseLarge.png")),
      horseSmall(load("incbin::horse.png")),
      darkLine(load("incbin::darkLine.png")),
      outline(load("incbin::outline.png")),
      myCursor(load("incbin::cursorHand.png")) {}

int TGameText::clearTxt() {
    txt1.clear();
    txt2.clear();
    txt3.clear();
    txt4.clear();
    txt5.clear();
    txt6.clear();
    txtYes.clear();
    txtNo.clear();
    // Only the prompt's length is zeroed; infoBoxTxtLength and infoBoxTxt2Length keep their
    // values.
    txtLength = 0;
    return 0;
}
