// A full game frame on a shipped map, saved as a picture and checked at key
// places: an owned tile, a city, the blinking highlight, a boat, the side
// panel's title and the turn-order column, also under each bottom panel.
#include <filesystem>
#include <functional>
#include <string>

#include "model/font_size.h"
#include "phases/conquest_phase.h"
#include "phases/development_menu.h"
#include "phases/shipment_phase.h"
#include "phases/unit_shipment.h"
#include "platform/headless.h"
#include "screens/frame_renderer.h"
#include "screens/own_panel.h"
#include "support/frame_region.h"
#include "support/game_fixture.h"
#include "support/game_scene.h"

namespace hl = plat::headless;

namespace {

constexpr int kHighlighted = 5;

class FullFrame : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        scene::build(std::string(VELMARAN_SOURCE_DIR) + "/assets/maps/Velmaran.map");
        TGameText& t = *g().gameText;
        t.txt1 = "Green: choose a Territory to attack";
        t.txt2 = "Attack";
        t.txt3 = "Forces";
        t.txt4 = "Replan";
        t.txt6 = "Cancel";
        t.infoBoxTxt = "Green attacks Blue";
        t.infoBoxTxtLength = 18;
        t.infoBoxTxt2 = "Allies are choosing";
        t.infoBoxTxt2Length = 19;
        t.showMouseHand = 1;
        hl::MovePointer(120, 545);
        plat::Poll();
        g().gameInfo->frame = 1;
    }
    void draw() {
        const Tplayer& green = *g().players[0];
        drawScreen(1, 1, 1, kHighlighted, 0, 0, green.colourRed, green.colourGreen, green.colourBlue, 1, 1, 0, 0, 0);
    }
    static std::string save(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(VELMARAN_BINARY_DIR) / "frames";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(hl::SaveFrame(path));
        return path;
    }
    // A land tile of `territory` surrounded by its own tiles, bearing no item
    // and clear of the message box; {-1, -1} when there is none.
    scene::TileRef innerTile(int territory) {
        for (int n = 0;; ++n) {
            const scene::TileRef r = scene::tileOf(territory, n);
            if (r.x < 0) return r;
            bool inner = r.x > 0 && r.y > 0 && r.x < kGridColumns - 1 && r.y < kGridRows - 1;
            for (int dy = -1; inner && dy <= 1; ++dy)
                for (int dx = -1; inner && dx <= 1; ++dx)
                    inner = g().tileGrid[r.x + dx][r.y + dy]->territoryIndex == territory;
            const Tterritory& t = *g().territories[static_cast<std::size_t>(territory)];
            const int px = r.x * 16, py = r.y * 16;
            auto on = [&](int x, int y) { return x == px && y == py; };
            if (on(t.resourceTileX, t.resourceTileY) || on(t.horseTileX, t.horseTileY) ||
                on(t.weaponTileX, t.weaponTileY) || on(t.stockPileX, t.stockPileY))
                continue;
            const bool underBox = px + 16 > 150 && px < 560 && py + 16 > 213 && py < 298;
            if (inner && !underBox) return r;
        }
    }
    static FrameRegion drawnAlone(const std::vector<plat::ImagePtr>& images, int x, int y, int frame = 0) {
        plat::Cls();
        for (const auto& image : images) plat::DrawImage(image, static_cast<float>(x), static_cast<float>(y), frame);
        return captureRegion(x, y, 16, 16);
    }
};

TEST_F(FullFrame, ConquestFrameOnTheVelmaranMap) {
    draw();
    const std::string path = save("full_frame.png");
    const FrameRegion frame = captureFrame();
    auto at = [&](int x, int y, int w, int h) {
        FrameRegion r{x, y, w, h, {}};
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column) r.pixels.push_back(frame.pixels[row * 800 + column]);
        return r;
    };

    // An owned tile in its owner's colour; territory 2 belongs to yellow.
    const scene::TileRef owned = innerTile(2);
    ASSERT_GE(owned.x, 0);
    EXPECT_TRUE(at(owned.x * 16, owned.y * 16, 16, 16) ==
                drawnAlone({plat::LoadImage("incbin::yellowLand.png")}, owned.x * 16, owned.y * 16))
        << "owned tile at " << owned.x << "," << owned.y;

    // A city over the owner's colour; territory 1 (blue) holds one.
    const scene::TileRef city = innerTile(1);
    ASSERT_GE(city.x, 0);
    EXPECT_TRUE(at(city.x * 16, city.y * 16, 16, 16) ==
                drawnAlone({plat::LoadImage("incbin::blueLand.png"), g().gameInfo->cityPic}, city.x * 16,
                           city.y * 16));

    // The highlighted territory shows blink frame 1 on its checkerboard.
    int highlighted = 0;
    for (int n = 0;; ++n) {
        const scene::TileRef r = scene::tileOf(kHighlighted, n);
        if (r.x < 0) break;
        const Ttiles& tile = *g().tileGrid[r.x][r.y];
        if (tile.index % 2 != r.y % 2 || tile.city == 1) continue;
        const FrameRegion inFrame = at(r.x * 16, r.y * 16, 16, 16);
        if (inFrame == drawnAlone({plat::LoadAnimImage("incbin::highlight.png", 16, 16, 0, 2)}, r.x * 16, r.y * 16, 1))
            ++highlighted;
    }
    EXPECT_GT(highlighted, 3);

    // The side panel's title over the HUD, in white at 18 pixels.
    plat::Cls();
    plat::DrawImage(g().gameText->hud, 0, 0, 0);
    setFontSize(18);
    plat::DrawText("Velmaran", 650, 5);
    setFontSize(32);
    EXPECT_TRUE(at(645, 0, 150, 30) == captureRegion(645, 0, 150, 30));

    // The turn order with green's frame over the first place; the message
    // lines cover the middle of the column, so only its top and bottom.
    plat::Cls();
    plat::DrawImage(g().gameText->hud, 0, 0, 0);
    for (int i = 0; i < 4; ++i) g().players[static_cast<std::size_t>(i)]->drawSequence(8, 483 + 29 * i);
    plat::DrawImage(g().gameInfo->playerHighlight, 8, 483, 0);
    EXPECT_TRUE(at(0, 481, 40, 17) == captureRegion(0, 481, 40, 17));
    EXPECT_TRUE(at(0, 540, 40, 60) == captureRegion(0, 540, 40, 60));

    // A boat changes its tile.
    for (const auto& tile : g().tileList.Walk()) {
        if (tile->boat != 1) continue;
        const int bx = tile->x, by = tile->y;
        tile->boat = 0;
        draw();
        EXPECT_FALSE(captureRegion(bx, by, 16, 16) == at(bx, by, 16, 16)) << "boat at " << bx << "," << by;
        tile->boat = 1;
        break;
    }
    std::printf("full frame saved to %s\n", path.c_str());
}

TEST_F(FullFrame, DevelopmentFrameOnTheVelmaranMap) {
    TGameText& t = *g().gameText;
    t.clearTxt();
    t.txt1 = "Development";
    t.txt2 = "Weapon";
    t.txt3 = "City";
    t.txt4 = "Boat";
    t.txt5 = "Stockpile";
    t.txt6 = "Done";
    t.ironAmount = 12;
    t.coalAmount = 3;
    t.treeAmount = 7;
    t.goldAmount = 10;
    t.infoBoxTxt.clear();
    t.infoBoxTxt2.clear();
    t.showMouseHand = 0;
    const Tplayer& blue = *g().players[1];
    drawScreen(1, 1, 0, -1, 0, 0, blue.colourRed, blue.colourGreen, blue.colourBlue, 0, 1, 1, 0, 1);
    save("full_frame_development.png");
    EXPECT_EQ(plat::FontSize(plat::GetImageFont()), 32);
    // The panel's title: blue with a black outline at 18 pixels, over the
    // tinted panel background.
    int blueish = 0;
    for (const auto& p : captureRegion(276, 485, 100, 18).pixels) blueish += p.b > 150 && p.r < 120;
    EXPECT_GT(blueish, 20);
}

TEST_F(FullFrame, BottomPanelsLeaveTheTurnOrderColumnWhole) {
    // The panels are drawn after the column, over the bottom left of the
    // HUD, so their frame has to keep clear of the shields and of the frame
    // around the player whose turn it is.
    TGameText& t = *g().gameText;
    t.clearTxt();
    t.infoBoxTxt.clear();
    t.infoBoxTxt2.clear();
    t.showMouseHand = 0;
    auto turnFrame = [](const Tplayer& player) {
        Frame frame = playerFrame(player);
        frame.flip = false;
        return frame;
    };
    struct Panel {
        const char* name;
        std::function<void(const Tplayer&)> draw;
    };
    const Panel panels[] = {
        {"development",
         [&](const Tplayer& player) {
             showStockInPanel(player);
             developmentButtons().writeLines();
             Frame frame = turnFrame(player);
             frame.bottomPanel = BottomPanel::Development;
             frame.draw();
             t.clearTxt();
         }},
        {"production",
         [&](const Tplayer& player) {
             showStockInPanel(player);
             Frame frame = turnFrame(player);
             frame.bottomPanel = BottomPanel::Production;
             frame.draw();
         }},
        {"shipment",
         [](const Tplayer& player) {
             shipmentFrame(player).draw();
             drawOwnPanel(shipmentPanel(player, kShipmentTitle, 282), turnButtons());
         }},
        {"conquest",
         [&](const Tplayer& player) {
             Frame frame = turnFrame(player);
             frame.messageLines = false;
             frame.draw();
             const Rgb colour = colourOf(player);
             drawOwnPanel({.title = kConquestTitle, .x = 282, .y = 485, .tint = colour, .colour = colour},
                          conquestButtons(1));
         }},
    };
    // The column as drawn alone over the HUD, the turn frame over `player`.
    auto placeOf = [](const Tplayer& p) { return 483 + 29 * (p.currentSequence - 1); };
    for (const Panel& panel : panels) {
        for (const auto& player : g().playerList.Walk()) {
            SCOPED_TRACE(std::string(panel.name) + ", " + player->colour + "'s turn");
            panel.draw(*player);
            save((std::string("panel_") + panel.name + "_" + player->colour + ".png").c_str());
            const FrameRegion column = captureRegion(8, 483, 28, 115);

            plat::Cls();
            plat::DrawImage(t.hud, 0, 0, 0);
            for (const auto& p : g().playerList.Walk()) p->drawSequence(8, placeOf(*p));
            plat::DrawImage(g().gameInfo->playerHighlight, 8, static_cast<float>(placeOf(*player)), 0);
            EXPECT_TRUE(column == captureRegion(8, 483, 28, 115));
        }
    }
}

}  // namespace
