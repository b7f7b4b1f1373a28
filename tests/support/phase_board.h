#pragma once
// The phase screens' tests: a small fixture board (board_builder.h) with
// players on it, and readers of what the screens sounded.

#include <string>
#include <vector>

#include "model/colour_images.h"
#include "model/game_state.h"
#include "model/map_click.h"
#include "model/tile_pictures.h"
#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/scripted_player.h"

class PhaseBoard : public ScreenFixture {
protected:
    // People by default; computer = true makes player 0 the computer of a
    // game for one person (player 1 the person).
    void addPlayers(int count, bool computer = false) {
        static const char* kColours[] = {"green", "blue", "yellow", "red"};
        TgameInfo& info = *g().gameInfo;
        for (int i = 0; i < count; ++i) {
            auto p = Tplayer::Create();
            p->humanPlayer = 1;
            p->colour = kColours[i];
            p->determineColours();
            p->colourPic = plat::LoadImage(landImage(p->colour), -1);
            p->sequencePic = plat::LoadImage(playerImage(p->colour), -1);
            if (computer && i == 0) p->compPlayer();
            g().players[static_cast<std::size_t>(i)] = p;
        }
        info.players = count;
        info.compPlayers = computer ? 1 : 0;
        info.turn = 1;
        info.phase = 1;
    }

    Tplayer& player(int index) { return *playerByIndex(index); }
    Tterritory& territory(const std::string& id) { return *territoryByIdentifier(id); }

    // Gives the territories named by the characters of `ids` to the player,
    // in the player's colour.
    void own(const std::string& ids, int owner) {
        for (char c : ids) {
            Tterritory& t = territory(std::string(1, c));
            t.playerIndex = owner;
            t.colour = player(owner).colour;
            player(owner).territories += 1;
            colourTerritory(t.fileIdentifier, std::to_string(t.index), t.colour);
        }
    }

    static int plays(const std::string& sound) {
        int n = 0;
        for (const auto& e : plat::headless::SoundLog())
            n += e.action == plat::headless::SoundEvent::Play && e.sound == sound;
        return n;
    }
    static int noBeeps() { return plays("incbin::noBeep.wav"); }

    // The middle of the territory's first tile, where the scripted player
    // clicks.
    static TPoint on(const std::string& id) { return pointOnTerritory(territoryByIdentifier(id)->index); }
    static void clickOn(const std::string& id, int frame) {
        const TPoint p = on(id);
        plat::headless::Click(p.x, p.y, plat::headless::When::AtFrame(frame));
    }
};
