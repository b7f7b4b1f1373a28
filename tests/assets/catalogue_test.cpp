// The embedded table against the catalogue: exactly the 110 files, each one
// opened the way the game opens it.
#include <gtest/gtest.h>

#include <set>

#include "model/embedded_files.h"
#include "platform/headless.h"
#include "support/asset_catalogue.h"

namespace {

// Each test starts a headless platform and registers every entry of the embedded table under its
// own name, so an "incbin::" name can be opened from memory.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::InitHeadless();
        // The table ends with an entry whose name is null; every walk over it stops there.
        for (const velmaran::EmbeddedFile* f = velmaran::embeddedFiles(); f->name; ++f)
            plat::RegisterEmbedded(f->name, f->data, f->size);
    }
};

TEST_F(Catalogue, EmbedsExactlyTheCataloguedFiles) {
    std::set<std::string> expected;
    // Images, sounds and the one font together must make 110 distinct names; a name listed twice
    // in the catalogue would shrink the set and fail the size check.
    for (const Expected& e : catalogue()) expected.insert(e.name);
    for (const std::string& s : catalogueSounds()) expected.insert(s);
    expected.insert(kCatalogueFont);
    ASSERT_EQ(expected.size(), 110u);
    std::set<std::string> embedded;
    for (const velmaran::EmbeddedFile* f = velmaran::embeddedFiles(); f->name; ++f) {
        // insert's second is false when the name is already present, so a duplicate embedding is
        // reported here instead of being hidden by the set comparison below.
        EXPECT_TRUE(embedded.insert(f->name).second) << "embedded twice: " << f->name;
        EXPECT_GT(f->size, 0u) << f->name;
    }
    EXPECT_EQ(embedded, expected);
    // The table's reported count must agree with the length of its terminated list.
    EXPECT_EQ(velmaran::embeddedFileCount(), 110u);
}

TEST_F(Catalogue, EveryImageOpensWithItsSizeAndFrames) {
    for (const Expected& e : catalogue()) {
        SCOPED_TRACE(e.name);
        const std::string url = "incbin::" + e.name;
        // The two-frame sheets are cut in halves side by side.
        const bool sheet = e.name == "highlight.png" || e.name.find("Text.png") != std::string::npos;
        auto image = sheet ? plat::LoadAnimImage(url, e.width / 2, e.height, 0, 2) : plat::LoadImage(url);
        ASSERT_TRUE(image);
        EXPECT_EQ(plat::ImageWidth(image), sheet ? e.width / 2 : e.width);
        EXPECT_EQ(plat::ImageHeight(image), e.height);
        EXPECT_EQ(plat::ImageFrames(image), sheet ? 2 : 1);
    }
}

// Names must match exactly: a different case or a name absent from the table opens nothing.
TEST_F(Catalogue, WrongCaseOrUnknownNamesOpenNothing) {
    EXPECT_FALSE(plat::LoadImage("incbin::HUD.png"));
    EXPECT_FALSE(plat::LoadImage("incbin::Hud.png"));
    EXPECT_FALSE(plat::LoadImage("incbin::purpleLand.png"));
    EXPECT_FALSE(plat::LoadSound("incbin::NoBeep.wav", 0));
    EXPECT_FALSE(plat::LoadImageFont("incbin::plakard_.ttf", 32, 4));
}

TEST_F(Catalogue, EverySoundAndTheFontOpen) {
    for (const std::string& s : catalogueSounds()) EXPECT_TRUE(plat::LoadSound("incbin::" + s, 0)) << s;
    // The one font file must open at each size asked for and report that size back.
    for (int size : {18, 22, 32, 64}) {
        auto font = plat::LoadImageFont(std::string("incbin::") + kCatalogueFont, size, 4);
        ASSERT_TRUE(font) << size;
        EXPECT_EQ(plat::FontSize(font), size);
    }
}

}  // namespace
