/*
 * Writes a small atlas, its page and a loose picture into a temporary folder, then loads them back
 * through Assets. SetUp must finish the files before the folder becomes a root, and TearDown
 * deletes it. The test then checks the numbers a Sprite derives from the text beside its picture.
 */
#include "engine/assets/Assets.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

struct SpriteAssets : ::testing::Test {
    std::filesystem::path root;
    Assets assets;

    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("sprite-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Atlas");
        std::filesystem::create_directories(root / "Sprites/Loose");
        Texture page(100, 50);
        // Rows count from the bottom here, so y 49 is the top row of a page 50 high.
        page.SetPixel(10, 49, Color::FromBytes(255, 0, 0));  // top-left corner of "wide"
        ASSERT_TRUE(page.SavePng(root / "Atlas/UI.png"));
        std::ofstream(root / "Atlas/UI.atlas")
            << "page UI.png 100 50\n"
            << "sprite wide 0 10 0 80 40 scale 2 border 8 0 8 0 pivot 0.5 0\n";
        ASSERT_TRUE(page.SavePng(root / "Sprites/Loose/photo.png"));
        std::ofstream(root / "Sprites/Loose/photo.sprite") << "border 5\n";
        assets.AddRoot(root);
        RegisterRenderAssets(assets);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

}  // namespace

TEST_F(SpriteAssets, PackedSpritesComeFromTheirFoldersAtlasAndLooseOnesFromTheirPicture) {
    auto wide = assets.Load<Sprite>("Sprites/UI/wide");
    ASSERT_TRUE(wide);
    // The atlas line gives x 10 and width 80 on a page 100 wide: 10/100 is 0.1 and (10+80)/100 is
    // 0.9. Height 40 of 50 gives 0.8.
    EXPECT_FLOAT_EQ(wide->uv.u0, 0.1f);
    EXPECT_FLOAT_EQ(wide->uv.u1, 0.9f);
    EXPECT_FLOAT_EQ(wide->uv.v1, 0.8f);
    // 80 by 40 pixels at scale 2 come out as 40 by 20.
    EXPECT_EQ(wide->size, glm::vec2(40, 20)) << "baked at twice the design size";
    EXPECT_EQ(wide->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(wide->border.left, 8.0f);
    EXPECT_EQ(wide->texture->GetPixel(10, 49), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(assets.Load<Sprite>("Sprites/UI/wide"), wide) << "loaded once";

    auto photo = assets.Load<Sprite>("Sprites/Loose/photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size, glm::vec2(100, 50));
    EXPECT_EQ(photo->border.top, 5.0f);

    EXPECT_FALSE(assets.Load<Sprite>("Sprites/UI/missing"));
    EXPECT_TRUE(assets.Load<Texture>("Atlas/UI"));
}
