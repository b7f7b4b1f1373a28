// The map list, the maps and readme.txt ship beside the program and are read
// as they stand, so they are checked here the way the game reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kMapDir = VELMARAN_SOURCE_DIR "/assets/maps/";
constexpr int kColumns = 40;
constexpr int kRows = 30;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Raw lines split at LF, with the CR of a CR LF ending taken off; any other
// CR or a NUL stays in the line so that the checks below can see it.
std::vector<std::string> rawLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The game's line reader: bytes up to LF, CR dropped, a NUL ends the line.
std::string gameLine(const std::string& raw) {
    std::string out;
    for (char c : raw) {
        if (c == '\0') break;
        if (c != '\r') out += c;
    }
    return out;
}

// Territories as map loading counts them: every distinct tile character other
// than "0" over the first 30 lines and 40 columns, a missing tile counting as
// the empty character.
int territoryCount(const std::vector<std::string>& lines) {
    std::set<std::string> seen;
    for (int y = 0; y < kRows; ++y) {
        const std::string line = y < static_cast<int>(lines.size()) ? gameLine(lines[y]) : "";
        for (int x = 0; x < kColumns; ++x) {
            const std::string tile = x < static_cast<int>(line.size()) ? line.substr(x, 1) : "";
            if (tile != "0") seen.insert(tile);
        }
    }
    return static_cast<int>(seen.size());
}

// The names in the first line of the list, each followed by ",".
std::vector<std::string> mapNames(const std::string& firstLine) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    for (auto comma = firstLine.find(','); comma != std::string::npos;
         comma = firstLine.find(',', start)) {
        names.push_back(firstLine.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

std::vector<std::string> shippedMapNames() {
    const auto text = readFile(kMapDir + "mapFiles.map");
    if (!text) return {};
    const auto lines = rawLines(*text);
    return lines.empty() ? std::vector<std::string>{} : mapNames(gameLine(lines[0]));
}

TEST(MapList, IsOneLineOfNamesEachEndedByAComma) {
    const auto text = readFile(kMapDir + "mapFiles.map");
    ASSERT_TRUE(text) << "mapFiles.map is missing";
    const auto lines = rawLines(*text);
    ASSERT_EQ(lines.size(), 1u) << "only the first line of the list is read";
    const std::string line = gameLine(lines[0]);
    EXPECT_EQ(line, lines[0]) << "no CR or NUL inside the line";
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), ',') << "text after the last comma is not a map";

    const auto names = mapNames(line);
    EXPECT_GE(names.size(), 6u);
    EXPECT_LE(names.size(), 35u) << "the selection screen shows 35 names at most";
    std::set<std::string> unique;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(unique.insert(name).second) << "listed twice";
        // Shown in a column 150 pixels wide, and used as a file name.
        EXPECT_GE(name.size(), 1u);
        EXPECT_LE(name.size(), 9u);
        for (char c : name)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << "character " << int(c);
    }
}

TEST(Maps, EveryListedMapIsAFullBoardOfPlayableTerritories) {
    const auto names = shippedMapNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto text = readFile(kMapDir + name + ".map");
        ASSERT_TRUE(text) << "map file missing";
        const auto lines = rawLines(*text);
        ASSERT_EQ(lines.size(), static_cast<size_t>(kRows));

        std::vector<int> perCharacter(256, 0);
        for (int y = 0; y < kRows; ++y) {
            SCOPED_TRACE("line " + std::to_string(y + 1));
            const std::string& raw = lines[y];
            ASSERT_EQ(raw.size(), static_cast<size_t>(kColumns));
            for (unsigned char c : raw) {
                // Characters a saved game or the line reader cannot carry.
                EXPECT_NE(c, ',');
                EXPECT_NE(c, '\r');
                EXPECT_NE(c, '\0');
                ++perCharacter[c];
            }
        }

        const int territories = territoryCount(lines);
        // More territories than the richest resource deal (20) hands out,
        // and no more than the game's 38.
        EXPECT_GE(territories, 21);
        EXPECT_LE(territories, 38);

        // A territory holds its resource, stockpile, weapon and horse on
        // tiles of their own, and the top-left tile may be unusable.
        for (int c = 0; c < 256; ++c) {
            if (c != '0' && perCharacter[c] > 0) {
                EXPECT_GE(perCharacter[c], 5) << "territory '" << char(c) << "' is too small";
            }
        }
    }
}

TEST(Maps, TerritoriesAreCountedLikeMapLoading) {
    // A short line leaves its missing tiles as one territory of the empty
    // character; upper and lower case are different territories.
    std::vector<std::string> lines(kRows, std::string(kColumns, '0'));
    lines[0] = "00ab" + std::string(36, '0');
    lines[1] = "0ba" + std::string(37, '0');
    lines[2] = "A" + std::string(39, '0');
    lines[3] = std::string(35, '0');
    EXPECT_EQ(territoryCount(lines), 4);
    lines.resize(29);
    EXPECT_EQ(territoryCount(lines), 4);
    EXPECT_EQ(territoryCount(std::vector<std::string>(kRows, std::string(kColumns, '0'))), 0);
}

TEST(Readme, FitsTheAboutPageInPlainAscii) {
    const auto text = readFile(VELMARAN_SOURCE_DIR "/assets/readme.txt");
    ASSERT_TRUE(text) << "readme.txt is missing";
    const auto lines = rawLines(*text);
    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        // The page is drawn without wrapping at about 7 pixels a character.
        EXPECT_LE(lines[i].size(), 60u);
        for (unsigned char c : lines[i]) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(c);
    }
}

}  // namespace
