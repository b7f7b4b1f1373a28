#include "flow/colour_choice.h"

#include <string>
#include <utility>
#include <vector>

#include "model/font_size.h"
#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

namespace hl = plat::headless;

// Square k (green, brown, blue, yellow, red) is drawn at (200 + 50 k, 550).
// Its top ten rows stay clear of the hand cursor, which the pointer puts at
// y 560 or below on this screen.
std::vector<hl::Rgba> squareTop(int k) {
    std::vector<hl::Rgba> pixels;
    for (int y = 550; y < 560; ++y)
        for (int x = 200 + 50 * k; x < 228 + 50 * k; ++x) pixels.push_back(hl::Pixel(x, y));
    return pixels;
}

class ColourChoiceTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        hl::SetLimits(60000, 200);
        buildBoard({"00AAAA00BBBB", "00AAAA00BBBB", "0000CCCCCC"});
    }

    // Every flip: the prompt, the pointer and the hand flag of that frame.
    struct Seen {
        std::string prompt;
        int x, y;
        int hand;
    };
    std::vector<Seen> seen;
    std::vector<std::vector<std::vector<hl::Rgba>>> squares;  // per frame, each square's top

    void watch(const std::string& savePng = "", int saveAtFrame = 0) {
        hl::OnFlip([this, savePng, saveAtFrame](int frame) {
            std::vector<std::vector<hl::Rgba>> at;
            for (int k = 0; k < 5; ++k) at.push_back(squareTop(k));
            squares.push_back(at);
            seen.push_back({g().gameText->txt1, plat::MouseX(), plat::MouseY(), g().gameText->showMouseHand});
            if (frame == saveAtFrame) {
                EXPECT_TRUE(hl::SaveFrame(std::string(VELMARAN_BINARY_DIR) + "/" + savePng));
            }
        });
    }
};

TEST_F(ColourChoiceTest, OnePersonIsPlayerTwoAgainstTheOrangeComputer) {
    g().gameInfo->players = 1;
    g().gameInfo->compPlayers = 1;
    watch("colour_choice_one_person.png", 1);
    hl::Click(231, 560, hl::When::AtFrame(2));  // just right of green: nothing
    hl::Click(230, 580, hl::When::AtFrame(3));  // green's bottom-right corner
    pickColours();

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].prompt, "Player 2 Pick Your Colour:");
    EXPECT_EQ(seen[0].x, 210);
    EXPECT_EQ(seen[0].y, 560);
    EXPECT_EQ(seen[0].hand, 1);
    EXPECT_EQ(seen[2].hand, 0);
    EXPECT_EQ(g().gameText->txt1, "");

    EXPECT_EQ(g().gameInfo->players, 2);
    EXPECT_EQ(g().gameInfo->compPlayers, 1);
    ASSERT_EQ(g().playerList.Count(), 2);
    const auto computer = g().playerList.At(0);
    const auto human = g().playerList.At(1);
    EXPECT_EQ(computer->index, 0);
    EXPECT_EQ(computer->humanPlayer, 0);
    EXPECT_EQ(computer->colour, "orange");
    EXPECT_EQ(std::vector<int>({computer->colourRed, computer->colourGreen, computer->colourBlue}),
              std::vector<int>({255, 128, 0}));
    EXPECT_EQ(g().players[0], nullptr);

    EXPECT_EQ(human->index, 1);
    EXPECT_EQ(human->humanPlayer, 1);
    EXPECT_EQ(g().players[1], human);
    EXPECT_EQ(human->colour, "green");
    EXPECT_NE(human->colourPic, nullptr);
    EXPECT_EQ(human->sequencePic, g().gameInfo->greenPic);
    EXPECT_EQ(std::vector<int>({human->colourRed, human->colourGreen, human->colourBlue}),
              std::vector<int>({77, 184, 77}));
    EXPECT_EQ(human->currentSequence, 2);
    EXPECT_EQ(human->alive, 1);
}

TEST_F(ColourChoiceTest, FourPeopleSeeTheFreeSquaresShrink) {
    g().gameInfo->players = 4;
    watch("colour_choice_fourth_player.png", 12);
    // A click scheduled at frame n is read by the pass that draws frame n + 1.
    hl::Click(210, 560, hl::When::AtFrame(2));  // player 1: green
    // Player 2's pointer starts on brown; green's place shows no hand and a
    // press there does nothing; then red at its top-left corner.
    hl::MovePointer(210, 560, hl::When::AtFrame(5));
    hl::Click(210, 560, hl::When::AtFrame(6));
    hl::Click(400, 550, hl::When::AtFrame(7));
    hl::Click(330, 565, hl::When::AtFrame(10));  // player 3: blue
    hl::Click(265, 565, hl::When::AtFrame(13));  // player 4: brown
    pickColours();

    ASSERT_EQ(seen.size(), 14u);
    const std::vector<int> promptNumber = {1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (std::size_t i = 0; i < promptNumber.size(); ++i)
        EXPECT_EQ(seen[i].prompt, "Player " + std::to_string(promptNumber[i]) + " Pick Your Colour:")
            << "frame " << i + 1;

    // Each player's pointer starts one square further right, with the hand.
    const std::vector<std::pair<int, int>> starts = {{210, 560}, {260, 560}, {310, 560}, {360, 560}};
    const std::size_t firstFrames[] = {0, 3, 8, 11};
    for (std::size_t p = 0; p < 4; ++p) {
        EXPECT_EQ(std::make_pair(seen[firstFrames[p]].x, seen[firstFrames[p]].y), starts[p]) << "player " << p + 1;
        EXPECT_EQ(seen[firstFrames[p]].hand, 1) << "player " << p + 1;
    }
    // Green's place without its square shows no hand, and the press there
    // leaves player 2 still to choose.
    EXPECT_EQ(std::make_pair(seen[5].x, seen[5].y), std::make_pair(210, 560));
    EXPECT_EQ(seen[5].hand, 0);

    // The fourth player's frame shows brown and yellow only; the other
    // places look as they do without a square.
    const auto& first = squares[0];
    const auto& fourth = squares[11];
    for (std::size_t k : {1u, 3u}) EXPECT_TRUE(fourth[k] == first[k]) << "square " << k << " should still be there";
    for (std::size_t k : {0u, 2u, 4u}) EXPECT_FALSE(fourth[k] == first[k]) << "square " << k << " should be gone";

    ASSERT_EQ(g().playerList.Count(), 4);
    const std::vector<std::string> colours = {"green", "red", "blue", "brown"};
    for (int i = 0; i < 4; ++i) {
        const auto& p = g().players[static_cast<std::size_t>(i)];
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->index, i);
        EXPECT_EQ(p->humanPlayer, 1);
        EXPECT_EQ(p->colour, colours[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(g().gameInfo->players, 4);
    EXPECT_EQ(g().gameInfo->compPlayers, 0);
}

TEST_F(ColourChoiceTest, EveryNewGameOffersAllFiveAgain) {
    g().gameInfo->players = 2;
    hl::Click(210, 560, hl::When::AtFrame(1));
    hl::Click(260, 560, hl::When::AtFrame(2));
    pickColours();
    for (const auto& p : g().playerList.Walk()) p->destroy();

    hl::Click(260, 560, hl::When::AtFrame(3));
    hl::Click(210, 560, hl::When::AtFrame(4));
    pickColours();
    EXPECT_EQ(g().players[0]->colour, "brown");
    EXPECT_EQ(g().players[1]->colour, "green");
}

}  // namespace
