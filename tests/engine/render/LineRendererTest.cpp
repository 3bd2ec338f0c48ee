/*
 * Spawns one line after another from JSON, draws a frame for each and checks a single pixel
 * against the colour expected there. Several cases come in pairs, one pixel that the line must
 * cover and one that must stay black, so that a line too wide or wrongly shaped fails as well.
 */
#include "support/DrawingTest.h"

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
constexpr Color blue{0.f, 0.f, 1.f, 1.f};

class LineRendererTest : public DrawingTest {};

// The camera sees 64 pixels a unit, centred on (36, 64), and the lines lie 5 in front of it.
TEST_F(LineRendererTest, LinesFollowTheirPointsWidthsColoursAndAlignment) {
    // A width of 0.25 is 16 pixels, 8 to each side of row 64, so row 70 is inside and row 76 is
    // not. With the taper from 0 to 0.5, column 64 lies at about 0.95 of the length, where the
    // half width is 15 pixels, and column 8 at 0.07, where it is about 1.
    const struct {
        const char* object;
        const char* line;
        Vec2i pixel;
        // A default colour means that the line leaves this pixel at the black background.
        Color color;
    } cases[] = {
        {"", R"("positions": [[-0.5, 0, 5], [0.5, 0, 5]], "startWidth": 0.25, "endWidth": 0.25)", {36, 70}, red},
        {"", R"("positions": [[-0.5, 0, 5], [0.5, 0, 5]], "startWidth": 0.25, "endWidth": 0.25)", {36, 76}, {}},
        {R"("position": [0, 0.5, 5],)",
         R"("useWorldSpace": false, "positions": [[-0.5, 0, 0], [0.5, 0, 0]])",
         {36, 96},
         red},
        {"", R"("positions": [[-0.5, 0, 5], [0.5, 0, 5]], "startWidth": 0, "endWidth": 0.5)", {64, 76}, red},
        {"", R"("positions": [[-0.5, 0, 5], [0.5, 0, 5]], "startWidth": 0, "endWidth": 0.5)", {8, 76}, {}},
        {"",
         R"("positions": [[-0.5, 0, 5], [0, 0, 5], [0.5, 0, 5]], "widthCurve": [[0, 0.5], [0.5, 0], [1, 0.5]])",
         {36, 70},
         {}},
        {"",
         R"("positions": [[-0.5, 0, 5], [0, 0, 5], [0.5, 0, 5]], "widthCurve": [[0, 0.5], [0.5, 0], [1, 0.5]])",
         {8, 76},
         red},
        {"",
         R"("positions": [[-0.5, -0.5, 5], [0.5, -0.5, 5], [0.5, 0.5, 5], [-0.5, 0.5, 5]], "loop": true)",
         {4, 64},
         red},
        {"", R"("positions": [[-0.5, -0.5, 5], [0.5, -0.5, 5], [0.5, 0.5, 5], [-0.5, 0.5, 5]])", {4, 64}, {}},
        {"",
         R"("positions": [[-0.5, 0, 5], [0.5, 0, 5]],
             "colorGradient": {"colors": [{"time": 0, "color": "#0000FF"}, {"time": 1, "color": "#FF0000"}]})",
         {6, 64},
         {0.04f, 0.f, 0.96f, 1.f}},
        {"",
         R"("positions": [[-0.5, 0, 5], [0.5, 0, 5]], "colorGradient": {"colors": [{"time": 0.5, "color": "#0000FF"}]})",
         {60, 64},
         blue},
        {R"("position": [0, 0, 5],)",
         R"("useWorldSpace": false, "alignment": "TransformZ", "material": "Test/Lines/Flat",
            "positions": [[-0.5, 0, 0], [0.5, 0, 0]])",
         {36, 64},
         red},
        {R"("position": [0, 0, 5], "rotation": [0, 180, 0],)",
         R"("useWorldSpace": false, "alignment": "TransformZ",
            "material": "Test/Lines/Flat", "positions": [[-0.5, 0, 0], [0.5, 0, 0]])",
         {36, 64},
         Color::black},
    };
    // The last part of Test/Lines/Flat names an entry inside this file, which is written before
    // any line that uses it is spawned.
    WriteContent("Test/Lines.json", R"({"Flat": {"shader": "Unlit", "colors": {"_Color": "#FF0000"}}})");
    AddCamera();
    for (const auto& [object, line, pixel, color] : cases) {
        // The object's part goes in before the LineRenderer key and so ends in a comma; the line's
        // part comes last and must not.
        SceneObject& shown = Spawn(fmt::format(R"({{"name": "Line", {} "LineRenderer": {{"startColor": "#FF0000",
            "endColor": "#FF0000", {}}}}})",
                                               object, line));
        const Color expected = color == Color() ? Color::black : color;
        EXPECT_TRUE(NearColor(DrawFrame().GetPixel(pixel.x, pixel.y), expected, 0.03f))
            << line << " at " << pixel.x << ", " << pixel.y;
        // Otherwise this line would still show in the next case's frame.
        shown.DestroyNow();
    }
}

} // namespace
} // namespace velmora
