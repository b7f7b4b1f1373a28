/*
 * Saves and loads the game in four comma-separated files. Saving builds every line in memory with
 * LineWriter, writes each file under a ".tmp" name, and renames the files over the real names only
 * after every write and every check on the old files has succeeded. Loading reads each file into
 * SaveFile records, capped in size and line count. validate then checks that every index later
 * used to reach players, territories and grid cells is in range. Only after that do the apply
 * functions rebuild the lists, grids and pictures. Refusal keeps the reason for a failed load, and
 * loadGame prints it to stderr.
 */
#include "model/saved_game.h"

#include <array>
#include <cstdio>
#include <limits>
#include <set>
#include <vector>

#include "model/colour_images.h"
#include "model/game_state.h"
#include "model/island_row.h"
#include "model/tile_pictures.h"

namespace {

using Line = std::vector<std::string>;
// These field counts must match the order of the writers below, and the apply functions read
// fields by the same positions.
constexpr int kGameInfoFields = 11;
constexpr int kPlayerFields = 20;
constexpr int kTerritoryFields = 25;
constexpr int kTileFields = 10;
// One tile line for each grid cell, written row by row.
constexpr int kTileLines = kGridColumns * kGridRows;
// No save file has more lines than tiles.sav.
constexpr std::size_t kMostLines = kTileLines;
// The largest tiles.sav the game writes is under 50 KB. A file far larger is
// no save of the game's, and is refused before it is read, or reading it
// whole could take all the memory there is.
constexpr long long kLargestFile = 1 << 20;
// The year goes up by one after each Conquest, so the last year a save may
// hold is one below the largest number.
constexpr int kLastYear = std::numeric_limits<int>::max() - 1;

// Played after every failed save and every refused load.
void noBeep() { plat::PlaySound(game().sounds->noBeep); }

// ------------------------------------------------------------------ writing

class LineWriter {
public:
    // Numbers go through plat::FromInt. Text is added without quotes, so it must hold no comma if
    // it is to read back as one field.
    LineWriter& operator<<(long long value) { return add(plat::FromInt(value)); }
    LineWriter& operator<<(const std::string& text) { return add(text); }
    // Hands over the finished line and readies the writer for the next one, so one writer serves a
    // whole file.
    std::string take() {
        std::string line = std::move(line_);
        // A moved-from string is valid but its contents are unspecified; clear makes sure the next
        // line starts empty.
        line_.clear();
        first_ = true;
        return line;
    }

private:
    LineWriter& add(const std::string& field) {
        // Commas go only between fields: the fields a, b and c become "a,b,c".
        if (!first_) line_ += ',';
        line_ += field;
        first_ = false;
        return *this;
    }
    std::string line_;
    bool first_ = true;
};

std::vector<std::string> gameInfoLines() {
    const TgameInfo& i = *game().gameInfo;
    LineWriter w;
    // Eleven fields in the order applyGameInfo reads them; the map name is field 2 and is the only
    // text field.
    w << i.turn << i.phase << i.mapSelected << i.players << i.compPlayers << i.territories << i.resources
      << i.resourceAbundance << i.luck << i.cities << i.difficulty;
    return {w.take()};
}

std::vector<std::string> playerLines() {
    std::vector<std::string> lines;
    LineWriter w;
    for (const auto& p : game().playerList.Walk()) {
        // Twenty fields in applyPlayer's order, with coal placed between territorySequence and
        // citySequence.
        w << p->index << p->alive << p->humanPlayer << p->colour << p->colourRed << p->colourGreen
          << p->colourBlue << p->currentSequence << p->territories << p->territorySequence << p->coal
          << p->citySequence << p->gold << p->grazing << p->horses << p->cities << p->boats << p->iron
          << p->trees << p->weapons;
        lines.push_back(w.take());
    }
    return lines;
}

std::vector<std::string> territoryLines() {
    std::vector<std::string> lines;
    LineWriter w;
    for (const auto& t : game().territoryList.Walk()) {
        // Twenty-five fields in applyTerritory's order; each item position is an x field followed
        // by its y field.
        w << t->index << t->fileIdentifier << t->playerIndex << t->colour << t->city << t->gold << t->grazing
          << t->horse << t->horseTileX << t->horseTileY << t->boats << t->iron << t->coal << t->resDoubled
          << t->resources << t->resourceTileX << t->resourceTileY << t->stockPile << t->stockPileX
          << t->stockPileY << t->tiles << t->trees << t->weapon << t->weaponTileX << t->weaponTileY;
        lines.push_back(w.take());
    }
    return lines;
}

// False when a cell of the grid holds no tile: such a board cannot be saved.
bool tileLines(std::vector<std::string>& lines) {
    LineWriter w;
    // Rows run in the outer loop, so line n holds column n % kGridColumns and row n /
    // kGridColumns, as validate and loadGame expect.
    for (int y = 0; y < kGridRows; ++y)
        for (int x = 0; x < kGridColumns; ++x) {
            const auto& t = game().tileGrid[x][y];
            // Stops at the first empty cell. Lines already pushed are kept, but saveGame then
            // gives up before writing any file.
            if (!t) return false;
            w << t->index << t->fileIdentifier << t->x << t->y << t->indexX << t->indexY << t->territoryIndex
              << t->boat << t->boatTerritoryIndex << t->city;
            lines.push_back(w.take());
        }
    return true;
}

std::string temporaryName(const std::string& path) { return path + ".tmp"; }

bool writeFile(const std::string& path, const std::vector<std::string>& lines) {
    // A temporary file left by an earlier failed save is replaced.
    if (plat::FileType(path) == plat::FILETYPE_FILE) plat::RemoveFile(path);
    // Fails when something is still at the path, such as a folder or another entry that is not a
    // plain file, or when the empty file cannot be created.
    if (plat::FileType(path) != plat::FILETYPE_NONE || !plat::CreateEmptyFile(path)) return false;
    auto stream = plat::OpenFileStream(path, 1, 1);
    if (!stream) return false;
    bool ok = true;
    for (const std::string& line : lines) {
        // Stops at the first line that fails, but the stream is still closed below.
        if (!stream->WriteLine(line)) {
            ok = false;
            break;
        }
    }
    // Close is always called, and a failed close fails the file even when every line was written.
    return stream->Close() && ok;
}

// ------------------------------------------------------------------ reading

int num(const Line& record, int field) { return plat::ToInt(record[static_cast<std::size_t>(field)]); }
const std::string& text(const Line& record, int field) { return record[static_cast<std::size_t>(field)]; }
// Both ends are inclusive: inRange(5, 1, 5) holds and inRange(6, 1, 5) does not.
bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// A pixel position on the map (item positions; 0, 0 when absent).
bool onMap(int x, int y) {
    // Tiles are 16 pixels square, so for a grid of C columns x may run from 0 to 16 * C - 1.
    return inRange(x, 0, kGridColumns * 16 - 1) && inRange(y, 0, kGridRows * 16 - 1);
}

std::string range(int low, int high) { return plat::FromInt(low) + " to " + plat::FromInt(high); }

// "what is got, expected want"
std::string expected(const std::string& what, const std::string& got, const std::string& want) {
    // For example, expected("the phase", "7", "1 to 5") gives "the phase is 7, expected 1 to 5".
    return what + " is " + got + ", expected " + want;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A field that holds a flag, by its place in the line and its name.
struct FlagField {
    int field;
    const char* name;
};
// Field positions count from 0 here; the messages show each one plus one.
constexpr FlagField kPlayerFlags[] = {{1, "alive"}, {2, "humanPlayer"}};
constexpr FlagField kTerritoryFlags[] = {{4, "city"},       {5, "gold"},       {6, "grazing"},    {7, "horse"},
                                         {11, "iron"},      {12, "coal"},      {13, "resDoubled"}, {14, "resources"},
                                         {17, "stockPile"}, {21, "trees"},     {22, "weapon"}};
constexpr FlagField kTileFlags[] = {{7, "boat"}, {9, "city"}};

// One file of a save: its name and its records, and whether it had more
// lines than any save file has (the reading stops there).
struct SaveFile {
    std::string path;
    std::vector<Line> records;
    // Set when reading reached kMostLines with more of the file still left; shaped then refuses
    // the file.
    bool moreLines = false;
};

struct SaveContents {
    // Filled in the order gameInfo, players, territories, tiles, which is also the order in which
    // they are validated.
    SaveFile info, players, territories, tiles;
};

// What was wrong with a refused save, told on stderr so that a player or a
// maintainer can tell why the game would not load.
class Refusal {
public:
    // Always false, for `return refuse(...)`. Line from 1; 0 for the file as a
    // whole.
    bool refuse(const SaveFile& file, int line, const std::string& what) {
        text_ = file.path + (line > 0 ? " line " + plat::FromInt(line) : std::string()) + ": " + what;
        return false;
    }
    // Only the last refusal is held; every check returns at its first refusal, so that is the one
    // printed.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Each listed field must be exactly 0 or 1. The first other value is reported with its field and
// line counted from 1.
template <std::size_t N>
bool flagsHold(const SaveFile& file, std::size_t line, const FlagField (&flags)[N], Refusal& why) {
    // line counts from 0. Callers have already passed the file through shaped, so every flag field
    // exists in the record.
    const Line& record = file.records[line];
    for (const FlagField& flag : flags) {
        const int value = num(record, flag.field);
        if (value != 0 && value != 1)
            return why.refuse(file, static_cast<int>(line) + 1,
                              expected("field " + plat::FromInt(flag.field + 1) + " (" + flag.name + ")",
                                       text(record, flag.field), "0 or 1"));
    }
    return true;
}

// Fills file with comma-split records, at most kMostLines of them. The size is checked before
// anything is read.
bool readFile(const std::string& path, SaveFile& file, Refusal& why) {
    file.path = path;
    if (plat::FileType(path) != plat::FILETYPE_FILE) return why.refuse(file, 0, "cannot be opened");
    const long long size = plat::FileSize(path);
    if (size > kLargestFile)
        return why.refuse(file, 0,
                          expected("the size", plat::FromInt(size) + " bytes", "at most " + plat::FromInt(kLargestFile)));
    auto stream = plat::OpenFileStream(path, 1, 0);
    if (!stream) return why.refuse(file, 0, "cannot be opened");
    file.records.clear();
    while (!stream->Eof()) {
        // Checked before each read, so a file of exactly kMostLines lines is read whole, and
        // moreLines is set only if the stream still has input after that.
        if (file.records.size() == kMostLines) {
            file.moreLines = true;
            break;
        }
        file.records.push_back(plat::Split(stream->ReadLine(), ","));
    }
    // The result of Close is ignored because the records are already in memory.
    stream->Close();
    return true;
}

// Requires an exact line count and an exact field count on every line, so later code can index
// records and fields without further bounds checks.
bool shaped(const SaveFile& file, int lines, int fields, Refusal& why) {
    const auto count = [](std::size_t n) { return plat::FromInt(static_cast<long long>(n)); };
    // An over-long file is reported before the count check, because its count was cut off at
    // kMostLines.
    if (file.moreLines)
        return why.refuse(file, 0, expected("the number of lines", "more than " + count(kMostLines), plat::FromInt(lines)));
    if (static_cast<int>(file.records.size()) != lines)
        return why.refuse(file, 0, expected("the number of lines", count(file.records.size()), plat::FromInt(lines)));
    for (std::size_t n = 0; n < file.records.size(); ++n)
        if (static_cast<int>(file.records[n].size()) != fields)
            return why.refuse(file, static_cast<int>(n) + 1,
                              expected("the number of fields", count(file.records[n].size()), plat::FromInt(fields)));
    return true;
}

// Everything the game relies on when it walks the loaded lists and grids:
// counts, field counts, indexes, owners and tile coordinates.
bool validate(const SaveContents& s, Refusal& why) {
    using plat::FromInt;
    // The info line is shaped first because its player and territory counts decide how many lines
    // the next two files must have.
    if (!shaped(s.info, 1, kGameInfoFields, why)) return false;
    const Line& info = s.info.records[0];
    const int players = num(info, 3);
    const int territories = num(info, 5);
    // The year must run from 1 to kLastYear, so the year added after a Conquest cannot overflow.
    if (!inRange(num(info, 0), 1, kLastYear))
        return why.refuse(s.info, 1, expected("the year", text(info, 0), range(1, kLastYear)));
    if (!inRange(num(info, 1), 1, 5)) return why.refuse(s.info, 1, expected("the phase", text(info, 1), range(1, 5)));
    if (!inRange(players, 2, kMaxPlayers))
        return why.refuse(s.info, 1, expected("the number of players", text(info, 3), range(2, kMaxPlayers)));
    if (!inRange(territories, 1, kMaxTerritories))
        return why.refuse(s.info, 1, expected("the number of territories", text(info, 5), range(1, kMaxTerritories)));
    // Field 4 must be 0 or 1. Further down it must also equal the number of players with
    // humanPlayer 0, so a save holds at most one computer player.
    if (!flagsHold(s.info, 0, {FlagField{4, "compPlayers"}}, why)) return false;

    if (!shaped(s.players, players, kPlayerFields, why)) return false;
    // Turn places must all differ; territory and city places only have to be in range.
    std::set<int> turnPlaces;
    int alive = 0;
    int computers = 0;
    for (int i = 0; i < players; ++i) {
        const Line& p = s.players.records[static_cast<std::size_t>(i)];
        // Player lines must come in index order 0, 1, 2 and so on, which lets a territory's owner
        // pick its player record straight by position.
        if (num(p, 0) != i) return why.refuse(s.players, i + 1, expected("the index", text(p, 0), FromInt(i)));
        // Turn-order, territory and city ranking places.
        for (int field : {7, 9, 11})
            if (!inRange(num(p, field), 1, players))
                return why.refuse(s.players, i + 1,
                                  expected("field " + FromInt(field + 1), text(p, field), range(1, players)));
        if (!flagsHold(s.players, static_cast<std::size_t>(i), kPlayerFlags, why)) return false;
        if (!isPlayerColour(text(p, 3)))
            return why.refuse(s.players, i + 1, expected("the colour", quoted(text(p, 3)), "one of the game's colours"));
        // insert's second member is false when the place is already in the set, for example when
        // two players both hold turn place 2.
        if (!turnPlaces.insert(num(p, 7)).second)
            return why.refuse(s.players, i + 1, "the turn place " + text(p, 7) + " is another player's too");
        // alive and humanPlayer were checked to be 0 or 1 above, so these sums count living
        // players and computer players.
        alive += num(p, 1);
        computers += 1 - num(p, 2);
    }
    // A save in which every player is out is refused.
    if (alive == 0) return why.refuse(s.players, 0, "no player is alive");
    if (computers != num(info, 4))
        return why.refuse(s.info, 1,
                          expected("the number of computer players", text(info, 4), FromInt(computers) + " as the players are"));

    if (!shaped(s.territories, territories, kTerritoryFields, why)) return false;
    for (int i = 0; i < territories; ++i) {
        const Line& t = s.territories.records[static_cast<std::size_t>(i)];
        if (num(t, 0) != i)
            return why.refuse(s.territories, i + 1, expected("the index", text(t, 0), FromInt(i)));
        // -1 means unowned. Any other owner must be the index of a player line checked above.
        if (!inRange(num(t, 2), -1, players - 1))
            return why.refuse(s.territories, i + 1, expected("the owner", text(t, 2), range(-1, players - 1)));
        if (!flagsHold(s.territories, static_cast<std::size_t>(i), kTerritoryFlags, why)) return false;
        // Every territory is owned once claimed, and wears its owner's colour.
        if (!isPlayerColour(text(t, 3)))
            return why.refuse(s.territories, i + 1,
                              expected("the colour", quoted(text(t, 3)), "one of the game's colours"));
        const int owner = num(t, 2);
        // owner has passed the range check above, so when it is not negative it picks an existing
        // player record.
        const std::string ownerColour = owner < 0 ? "" : text(s.players.records[static_cast<std::size_t>(owner)], 3);
        if (text(t, 3) != ownerColour)
            return why.refuse(s.territories, i + 1,
                              expected("the colour", quoted(text(t, 3)), "the owner's, " + quoted(ownerColour)));
        // Horse, resource, stockpile and weapon positions.
        for (int field : {8, 15, 18, 23}) {
            // Each position is an x field followed by its y field. An absent item is saved as 0,0,
            // which passes as a pixel of the map.
            if (onMap(num(t, field), num(t, field + 1))) continue;
            const std::string fields = "the position in fields " + FromInt(field + 1) + " and " + FromInt(field + 2);
            return why.refuse(s.territories, i + 1,
                              expected(fields, text(t, field) + "," + text(t, field + 1), "a pixel of the map"));
        }
    }

    // The tile file must hold exactly one line for each cell of the grid.
    if (!shaped(s.tiles, kTileLines, kTileFields, why)) return false;
    for (int n = 0; n < kTileLines; ++n) {
        const Line& t = s.tiles.records[static_cast<std::size_t>(n)];
        const int column = n % kGridColumns;
        const int row = n / kGridColumns;
        // Line n must name column n % kGridColumns and row n / kGridColumns, the order tileLines
        // writes and applyTile fills.
        if (num(t, 4) != column || num(t, 5) != row)
            return why.refuse(s.tiles, n + 1,
                              expected("the cell", text(t, 4) + "," + text(t, 5),
                                       FromInt(column) + "," + FromInt(row)));
        if (!onMap(num(t, 2), num(t, 3)))
            return why.refuse(s.tiles, n + 1,
                              expected("the position", text(t, 2) + "," + text(t, 3), "a pixel of the map"));
        // A water tile must carry kWaterTerritoryIndex. A land tile must point at a territory
        // line, which the character check below then reads.
        const bool water = text(t, 1) == kWaterCharacter;
        const int owner = num(t, 6);
        if (water ? owner != kWaterTerritoryIndex : !inRange(owner, 0, territories - 1))
            return why.refuse(s.tiles, n + 1,
                              expected(water ? "the territory of water" : "the territory", text(t, 6),
                                       water ? FromInt(kWaterTerritoryIndex) : range(0, territories - 1)));
        // -1 is allowed here, alongside any territory index.
        if (!inRange(num(t, 8), -1, territories - 1))
            return why.refuse(s.tiles, n + 1, expected("the boat's territory", text(t, 8), range(-1, territories - 1)));
        if (!flagsHold(s.tiles, static_cast<std::size_t>(n), kTileFlags, why)) return false;
        if (!water) {
            // owner is a checked territory index here, and a land tile's character must equal
            // field 1 of that territory's line.
            const std::string& own = text(s.territories.records[static_cast<std::size_t>(owner)], 1);
            if (text(t, 1) != own)
                return why.refuse(s.tiles, n + 1, expected("the character", quoted(text(t, 1)), "its territory's, " + quoted(own)));
        }
    }
    return true;
}

// Used for pictures that gameInfo holds no shared copy of; each call loads the picture afresh.
plat::ImagePtr image(const std::string& name) { return plat::LoadImage(plat::kEmbeddedPrefix + name, -1); }

// Field positions mirror gameInfoLines.
void applyGameInfo(const Line& f) {
    TgameInfo& i = *game().gameInfo;
    i.turn = num(f, 0);
    i.phase = num(f, 1);
    i.mapSelected = text(f, 2);
    i.players = num(f, 3);
    i.compPlayers = num(f, 4);
    i.territories = num(f, 5);
    i.resources = num(f, 6);
    i.resourceAbundance = num(f, 7);
    i.luck = num(f, 8);
    i.cities = num(f, 9);
    i.difficulty = num(f, 10);
}

void applyPlayer(int slot, const Line& f) {
    // Create appends the player to playerList and fills index and the sequence places from the
    // list's count; the saved values then overwrite them.
    auto p = Tplayer::Create();
    game().players[static_cast<std::size_t>(slot)] = p;
    p->index = num(f, 0);
    p->alive = num(f, 1);
    p->humanPlayer = num(f, 2);
    p->colour = text(f, 3);
    p->colourRed = num(f, 4);
    p->colourGreen = num(f, 5);
    p->colourBlue = num(f, 6);
    p->currentSequence = num(f, 7);
    p->territories = num(f, 8);
    p->territorySequence = num(f, 9);
    p->coal = num(f, 10);
    p->citySequence = num(f, 11);
    p->gold = num(f, 12);
    p->grazing = num(f, 13);
    p->horses = num(f, 14);
    p->cities = num(f, 15);
    p->boats = num(f, 16);
    p->iron = num(f, 17);
    p->trees = num(f, 18);
    p->weapons = num(f, 19);
    // The pictures are loaded only after colour has been set from the file.
    p->colourPic = plat::LoadImage(landImage(p->colour), -1);
    p->sequencePic = plat::LoadImage(playerImage(p->colour), -1);
}

void applyTerritory(int slot, const Line& f) {
    const TgameInfo& info = *game().gameInfo;
    // Slot i takes the territory built from line i, whose index validate required to equal i.
    auto t = Tterritory::Create();
    game().territories[static_cast<std::size_t>(slot)] = t;
    t->index = num(f, 0);
    t->fileIdentifier = text(f, 1);
    t->playerIndex = num(f, 2);
    t->colour = text(f, 3);
    t->city = num(f, 4);
    t->gold = num(f, 5);
    t->grazing = num(f, 6);
    t->horse = num(f, 7);
    t->horseTileX = num(f, 8);
    t->horseTileY = num(f, 9);
    t->boats = num(f, 10);
    t->iron = num(f, 11);
    t->coal = num(f, 12);
    t->resDoubled = num(f, 13);
    t->resources = num(f, 14);
    t->resourceTileX = num(f, 15);
    t->resourceTileY = num(f, 16);
    t->stockPile = num(f, 17);
    t->stockPileX = num(f, 18);
    t->stockPileY = num(f, 19);
    t->tiles = num(f, 20);
    t->trees = num(f, 21);
    t->weapon = num(f, 22);
    t->weaponTileX = num(f, 23);
    t->weaponTileY = num(f, 24);

    // Item pictures are shared from gameInfo only when their flag is exactly 1.
    if (t->stockPile == 1) t->stockPilePic = info.stockpilePic;
    if (t->horse == 1) t->horsePic = info.horsePic;
    if (t->weapon == 1) t->weaponPic = info.weaponPic;
    if (t->resources == 1) {
        // A doubled resource gets its own picture loaded for this territory, while a plain one
        // shares gameInfo's. The first set flag among coal, iron, gold and trees wins, and with
        // none of them set grazing is used.
        const bool doubled = t->resDoubled != 0;
        if (t->coal == 1)
            t->resourcePic = doubled ? image("coalDbld.png") : info.coalPic;
        else if (t->iron == 1)
            t->resourcePic = doubled ? image("ironDbld.png") : info.ironPic;
        else if (t->gold == 1)
            t->resourcePic = doubled ? image("goldDbld.png") : info.goldPic;
        else if (t->trees == 1)
            t->resourcePic = doubled ? image("treeDbld.png") : info.treesPic;
        else
            t->resourcePic = doubled ? image("grazing.png") : info.grazingPic;
    }
}

void applyTile(int x, int y, const Line& f) {
    GameState& g = game();
    auto t = Ttiles::Create();
    // The grid is indexed [x][y], column first.
    g.tileGrid[x][y] = t;
    t->index = num(f, 0);
    t->fileIdentifier = text(f, 1);
    // Water cells get the water picture and a fresh boat-move cell. The boat-move cells of land
    // cells are not touched here.
    if (t->fileIdentifier == kWaterCharacter) {
        t->picture = image("water.png");
        g.boatMoveGrid[x][y] = TBoatMoves::Create();
    } else {
        colourTile(t->fileIdentifier, x, y);
    }
    t->x = num(f, 2);
    t->y = num(f, 3);
    t->indexX = num(f, 4);
    t->indexY = num(f, 5);
    t->territoryIndex = num(f, 6);
    t->boat = num(f, 7);
    // The boat picture is shared from gameInfo only when the flag is exactly 1.
    if (t->boat == 1) t->boatPic = g.gameInfo->boatPic;
    t->boatTerritoryIndex = num(f, 8);
    t->city = num(f, 9);
    // The same rule applies to the city picture.
    if (t->city == 1) t->cityPic = g.gameInfo->cityPic;
}

// The raided flag is not saved. A player who holds no stockpile has lost it,
// and must place it again at the next Development turn.
void markRaidedStockpiles() {
    GameState& g = game();
    for (const auto& player : g.playerList.Walk()) {
        // Dead players are skipped, so only a living player is marked.
        if (player->alive != 1) continue;
        bool holdsStockpile = false;
        for (const auto& territory : g.territoryList.Walk())
            if (territory->playerIndex == player->index && territory->stockPile == 1) holdsStockpile = true;
        if (!holdsStockpile) player->stockPileRaided = 1;
    }
}

}  // namespace

// Every line is built in memory first, so a board with an empty cell fails before any file is
// touched.
int saveGame(const std::string& gameInfoPath, const std::string& playersPath,
             const std::string& territoriesPath, const std::string& tilesPath) {
    std::array<std::pair<std::string, std::vector<std::string>>, 4> files{{
        {gameInfoPath, gameInfoLines()},
        {playersPath, playerLines()},
        {territoriesPath, territoryLines()},
        {tilesPath, {}},
    }};
    // tileLines fills the fourth file's lines in place and returns false on an empty cell.
    bool ok = tileLines(files[3].second);

    int written = 0;
    // written counts every file attempted, including one that failed. If the second write fails,
    // written is 2 and both of the first two temporaries are cleaned up below.
    for (; ok && written < 4; ++written) ok = writeFile(temporaryName(files[written].first), files[written].second);
    // Nothing is replaced unless every old file can be.
    for (const auto& file : files) {
        // A missing file is accepted. Anything else at a real name that is not a plain file
        // refuses the save.
        const int type = plat::FileType(file.first);
        ok = ok && (type == plat::FILETYPE_NONE || type == plat::FILETYPE_FILE);
    }
    if (ok) {
        // Renames in the order gameInfo, players, territories, tiles, and stops at the first
        // rename that fails.
        for (const auto& file : files) ok = ok && plat::RenameFile(temporaryName(file.first), file.first);
    }
    if (!ok) {
        // Removes only the temporaries that still exist as files; a temporary that was renamed is
        // already gone.
        for (int i = 0; i < written; ++i) {
            const std::string temp = temporaryName(files[static_cast<std::size_t>(i)].first);
            if (plat::FileType(temp) == plat::FILETYPE_FILE) plat::RemoveFile(temp);
        }
        noBeep();
        return 0;
    }
    return 1;
}

int loadGame(const std::string& gameInfoPath, const std::string& playersPath,
             const std::string& territoriesPath, const std::string& tilesPath) {
    SaveContents save;
    Refusal why;
    // Short-circuits, so the first file that cannot be read, or the first failed check, gives the
    // reason printed.
    if (!readFile(gameInfoPath, save.info, why) || !readFile(playersPath, save.players, why) ||
        !readFile(territoriesPath, save.territories, why) || !readFile(tilesPath, save.tiles, why) ||
        !validate(save, why)) {
        std::fprintf(stderr, "velmaran: saved game refused: %s\n", why.text().c_str());
        noBeep();
        return 0;
    }

    // Records are applied in file order: game info, then players, then territories, then tiles,
    // each line into the slot of its position.
    applyGameInfo(save.info.records[0]);
    for (std::size_t i = 0; i < save.players.records.size(); ++i)
        applyPlayer(static_cast<int>(i), save.players.records[i]);
    for (std::size_t i = 0; i < save.territories.records.size(); ++i)
        applyTerritory(static_cast<int>(i), save.territories.records[i]);
    for (int n = 0; n < kTileLines; ++n)
        applyTile(n % kGridColumns, n / kGridColumns, save.tiles.records[static_cast<std::size_t>(n)]);
    // The boat walk steers by the first all-water row, as in a new game.
    findIslandRow();
    // Runs after the territories are in place, because it looks for each living player's stockpile
    // among them.
    markRaidedStockpiles();
    return 1;
}
