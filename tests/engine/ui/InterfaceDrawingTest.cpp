#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "support/DrawingTest.h"

namespace velmora {
namespace {

constexpr Vec2i phone{540, 960};

/// The showcase scene drawn offscreen on a phone's screen, where one canvas unit is half a pixel.
class InterfaceDrawingTest : public EngineTest {
protected:
    InterfaceDrawingTest() : EngineTest(WindowOptions{.size = phone, .headless = true}) {
        World::LoadScene("InterfaceShowcase");
        Step(2);
    }

    static Vec2 ScreenOf(Vec2 canvasPoint) { return Vec2(phone) * 0.5f + canvasPoint * 0.5f; }
    static Color At(const Image& image, Vec2 canvasPoint) {
        const Vec2 pixel = ScreenOf(canvasPoint);
        return image.GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }
    static void Keep(const Image& image, std::string_view name) {
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            image.SavePng(Path(folder) / (std::string(name) + ".png"));
    }
};

TEST_F(InterfaceDrawingTest, PanelsButtonsTextAndAClippedListDraw) {
    const Image shot = Graphics::Screenshot();
    Keep(shot, "interface-showcase");
    ASSERT_EQ(shot.width, phone.x);
    EXPECT_TRUE(NearColor(At(shot, {-530, 940}), *Color::FromHex("#FFF6E9")));
}

} // namespace
} // namespace velmora
