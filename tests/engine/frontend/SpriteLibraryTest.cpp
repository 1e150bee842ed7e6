/*
 * Loads sprites by name from a temporary content folder and checks both the pixels and the reasons
 * for refusal. The fixture points the content root at that folder before a test and back at the
 * real content afterwards. The placeholder tile needs no files, so its test runs without the
 * fixture.
 */
#include "engine/frontend/SpriteLibrary.h"

#include "engine/content/ContentRoot.h"
#include "engine/frontend/Png.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::SpriteLibrary;

class SpriteFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::path(::testing::TempDir()) / "sprite-content";
        std::filesystem::create_directories(root / "sprites" / "icons");
        engine::ContentRoot::Set(root);
    }
    // The content root outlives the fixture, so later tests in the same process would otherwise
    // look for their content in the temporary folder.
    void TearDown() override { engine::ContentRoot::Set(MS_CONTENT_DIR); }
    std::filesystem::path root;
};

TEST_F(SpriteFiles, PngAndBmpFilesLoadByName) {
    engine::RgbaImage coin(3, 2, {250, 200, 10, 255});
    std::string error;
    ASSERT_TRUE(engine::Png::WriteFile((root / "sprites" / "icons" / "coin.png").string(), coin, error)) << error;

    SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(bmp, nullptr, SDL_MapRGBA(bmp->format, 10, 20, 30, 255));
    ASSERT_EQ(SDL_SaveBMP(bmp, (root / "sprites" / "heart.bmp").string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(bmp);

    // Names are relative to the sprites folder and carry no extension; the same call finds a PNG
    // here and a BMP below.
    auto png = SpriteLibrary::Load("icons/coin", error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->pixels, coin.pixels);
    auto heart = SpriteLibrary::Load("heart", error);
    ASSERT_TRUE(heart) << error;
    EXPECT_EQ(heart->At(1, 1), glm::u8vec4(10, 20, 30, 255));
}

TEST_F(SpriteFiles, MissingDamagedAndOutsideNamesAreRefusedWithTheReason) {
    std::ofstream((root / "sprites" / "broken.png").string()) << "not a picture";
    // Each row pairs a name with a fragment its error must contain. The broken file has the right
    // extension, so it is refused for its content.
    const std::pair<const char*, const char*> cases[] = {
        {"nothing", "sprites/nothing.png"},
        {"broken", "not a PNG"},
        {"../../etc/passwd", ".."},
        {"", "no sprite name"},
    };
    for (auto [name, reason] : cases) {
        // A fresh string for each name keeps an earlier reason from satisfying the search below.
        std::string error;
        EXPECT_FALSE(SpriteLibrary::Load(name, error)) << name;
        EXPECT_NE(error.find(reason), std::string::npos) << name << ": " << error;
    }
}

TEST(SpritePlaceholder, IsAWhiteTileWithRoundedCorners) {
    const engine::RgbaImage tile = SpriteLibrary::Placeholder();
    EXPECT_EQ(tile.At(tile.width / 2, tile.height / 2), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(tile.At(0, 0).a, 0);
    EXPECT_EQ(tile.At(tile.width - 1, tile.height - 1).a, 0);
    // The middle of the top edge is opaque, so the transparency is confined to the corners and is
    // not a border.
    EXPECT_EQ(tile.At(tile.width / 2, 0).a, 255);
}

} // namespace
