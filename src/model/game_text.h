#pragma once
// The text layer of the game screens: the message lines of the bottom panel,
// the Yes/No labels, the message box texts, the panel counts and the images
// they are drawn with.

#include <memory>
#include <string>

#include "platform/platform.h"

class TGameText {
public:
    TGameText();

    int x = 0;
    int y = 500;
    std::string txt1;
    std::string txt2;
    std::string txt3;
    std::string txt4;
    std::string txt5;
    std::string txt6;
    plat::ImagePtr hud;
    plat::ImagePtr infoBox;
    std::string infoBoxTxt;
    std::string infoBoxTxt2;
    plat::ImagePtr infoScreen;
    int txtLength = 0;
    std::string txtYes;
    std::string txtNo;
    int infoBoxTxtLength = 0;
    int infoBoxTxt2Length = 0;
    int ironAmount = 0;
    plat::ImagePtr ironPic;
    plat::ImagePtr ironSmall;
    int coalAmount = 0;
    plat::ImagePtr coalPic;
    plat::ImagePtr coalSmall;
    int treeAmount = 0;
    plat::ImagePtr treePic;
    plat::ImagePtr treeSmall;
    int goldAmount = 0;
    plat::ImagePtr goldPic;
    plat::ImagePtr goldSmall;
    int horseAmount = 0;
    plat::ImagePtr horsePic;
    plat::ImagePtr horseSmall;
    plat::ImagePtr darkLine;
    plat::ImagePtr outline;
    plat::ImagePtr myCursor;
    int showMouseHand = 0;

    // Drawing; defined with the rest of the text layer's drawing code.
    int drawTxt(int a, int b);
    int drawHud();
    int drawInfoBox(int cx, int cy);
    // Removes the prompt and the Yes/No labels; the message box texts and the
    // panel counts stay.
    int clearTxt();
    int drawProduction(int a, int b);
    int drawDevelopment(int a, int b);
    int drawCursor(int px, int py);

    static std::shared_ptr<TGameText> Create() { return std::make_shared<TGameText>(); }
};
