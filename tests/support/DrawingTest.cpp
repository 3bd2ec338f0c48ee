/*
 * Builds small scenes in code, draws them offscreen and hands the pixels back for comparison.
 * AddCamera gives the view, Show joins a mesh and a material into an object, and DrawFrame steps
 * the engine that EngineTest holds before it takes the screenshot, so whatever should appear must
 * be in place before that call. NearColor then judges single colours within a tolerance.
 */
#include "support/DrawingTest.h"

#include "engine/scene/World.h"

#include <cstdlib>

namespace velmora {

// At 72 by 128 pixels, a half height of 1 gives 64 pixels to a unit. The default camera thus sees
// x from -0.5625 to 0.5625, and a Square of the default size reaches past both sides.
DrawingTest::DrawingTest() : EngineTest(WindowOptions{.size = screenSize, .headless = true}) {}

Camera& DrawingTest::AddCamera(bool orthographic, std::string_view name) {
    SceneObject& object = SceneObject::Create(std::string(name));
    Camera& camera = object.Add<Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 1.f;
    camera.backgroundColor = Color::black;
    return camera;
}

AssetRef<Mesh> DrawingTest::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    AssetRef<Mesh> mesh = Mesh::Create("Triangle");
    mesh->positions = {a, b, c};
    mesh->SetSubmeshCount(1);
    mesh->SetTriangles(0, {0, 1, 2});
    mesh->Apply();
    return mesh;
}

AssetRef<Mesh> DrawingTest::Square(float halfSize) {
    AssetRef<Mesh> mesh = Mesh::Create("Square");
    mesh->positions = {
        {-halfSize, -halfSize, 0.f}, {-halfSize, halfSize, 0.f}, {halfSize, halfSize, 0.f}, {halfSize, -halfSize, 0.f}};
    mesh->uv0 = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    mesh->SetSubmeshCount(1);
    // Both triangles share the diagonal from bottom left to top right, and both run clockwise as
    // seen from −Z.
    mesh->SetTriangles(0, {0, 1, 2, 0, 2, 3});
    mesh->Apply();
    return mesh;
}

AssetRef<Mesh> DrawingTest::Sphere(float radius, Color color) {
    constexpr int rings = 24;
    constexpr int segments = 48;
    AssetRef<Mesh> mesh = Mesh::Create("Sphere");
    // Both loops include their end, which gives 25 × 49 = 1225 vertices. The last segment repeats
    // the place of the first, so the index arithmetic below never has to wrap around the seam.
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = pi * static_cast<float>(ring) / rings;
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = 2.f * pi * static_cast<float>(segment) / segments;
            const Vec3 normal{std::sin(polar) * std::sin(around), std::cos(polar), std::sin(polar) * std::cos(around)};
            mesh->positions.push_back(normal * radius);
            mesh->normals.push_back(normal);
            // Occlusion gathers where the sphere meets what it stands on.
            const float occlusion = 0.55f + 0.45f * Clamp01(normal.y * 0.5f + 0.8f);
            // The factor is 1 where normal.y is 0.4 or more, 0.91 at the equator and 0.55 + 0.45 ×
            // 0.3 = 0.685 at the very bottom. Alpha becomes 1 whatever the given colour holds.
            mesh->colors.push_back(Color{color.r * occlusion, color.g * occlusion, color.b * occlusion, 1.f});
        }
    }
    std::vector<uint32_t> indices;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // A ring holds segments + 1 vertices, so c lies one ring below a: ring 1, segment 2
            // gives a = 51, b = 52, c = 100 and d = 101. The order a, c, b is clockwise from
            // outside, as in Triangle.
            const auto a = static_cast<uint32_t>(ring * (segments + 1) + segment);
            const auto b = a + 1;
            const auto c = a + segments + 1;
            const auto d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    mesh->SetSubmeshCount(1);
    mesh->SetTriangles(0, std::move(indices));
    mesh->Apply();
    return mesh;
}

AssetRef<Material> DrawingTest::Unlit(Color color, bool transparent) {
    AssetRef<Material> material = Material::Create(transparent ? "UnlitTransparent" : "Unlit");
    material->SetColor("_Color", color);
    return material;
}

MeshRenderer& DrawingTest::Show(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material, Vec3 position,
                                std::string_view name) {
    SceneObject& object = SceneObject::Create(std::string(name));
    object.SetPosition(position);
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {material};
    return renderer;
}

Image DrawingTest::DrawFrame() {
    Step();
    return Graphics::Screenshot();
}

void DrawingTest::Keep(const Image& image, std::string_view name) {
    if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
        image.SavePng(Path(folder) / (std::string(name) + ".png"));
}

// Alpha counts like the other channels and the largest difference decides: with the default
// tolerance, one channel that is off by 3/255 fails even if the rest match.
testing::AssertionResult NearColor(Color actual, Color expected, float tolerance) {
    const Vec4 difference = glm::abs(actual.ToVec4() - expected.ToVec4());
    if (std::max({difference.x, difference.y, difference.z, difference.w}) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToHex() << " is not near " << expected.ToHex();
}

} // namespace velmora
