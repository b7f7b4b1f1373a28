// Saving a game in progress and loading it back: the four files byte for
// byte, refusal of damaged saves, and saves that fail part-way.
#include "model/saved_game.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/working_dir.h"

namespace {

namespace fs = std::filesystem;

// The four save files, in the order saveGame and loadGame take them.
const char* const kFiles[] = {"gameInfo.sav", "players.sav", "territories.sav", "tiles.sav"};
// The expected files for the game that buildGameInProgress makes, under the test data folder given
// by VELMARAN_TEST_DATA.
const fs::path kGolden = VELMARAN_TEST_DATA "/saves/one_player";

// Both return 1 on success and 0 on failure, as the tests below assert.
int save() { return saveGame(kFiles[0], kFiles[1], kFiles[2], kFiles[3]); }
int load() { return loadGame(kFiles[0], kFiles[1], kFiles[2], kFiles[3]); }

// Reads in binary so the CRLF line ends compared below reach the string unchanged.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates the file and writes exactly these bytes; the temporary stream closes at the end of the
// statement.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts the no-beep sounds in the headless sound log. A refused load or a failed save plays it
// once, and a success plays it none.
int noBeeps() {
    int n = 0;
    for (const auto& e : plat::headless::SoundLog()) n += e.sound == "incbin::noBeep.wav";
    return n;
}

// A, B, C along the top; D down the left in two islands. Rows 5 and 20 are
// all water.
std::vector<std::string> board() {
    // Land counts: 5 letters in each of rows 0–4 (25), one D in each of rows 6–19 (14) and one in
    // each of rows 21–29 (9). That is the 1200 − 25 − 14 − 9 in LoadsEveryFieldBack.
    std::vector<std::string> rows(30, "D");
    for (int y = 0; y < 5; ++y) rows[y] = "AAB0CC";
    rows[5] = rows[20] = "";
    for (int y = 21; y < 30; ++y) rows[y] = "00000D";
    return rows;
}

// The colour is copied with the owner index because load refuses a territory coloured differently
// from its owner.
void own(int territory, const Tplayer& owner) {
    Tterritory& t = *game().territories[territory];
    t.playerIndex = owner.index;
    t.colour = owner.colour;
}

// Year 4, Trading, one person (red) against the computer (orange).
void buildGameInProgress() {
    GameState& g = game();
    // The board must yield four territories, A to D at indices 0 to 3, which the code below uses.
    ASSERT_EQ(buildBoard(board()), 4);
    TgameInfo& info = *g.gameInfo;
    info.turn = 4;
    info.phase = 3;
    info.mapSelected = "Shoals";
    info.players = 2;
    info.compPlayers = 1;
    info.resources = 4;
    info.resourceAbundance = 2;
    info.luck = 3;
    info.cities = 5;
    info.difficulty = 2;

    // The computer takes index 0 and the human index 1. Their turn places 2 and 1 must differ and
    // lie in 1 to the player count, or load refuses them.
    auto computer = Tplayer::Create();
    computer->compPlayer();
    computer->territories = 2;
    computer->cities = 1;
    computer->gold = 3;
    computer->iron = 2;
    computer->coal = 1;
    computer->horses = 1;
    computer->territorySequence = 2;
    auto human = Tplayer::Create();
    human->humanPlayer = 1;
    human->colour = "red";
    human->determineColours();
    human->territories = 2;
    human->boats = 1;
    human->weapons = 1;
    human->grazing = 1;
    human->trees = 12;
    human->territorySequence = 1;
    g.players[0] = computer;
    g.players[1] = human;

    // A and D go to the computer and B and C to the human, matching each player's territory count
    // of 2.
    own(0, *computer);
    own(1, *human);
    own(2, *human);
    own(3, *computer);
    // resDoubled makes A's resource picture load as the doubled iron image rather than the plain
    // one.
    Tterritory& a = *g.territories[0];
    a.iron = 1;
    a.resources = 1;
    a.resDoubled = 1;
    a.city = 1;
    a.stockPile = 1;
    a.stockPileX = 16;
    a.horse = 1;
    a.horseTileY = 16;
    Tterritory& b = *g.territories[1];
    b.iron = 1;
    b.resources = 1;
    b.resourceTileX = 32;
    b.weapon = 1;
    b.weaponTileX = 32;
    b.weaponTileY = 16;
    Tterritory& c = *g.territories[2];
    c.grazing = 1;
    c.resources = 1;
    c.resourceTileX = 64;
    c.boats = 1;
    c.stockPile = 1;
    c.stockPileX = 80;
    c.stockPileY = 32;
    Tterritory& d = *g.territories[3];
    d.gold = 1;
    d.resources = 1;
    d.resourceTileY = 96;

    // tileGrid is indexed [x][y]. The boat sits at column 6, past the six-character top rows, and
    // belongs to territory C (index 2), the human's.
    g.tileGrid[0][0]->city = 1;
    g.tileGrid[6][0]->boat = 1;
    g.tileGrid[6][0]->boatTerritoryIndex = 2;
}

// folder_ is declared before dir_ so that it exists when dir_ is built from its path.
class SavedGame : public GameFixture {
protected:
    TempFolder folder_;
    WorkingDir dir_{folder_.path()};

    void copyGolden() {
        // copy_file throws if the target exists, which is why RefusesDamagedSaves removes the
        // files first.
        for (const char* name : kFiles) fs::copy_file(kGolden / name, name);
    }
};

TEST_F(SavedGame, WritesTheFourFilesByteForByte) {
    buildGameInProgress();
    ASSERT_EQ(save(), 1);
    for (const char* name : kFiles) EXPECT_EQ(readBytes(name), readBytes(kGolden / name)) << name;
    // The count of 4 shows no temporary or other file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 4);  // no leftovers
    EXPECT_EQ(noBeeps(), 0);
}

TEST_F(SavedGame, LoadsEveryFieldBack) {
    copyGolden();
    ASSERT_EQ(load(), 1);
    GameState& g = game();
    EXPECT_EQ(g.gameInfo->turn, 4);
    EXPECT_EQ(g.gameInfo->phase, 3);
    EXPECT_EQ(g.gameInfo->mapSelected, "Shoals");
    EXPECT_EQ(g.gameInfo->territories, 4);
    ASSERT_EQ(g.playerList.Count(), 2);
    ASSERT_EQ(g.territoryList.Count(), 4);
    // 1200 tiles = 40 columns × 30 rows.
    ASSERT_EQ(g.tileList.Count(), 1200);
    EXPECT_EQ(g.players[0]->colour, "orange");
    EXPECT_EQ(g.players[0]->humanPlayer, 0);
    EXPECT_EQ(g.players[1]->trees, 12);
    EXPECT_EQ(g.territories[1]->weaponTileY, 16);
    EXPECT_EQ(g.territories[3]->resourceTileY, 96);
    EXPECT_EQ(g.tileGrid[6][0]->boatTerritoryIndex, 2);
    // Index is y × 40 + x: 29 × 40 + 39 = 1199.
    EXPECT_EQ(g.tileGrid[39][29]->index, 1199);
    // One boat-move counter for each water tile: 1200 − 25 − 14 − 9 = 1152.
    EXPECT_EQ(g.boatMovesList.Count(), 1200 - 5 * 5 - 14 - 9);

    // Everything read goes back into the field it came from: saving the
    // loaded game gives the same files again.
    TempFolder again;
    // Saving into another fresh folder makes sure the compared files are newly written, not the
    // copied ones.
    WorkingDir there{again.path()};
    ASSERT_EQ(save(), 1);
    for (const char* name : kFiles) EXPECT_EQ(readBytes(name), readBytes(kGolden / name)) << name;
}

TEST_F(SavedGame, RebuildsThePictures) {
    copyGolden();
    ASSERT_EQ(load(), 1);
    GameState& g = game();
    const TgameInfo& info = *g.gameInfo;
    // This territory's resDoubled flag selects a separate doubled image instead of info.ironPic.
    EXPECT_EQ(g.territories[0]->resourcePic, plat::LoadImage("incbin::ironDbld.png"));
    EXPECT_EQ(g.territories[1]->resourcePic, info.ironPic);
    EXPECT_EQ(g.territories[2]->resourcePic, info.grazingPic);
    EXPECT_EQ(g.territories[3]->resourcePic, info.goldPic);
    EXPECT_EQ(g.territories[0]->stockPilePic, info.stockpilePic);
    EXPECT_EQ(g.territories[0]->horsePic, info.horsePic);
    EXPECT_EQ(g.territories[1]->weaponPic, info.weaponPic);
    EXPECT_EQ(g.territories[1]->horsePic, nullptr);
    EXPECT_EQ(g.players[1]->colourPic, plat::LoadImage("incbin::redLand.png"));
    EXPECT_EQ(g.players[1]->sequencePic, plat::LoadImage("incbin::redPlayer.png"));
    // Pictures come from the owner's colour for land, and from the water image for the '0' cell at
    // column 3.
    EXPECT_EQ(g.tileGrid[0][0]->picture, plat::LoadImage("incbin::orangeLand.png"));
    EXPECT_EQ(g.tileGrid[2][0]->picture, plat::LoadImage("incbin::redLand.png"));
    EXPECT_EQ(g.tileGrid[3][0]->picture, plat::LoadImage("incbin::water.png"));
    EXPECT_EQ(g.tileGrid[0][0]->cityPic, info.cityPic);
    EXPECT_EQ(g.tileGrid[6][0]->boatPic, info.boatPic);
    EXPECT_EQ(g.tileGrid[7][0]->boatPic, nullptr);
}

TEST_F(SavedGame, RecordsTheFirstAllWaterRow) {
    copyGolden();
    // island is preset to 0 so that load has to set it itself.
    g().moves->island = 0;
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(g().moves->island, 1);
    EXPECT_EQ(g().moves->islandPos, 5);  // of rows 5 and 20, as a new game
}

// The raided flag is not in the files; a player left without a stockpile
// gets it back, so the stockpile is placed again.
TEST_F(SavedGame, PlayerWithoutStockpileIsMarkedRaided) {
    struct Case {
        int humanAlive;
        int humanStockpile;
        int expected;
    };
    // Alive with a stockpile gives 0, alive without one gives 1, and eliminated without one gives
    // 0. The computer keeps its stockpile on A throughout.
    for (const Case c : {Case{1, 1, 0}, Case{1, 0, 1}, Case{0, 0, 0}}) {
        // freshGame between save and load makes load start from an empty state rather than from
        // the objects just saved.
        freshGame();
        buildGameInProgress();
        g().players[1]->alive = c.humanAlive;
        g().territories[2]->stockPile = c.humanStockpile;
        ASSERT_EQ(save(), 1);
        freshGame();
        ASSERT_EQ(load(), 1);
        EXPECT_EQ(g().players[1]->stockPileRaided, c.expected) << c.humanAlive << c.humanStockpile;
        EXPECT_EQ(g().players[0]->stockPileRaided, 0);
    }
}

// One change to an otherwise good save, and where stderr says it is.
struct Damage {
    // The name feeds SCOPED_TRACE, apply edits the golden copy in the working folder, and where
    // must appear in stderr.
    const char* name;
    void (*apply)();
    const char* where;
};

// Lines count from 0 here, while the expected messages count them from 1. Each step moves past the
// next CRLF, and the CRLF is left out of the result.
std::string lineOf(const std::string& bytes, int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = bytes.find("\r\n", start) + 2;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// Replaces line n of a save file.
void replaceLine(const char* file, int n, const std::string& line) {
    // The old line is read only for its length, so the replacement leaves the CRLF and the
    // following lines in place.
    std::string bytes = readBytes(file);
    const std::string old = lineOf(bytes, n);
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = bytes.find("\r\n", start) + 2;
    bytes.replace(start, old.size(), line);
    writeBytes(file, bytes);
}

// Fields count from 0 here and from 1 in the messages, so index 7 is "field 8". The line is split
// on commas and rejoined without a trailing comma.
void replaceField(const char* file, int n, int field, const std::string& value) {
    auto fields = plat::Split(lineOf(readBytes(file), n), ",");
    fields.at(static_cast<std::size_t>(field)) = value;
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    replaceLine(file, n, line);
}

// Worked sizes: appending ",0" gives 26 fields where 25 are expected; 50 << 20 is 52428800 bytes
// against a limit of 1048576; 5000 newlines exceed the 1200-line ceiling.
const Damage kDamage[] = {
    {"tiles missing", [] { fs::remove("tiles.sav"); }, "tiles.sav: cannot be opened"},
    {"players is a folder", [] { fs::remove("players.sav"); fs::create_directory("players.sav"); },
     "players.sav: cannot be opened"},
    {"gameInfo empty", [] { writeBytes("gameInfo.sav", ""); }, "gameInfo.sav: the number of lines is 0, expected 1"},
    {"gameInfo short line", [] { replaceLine("gameInfo.sav", 0, "4,3,Shoals,2,1,4,4,2,3,5"); },
     "gameInfo.sav line 1: the number of fields is 10, expected 11"},
    {"gameInfo two lines", [] { writeBytes("gameInfo.sav", readBytes("gameInfo.sav") + "x\r\n"); },
     "gameInfo.sav: the number of lines is 2, expected 1"},
    {"phase 6", [] { replaceField("gameInfo.sav", 0, 1, "6"); },
     "gameInfo.sav line 1: the phase is 6, expected 1 to 5"},
    {"phase 0", [] { replaceField("gameInfo.sav", 0, 1, "0"); }, "gameInfo.sav line 1: the phase is 0"},
    {"one player", [] { replaceField("gameInfo.sav", 0, 3, "1"); }, "gameInfo.sav line 1: the number of players is 1"},
    {"players more than lines", [] { replaceField("gameInfo.sav", 0, 3, "3"); },
     "players.sav: the number of lines is 2, expected 3"},
    {"39 territories", [] { replaceField("gameInfo.sav", 0, 5, "39"); },
     "gameInfo.sav line 1: the number of territories is 39"},
    {"territories fewer than lines", [] { replaceField("gameInfo.sav", 0, 5, "3"); },
     "territories.sav: the number of lines"},
    {"player short line", [] { replaceLine("players.sav", 1, "1,1,1,red"); },
     "players.sav line 2: the number of fields is 4"},
    {"player index out of order", [] { replaceField("players.sav", 1, 0, "5"); },
     "players.sav line 2: the index is 5, expected 1"},
    {"turn-order place out of range", [] { replaceField("players.sav", 0, 7, "3"); },
     "players.sav line 1: field 8 is 3, expected 1 to 2"},
    {"territory long line", [] { replaceLine("territories.sav", 2, lineOf(readBytes("territories.sav"), 2) + ",0"); },
     "territories.sav line 3: the number of fields is 26"},
    {"territory owner out of range", [] { replaceField("territories.sav", 1, 2, "2"); },
     "territories.sav line 2: the owner is 2, expected -1 to 1"},
    {"territory index out of range", [] { replaceField("territories.sav", 3, 0, "38"); },
     "territories.sav line 4: the index is 38, expected 3"},
    {"item off the map", [] { replaceField("territories.sav", 1, 23, "640"); },
     "territories.sav line 2: the position in fields 24 and 25 is 640,"},
    {"tile line missing", [] {
         std::string bytes = readBytes("tiles.sav");
         writeBytes("tiles.sav", bytes.substr(0, bytes.size() - lineOf(bytes, 1199).size() - 2));
     },
     "tiles.sav: the number of lines is 1199, expected 1200"},
    {"tile in the wrong cell", [] { replaceField("tiles.sav", 41, 4, "2"); },
     "tiles.sav line 42: the cell is 2,1, expected 1,1"},
    {"tile row out of range", [] { replaceField("tiles.sav", 41, 5, "30"); }, "tiles.sav line 42: the cell is 1,30"},
    {"land tile of no territory", [] { replaceField("tiles.sav", 0, 6, "4"); }, "tiles.sav line 1: the territory is 4"},
    {"water tile of a territory", [] { replaceField("tiles.sav", 3, 6, "0"); },
     "tiles.sav line 4: the territory of water is 0, expected 1000"},
    {"boat of no territory", [] { replaceField("tiles.sav", 6, 8, "1000"); },
     "tiles.sav line 7: the boat's territory is 1000"},
    // What the game can never write, though each line is well formed.
    {"year 0", [] { replaceField("gameInfo.sav", 0, 0, "0"); },
     "gameInfo.sav line 1: the year is 0, expected 1 to 2147483646"},
    {"a year that cannot go up", [] { replaceField("gameInfo.sav", 0, 0, "2147483647"); },
     "gameInfo.sav line 1: the year is 2147483647"},
    {"computer players flag 2", [] { replaceField("gameInfo.sav", 0, 4, "2"); },
     "gameInfo.sav line 1: field 5 (compPlayers) is 2, expected 0 or 1"},
    {"no computer player by the count", [] { replaceField("gameInfo.sav", 0, 4, "0"); },
     "gameInfo.sav line 1: the number of computer players is 0, expected 1"},
    {"alive 2", [] { replaceField("players.sav", 1, 1, "2"); },
     "players.sav line 2: field 2 (alive) is 2, expected 0 or 1"},
    {"humanPlayer -1", [] { replaceField("players.sav", 0, 2, "-1"); },
     "players.sav line 1: field 3 (humanPlayer) is -1"},
    {"two computers by the flags", [] { replaceField("players.sav", 1, 2, "0"); },
     "gameInfo.sav line 1: the number of computer players is 1, expected 2"},
    {"no player alive", [] {
         // Both players are marked dead, so no player is alive.
         replaceField("players.sav", 0, 1, "0");
         replaceField("players.sav", 1, 1, "0");
     },
     "players.sav: no player is alive"},
    {"a player's colour unknown", [] { replaceField("players.sav", 1, 3, "purple"); },
     "players.sav line 2: the colour is \"purple\", expected one of the game's colours"},
    {"two players in one turn place", [] { replaceField("players.sav", 1, 7, "1"); },
     "players.sav line 2: the turn place 1 is another player's too"},
    {"a territory's flag 2", [] { replaceField("territories.sav", 1, 22, "2"); },
     "territories.sav line 2: field 23 (weapon) is 2, expected 0 or 1"},
    {"a territory's colour unknown", [] { replaceField("territories.sav", 0, 3, "black"); },
     "territories.sav line 1: the colour is \"black\", expected one of the game's colours"},
    {"a territory of no colour", [] { replaceField("territories.sav", 0, 3, ""); },
     "territories.sav line 1: the colour is \"\""},
    {"a territory coloured as another player", [] { replaceField("territories.sav", 1, 3, "orange"); },
     "territories.sav line 2: the colour is \"orange\", expected the owner's, \"red\""},
    {"a tile's flag 2", [] { replaceField("tiles.sav", 0, 9, "2"); },
     "tiles.sav line 1: field 10 (city) is 2, expected 0 or 1"},
    {"a tile of another territory's character", [] { replaceField("tiles.sav", 0, 1, "B"); },
     "tiles.sav line 1: the character is \"B\", expected its territory's, \"A\""},
    {"a file far larger than a save", [] { writeBytes("tiles.sav", std::string(50 << 20, '\n')); },
     "tiles.sav: the size is 52428800 bytes, expected at most 1048576"},
    {"more lines than any save file", [] { writeBytes("gameInfo.sav", std::string(5000, '\n')); },
     "gameInfo.sav: the number of lines is more than 1200, expected 1"},
};

TEST_F(SavedGame, RefusesDamagedSavesAndChangesNothing) {
    for (const Damage& damage : kDamage) {
        SCOPED_TRACE(damage.name);
        GameState& g = freshGame();
        // remove_all also clears the players.sav folder that one case makes.
        for (const char* name : kFiles) fs::remove_all(name);
        copyGolden();
        damage.apply();
        // islandPos gets a marker value that a refused load must leave as it is.
        g.moves->islandPos = 13;

        testing::internal::CaptureStderr();
        EXPECT_EQ(load(), 0);
        const std::string told = testing::internal::GetCapturedStderr();
        // rfind from position 0 checks that stderr starts with the prefix; one newline means
        // exactly one report line.
        EXPECT_EQ(told.rfind("velmaran: saved game refused: ", 0), 0u) << told;
        EXPECT_NE(told.find(damage.where), std::string::npos) << told;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_EQ(noBeeps(), 1);
        // A refused load leaves no partial state: the lists are empty, the slots and grid are
        // null, and gameInfo has fresh values.
        EXPECT_EQ(g.playerList.Count(), 0);
        EXPECT_EQ(g.territoryList.Count(), 0);
        EXPECT_EQ(g.tileList.Count(), 0);
        EXPECT_EQ(g.boatMovesList.Count(), 0);
        EXPECT_EQ(g.players[0], nullptr);
        EXPECT_EQ(g.tileGrid[0][0], nullptr);
        EXPECT_EQ(g.gameInfo->turn, 1);
        EXPECT_EQ(g.gameInfo->territories, 0);
        EXPECT_EQ(g.moves->islandPos, 13);
    }
}

TEST_F(SavedGame, NumbersAreReadLikeTheGameReadsThem) {
    copyGolden();
    // Field 12 of the first player line is its gold. An empty field reads as 0, and " 4years"
    // reads as 4.
    replaceField("gameInfo.sav", 0, 0, " 4years");  // leading blanks, trailing text
    replaceField("players.sav", 0, 12, "");         // no digits: 0
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(g().gameInfo->turn, 4);
    EXPECT_EQ(g().players[0]->gold, 0);
}

// A save that fails part-way reports the failure and leaves the last good
// save as it was.
class FailedSave : public SavedGame {
protected:
    void SetUp() override {
        SavedGame::SetUp();
        // Each test starts from a good save equal to the golden files. The turn is then changed to
        // 9 so that any save slipping through would differ.
        buildGameInProgress();
        ASSERT_EQ(save(), 1);
        g().gameInfo->turn = 9;
    }
    // Saving goes through name.tmp files, as LastFileCannotBeCreated shows, and none may remain
    // after a failure.
    void expectOldSaveKept() {
        EXPECT_EQ(noBeeps(), 1);
        for (const char* name : kFiles) EXPECT_EQ(readBytes(name), readBytes(kGolden / name)) << name;
        for (const char* name : kFiles) EXPECT_FALSE(fs::exists(std::string(name) + ".tmp")) << name;
    }
};

TEST_F(FailedSave, LastFileCannotBeCreated) {
    // A folder at tiles.sav.tmp blocks the last temporary file, after the first three have already
    // been written. It is removed before the check, which requires no .tmp.
    fs::create_directory("tiles.sav.tmp");
    EXPECT_EQ(save(), 0);
    fs::remove("tiles.sav.tmp");
    expectOldSaveKept();
}

// expectOldSaveKept would fail on the folder itself, so the two files that remain are checked
// directly.
TEST_F(FailedSave, FolderInPlaceOfAnOldFile) {
    const std::string players = readBytes("players.sav");
    fs::remove("players.sav");
    fs::create_directory("players.sav");
    EXPECT_EQ(save(), 0);
    EXPECT_EQ(noBeeps(), 1);
    EXPECT_TRUE(fs::is_directory("players.sav"));
    EXPECT_EQ(readBytes("gameInfo.sav"), readBytes(kGolden / "gameInfo.sav"));
    EXPECT_EQ(readBytes("tiles.sav"), readBytes(kGolden / "tiles.sav"));
}

TEST_F(FailedSave, FolderPathIsAFile) {
    writeBytes("blocker", "");
    // "blocker" is a plain file, so nothing can be created under it; the four files in the folder
    // must stay unchanged.
    EXPECT_EQ(saveGame(kFiles[0], kFiles[1], kFiles[2], "blocker/tiles.sav"), 0);
    expectOldSaveKept();
}

// A full disk: writes past a small file size limit fail.
TEST_F(FailedSave, DiskFull) {
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = save();
    // The limit and the handler are restored before any check so that the later file reads are not
    // limited.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result, 0);
    expectOldSaveKept();
}

}  // namespace
