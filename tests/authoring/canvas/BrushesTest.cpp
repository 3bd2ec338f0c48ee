/*
 * Checks what brushes promise to the canvases: a scale held between 0 and 1, clones that share
 * textures but not values, and a wrap mode stored on the texture itself.
 */
#include "authoring/canvas/Brushes.h"

#include <gtest/gtest.h>

namespace velmora {

TEST(BrushesTest, ScaleStaysWithinZeroAndOne) {
    const struct {
        float set;
        float kept;
    } cases[] = {{1.5f, 1.f}, {-0.2f, 0.f}, {0.4f, 0.4f}};
    for (const auto& example : cases) {
        StanderdBrush brush;
        brush.SetScale(example.set);
        EXPECT_EQ(brush.Scale(), example.kept) << example.set;
        // Goes round the setter, so the getter has to clamp too: a field of 1.5 must still read as
        // 1.
        brush.brushScale = example.set;
        EXPECT_EQ(brush.Scale(), example.kept) << "written straight into the field: " << example.set;
    }
}

TEST(BrushesTest, CloneSharesTexturesAndKeepsItsOwnValues) {
    TextureBrush brush;
    brush.ColorTexture = Texture::Create(2, 2);
    brush.brushTexture = Texture::Create(4, 4);
    brush.SetColor(Color(1.f, 0.f, 0.f, 1.f));
    const std::unique_ptr<ABrush> copy = brush.Clone();
    // The cast to a reference throws if the clone has lost its concrete type.
    auto& texture = dynamic_cast<TextureBrush&>(*copy);
    EXPECT_EQ(texture.ColorTexture, brush.ColorTexture);
    EXPECT_EQ(texture.BrushTexture(), brush.BrushTexture());
    // Recolouring the copy must leave the original red, which shows that the colour is held per
    // brush.
    copy->SetColor(Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(brush.Color(), Color(1.f, 0.f, 0.f, 1.f));
}

TEST(BrushesTest, WrapModeGoesStraightToTheColourTexture) {
    TextureBrush brush;
    brush.ColorTexture = Texture::Create(2, 2);
    brush.SetColorTextureWarpMode(WrapMode::Mirror);
    EXPECT_EQ(brush.ColorTexture->wrap, WrapMode::Mirror);
    EXPECT_EQ(brush.ColorTextureWarpMode(), WrapMode::Mirror);
}

} // namespace velmora
