/*
 * Checks the order in which a RenderList draws its items and how repeated meshes are merged into
 * fewer draw calls. The first test fills and sorts a list directly; the others put objects in the
 * scene, draw a frame and read pixels or the counters in Graphics::LastFrame, which are valid for
 * the frame just drawn. Scatter feeds the list from a component that hands over many matrices in
 * one item.
 */
#include "engine/render/RenderList.h"
#include "support/DrawingTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

constexpr Color red{1.f, 0.f, 0.f, 1.f};
constexpr Color blue{0.f, 0.f, 1.f, 1.f};

class RenderListTest : public DrawingTest {};

// Opaque comes first, even before the glass of order -1. Among the transparent, sorting order
// outranks the queue, so "ordered glass" follows the overlay; the queue outranks distance, so the
// overlay at 9 follows glass at 2; then farther goes before nearer.
TEST_F(RenderListTest, OpaqueFirstThenTransparentByOrderQueueAndDistance) {
    const AssetRef<Mesh> mesh = Square();
    const AssetRef<Material> opaque = Unlit(red);
    const AssetRef<Material> glass = Unlit(red, true);
    const AssetRef<Material> overlay = glass->Copy();
    overlay->renderQueue = Shader::overlayQueue;
    // A second material at the same distance as "near glass" makes a tie, and the tied items are
    // expected in the order they were added.
    const AssetRef<Material> twin = glass->Copy();
    struct Entry {
        const char* name;
        const Material* material;
        float z;
        int sortingOrder;
    };
    const std::vector<Entry> entries{
        {"near glass", glass.Get(), 2.f, 0}, {"far glass", glass.Get(), 9.f, 0},
        {"overlay", overlay.Get(), 9.f, 0},  {"ordered glass", glass.Get(), 1.f, 1},
        {"opaque", opaque.Get(), 1.f, 0},    {"lower order", glass.Get(), 20.f, -1},
        {"tied near", twin.Get(), 2.f, 0},
    };
    RenderList list;
    for (const Entry& entry : entries)
        list.Add({.mesh = mesh.Get(),
                  .material = entry.material,
                  .model = Trs({0.f, 0.f, entry.z}, {}, Vec3(1.f)),
                  .sortingOrder = entry.sortingOrder});
    list.Add({.mesh = mesh.Get(), .submesh = 1, .material = opaque.Get()});
    list.Sort({}, axisZ, false);

    // Items carry no name, so each is recognised by material, sorting order and z, which is read
    // from the matrix's translation column. No two entries share all three.
    std::vector<std::string> order;
    for (const DrawItem& item : list.Items())
        for (const Entry& entry : entries)
            if (item.material == entry.material && item.model[3].z == entry.z &&
                item.sortingOrder == entry.sortingOrder)
                order.push_back(entry.name);
    EXPECT_THAT(order, testing::ElementsAre("opaque", "lower order", "far glass", "near glass", "tied near", "overlay",
                                            "ordered glass"));
}

TEST_F(RenderListTest, NearerGlassCoversFartherGlassWhateverTheSceneOrder) {
    AddCamera(false);
    // The near square is added first, so drawing in scene order would blend the colours the wrong
    // way round.
    Show(Square(), Unlit(red.WithAlpha(0.5f), true), {0.f, 0.f, 4.f}, "near");
    Show(Square(), Unlit(blue.WithAlpha(0.5f), true), {0.f, 0.f, 6.f}, "far");
    const Color both = DrawFrame().GetPixel(36, 64);
    // Blue first, then half of it under red: red dominates.
    EXPECT_TRUE(NearColor(both, {0.5f, 0.f, 0.25f, 1.f}, 3.f / 255.f)) << both.ToHex();
}

TEST_F(RenderListTest, RepeatedOpaqueMeshesShareOneDraw) {
    AddCamera();
    const AssetRef<Mesh> mesh = Square(0.1f);
    const AssetRef<Material> material = Unlit(red);
    const std::array xs{-0.4f, 0.f, 0.4f};
    for (const float x : xs)
        Show(mesh, material, {x, 0.f, 5.f});
    Show(mesh, Unlit(blue), {0.f, 0.5f, 5.f});
    const Image image = DrawFrame();
    for (const float x : xs)
        EXPECT_TRUE(NearColor(image.GetPixel(36 + RoundToInt(x * 64.f), 64), red)) << x;
    EXPECT_TRUE(NearColor(image.GetPixel(36, 96), blue));
    // The three red squares share mesh and material and go out in one call; blue has its own
    // material and needs a second. The triangles still count per square: 4 * 2 = 8.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
    EXPECT_EQ(Graphics::LastFrame().triangles, 8);
}

/// Draws one mesh at each of its matrices, as sprinkles are drawn.
class Scatter : public Renderer {
public:
    void Collect(RenderList& list, const Camera& /*camera*/) override {
        list.Add({.mesh = mesh.Get(), .material = material.Get(), .instances = spots});
    }

    AssetRef<Mesh> mesh;
    AssetRef<Material> material;
    std::vector<Mat4> spots;
};
VELMORA_COMPONENT(Scatter);

TEST_F(RenderListTest, GivenInstancesAreDrawnInOneCallWhereTheShaderAllows) {
    AddCamera();
    // Unlit takes the three matrices in a single call; Blit gets one call per matrix, and for it
    // only the number of calls is checked.
    for (const bool instancing : {true, false}) {
        Scatter& scatter = SceneObject::Create("Sprinkles").Add<Scatter>();
        scatter.mesh = Square(0.1f);
        scatter.material = Unlit(red);
        if (!instancing)
            scatter.material->SetShader(Shader::Find("Blit"));
        for (const float y : {-0.5f, 0.f, 0.5f})
            scatter.spots.push_back(Trs({0.f, y, 5.f}, {}, Vec3(1.f)));
        const Image image = DrawFrame();
        EXPECT_EQ(Graphics::LastFrame().drawCalls, instancing ? 1 : 3);
        if (instancing)
            for (const float y : {-0.5f, 0.f, 0.5f})
                EXPECT_TRUE(NearColor(image.GetPixel(36, 64 + RoundToInt(y * 64.f)), red)) << y;
        // Without this the first round's sprinkles would be drawn and counted in the second.
        scatter.Object().DestroyNow();
    }
}

} // namespace
} // namespace velmora
