/*
 * Tests the platform file layer: reading lines from a disk fixture, writing CRLF-ended lines to a
 * temporary file, telling apart nothing, file and folder along with their sizes, and the read-only
 * registry of embedded data opened through the "incbin::" prefix. The helpers build fixture and
 * temporary paths and read a file's raw bytes, so written output can be compared byte for byte.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/platform.h"

namespace {

std::string fixture(const char* name) { return std::string(VELMARAN_TEST_DATA) + "/platform/" + name; }

std::string tempPath(const char* name) {
    // The "velmaran_" prefix keeps these files apart from others in gtest's temporary folder.
    return std::string(::testing::TempDir()) + "velmaran_" + name;
}

std::string readBytes(const std::string& path) {
    // Binary mode keeps the CRLF pairs that WriteLine wrote, so the comparison sees the exact
    // bytes.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Files, ReadLineHandlesCrLfBareLfNulAndALastLineWithoutLf) {
    auto stream = plat::OpenFileStream(fixture("lines.txt"), 1, 1);
    ASSERT_TRUE(stream);
    std::vector<std::string> lines;
    while (!stream->Eof()) lines.push_back(stream->ReadLine());
    // As the test name says, a NUL byte ends a line just as CRLF or LF does, which splits "third"
    // into "thi" and "rd". The last line has no LF but still comes back before Eof.
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "thi", "rd", "last"}));
    EXPECT_TRUE(stream->Close());
}

TEST(Files, WriteLineEndsEveryLineWithCrLf) {
    const std::string path = tempPath("write.txt");
    ASSERT_TRUE(plat::CreateEmptyFile(path));
    auto stream = plat::OpenFileStream(path, 1, 1);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->WriteLine("1,2,3"));
    EXPECT_TRUE(stream->WriteLine(""));
    EXPECT_TRUE(stream->Close());
    // Each of the two calls adds its own CRLF, so even the empty line leaves one.
    EXPECT_EQ(readBytes(path), std::string("1,2,3\r\n\r\n"));
    EXPECT_EQ(plat::FileType(path), plat::FILETYPE_FILE);
    EXPECT_TRUE(plat::RemoveFile(path));
    EXPECT_EQ(plat::FileType(path), plat::FILETYPE_NONE);
}

TEST(Files, FileTypeTellsNothingFileAndFolder) {
    EXPECT_EQ(plat::FileType(fixture("lines.txt")), plat::FILETYPE_FILE);
    EXPECT_EQ(plat::FileType(VELMARAN_TEST_DATA), plat::FILETYPE_DIR);
    EXPECT_EQ(plat::FileType(fixture("absent.txt")), plat::FILETYPE_NONE);
    // Only a real file has a size. A folder and a missing path both give -1, and neither can be
    // opened as a stream.
    EXPECT_EQ(plat::FileSize(fixture("lines.txt")), 26);
    EXPECT_EQ(plat::FileSize(VELMARAN_TEST_DATA), -1);
    EXPECT_EQ(plat::FileSize(fixture("absent.txt")), -1);
    EXPECT_FALSE(plat::OpenFileStream(fixture("absent.txt")));
    EXPECT_FALSE(plat::OpenFileStream(VELMARAN_TEST_DATA));
}

TEST(Files, EmbeddedNamesAreExactAndReadOnly) {
    static const unsigned char bytes[] = "alpha\r\nbeta";
    static const unsigned char other[] = "other";
    plat::RegisterEmbedded("files_test.txt", bytes, sizeof bytes - 1);
    plat::RegisterEmbedded("files_test.txt", other, sizeof other - 1);  // the first stays
    auto stream = plat::OpenFileStream("incbin::files_test.txt");
    ASSERT_TRUE(stream);
    // "alpha" and "beta" prove the second registration under the same name was ignored.
    EXPECT_EQ(stream->ReadLine(), "alpha");
    EXPECT_EQ(stream->ReadLine(), "beta");
    EXPECT_TRUE(stream->Eof());
    EXPECT_FALSE(stream->WriteLine("x"));
    // Embedded names match case-sensitively.
    EXPECT_FALSE(plat::OpenFileStream("incbin::Files_Test.txt"));
    EXPECT_FALSE(plat::OpenFileStream("incbin::missing.txt"));
    // FileType reports an embedded entry as a file, but RemoveFile refuses it.
    EXPECT_EQ(plat::FileType("incbin::files_test.txt"), plat::FILETYPE_FILE);
    EXPECT_FALSE(plat::RemoveFile("incbin::files_test.txt"));
}

}  // namespace
