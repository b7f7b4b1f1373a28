#include "flow/map_selection_screen.h"

#include <vector>

#include "flow/map_loading.h"
#include "model/font_size.h"
#include "model/game_state.h"
#include "model/text_outline.h"
#include "platform/platform.h"
#include "screens/frame.h"
#include "screens/message_box.h"
#include "screens/yes_no_question.h"

namespace {

// The list runs down columns of seven names; a sixth column would leave the
// screen, so names after the 35th are not shown.
constexpr int kListLeft = 50;
constexpr int kColumnWidth = 150;
constexpr int kRowHeight = 40;
constexpr int kListRightLimit = 750;

// How long a notice stays before the screen goes on.
constexpr int kNoticeMs = 2000;
// The wait for a click on the list sleeps this long between looks.
constexpr int kPollMs = 10;

struct MapList {
    bool readable = false;
    std::vector<std::string> names;
};

MapList readMapList(const std::string& listPath) {
    MapList list;
    if (plat::FileType(listPath) != plat::FILETYPE_FILE) return list;
    const plat::StreamPtr stream = plat::OpenFileStream(listPath, 1, 0);
    if (!stream) return list;
    const std::string line = stream->ReadLine();
    stream->Close();
    list.readable = true;
    // Every name is followed by a comma; what follows the last comma is none.
    std::vector<std::string> pieces = plat::Split(line, ",");
    pieces.pop_back();
    list.names = std::move(pieces);
    return list;
}

void drawTitle(const plat::ImagePtr& background) {
    plat::Cls();
    plat::DrawImage(background, 0.0f, 0.0f, 0);
    setFontSize(64);
    drawTextOutline("Map Selection", 220, 20, 255, 255, 255);
    plat::DrawText("Map Selection", 220.0f, 20.0f);
    setFontSize(32);
}

// Draws the list frame (without flipping) and makes the entries anew for the
// names shown. The entries of the last drawing leave the list first, so the
// list holds only what is on the screen however often a player looks at
// maps and turns them down.
std::vector<std::shared_ptr<TMapSelect>> drawList(const plat::ImagePtr& background,
                                                  const std::vector<std::string>& names, int halfYSize) {
    GameState& g = game();
    g.mapSelectList.Clear();

    drawTitle(background);
    const int top = halfYSize - 140;
    const int bottom = halfYSize + 140;
    std::vector<std::shared_ptr<TMapSelect>> entries;
    int x = kListLeft;
    int y = top;
    for (std::size_t i = 0; i < names.size() && x < kListRightLimit; ++i) {
        const std::string& name = names[i];
        drawTextOutline(name, x, y, 255, 255, 255);
        plat::DrawText(name, static_cast<float>(x), static_cast<float>(y));

        auto entry = TMapSelect::Create();
        entry->name = name;
        entry->number = static_cast<int>(i);
        entry->x = x;
        entry->y = y;
        entries.push_back(entry);

        y += kRowHeight;
        if (y >= bottom) {
            y = top;
            x += kColumnWidth;
        }
    }
    return entries;
}

// Waits for a press on one of the entries; presses elsewhere are ignored.
std::shared_ptr<TMapSelect> waitForChoice(const std::vector<std::shared_ptr<TMapSelect>>& entries) {
    for (;;) {
        if (plat::MousePressCount(1) > 0) {
            plat::SetMouseVisible(1);
            const int px = plat::MouseX();
            const int py = plat::MouseY();
            for (const auto& entry : entries) {
                if (mapEntryBox(*entry).contains(px, py)) {
                    entry->selected = 1;
                    return entry;
                }
            }
        }
        plat::Delay(kPollMs);
    }
}

// A notice over the frame in the back buffer, left on the screen for a
// while; the box texts are emptied again afterwards.
void showRefusal(const std::string& text, const std::string& text2) {
    showNotice(text, text2);
    plat::Delay(kNoticeMs);
    clearMessageBox();
}

// Every player claims at least one territory; a person against the computer
// makes two players.
bool enoughTerritories(const TgameInfo& info) { return info.territories >= info.players + info.compPlayers; }

// The loaded map behind the question, with the message lines and nothing
// else of the game frame.
void drawPreview(int textX) { Frame{.textX = textX, .statusPanel = false}.draw(); }

}  // namespace

Box mapEntryBox(const TMapSelect& entry) { return {entry.x - 5, entry.y - 5, entry.x + 140, entry.y + 30}; }

YesNoQuestion useThisMapQuestion() {
    return {.question = "Use this map?", .length = 13, .textOffset = game().halfXSize - 230};
}

int selectMap(const std::string& listPath) {
    GameState& g = game();
    const plat::ImagePtr background = plat::LoadImage("incbin::mapSelection.jpg", -1);

    const MapList list = readMapList(listPath);
    if (!list.readable || list.names.empty()) {
        // Without a name there is nothing to click: tell the player and let
        // the new game go back to the menu.
        drawTitle(background);
        plat::SetColor(255, 255, 255);
        plat::PlaySound(g.sounds->noBeep);
        showRefusal(list.readable ? "The map list names no map" : "The map list could not be read", listPath);
        return kMapListUnusable;
    }

    const YesNoQuestion useThisMap = useThisMapQuestion();
    for (;;) {
        const auto entries = drawList(background, list.names, g.halfYSize);
        plat::Flip(-1);
        const std::shared_ptr<TMapSelect> chosen = waitForChoice(entries);

        // "Loading Map ...." is drawn in white with the 32-pixel font.
        plat::SetColor(255, 255, 255);
        setFontSize(32);
        MapLoadResult loaded = loadMap(chosen->name + ".map");
        if (loaded && !enoughTerritories(*g.gameInfo)) loaded = {false, kMapTooFewTerritories};
        if (!loaded) {
            drawList(background, list.names, g.halfYSize);
            plat::PlaySound(g.sounds->noBeep);
            showRefusal(loaded.message, chosen->name + ".map");
            continue;
        }

        if (askYesNo(useThisMap, drawPreview) == 1) {
            g.gameInfo->mapSelected = chosen->name;
            return kMapAccepted;
        }
    }
}
