#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace velmora {

/// An engine that draws offscreen into a small screen, with helpers to put meshes in front of a camera and to read
/// back what was drawn.
class DrawingTest : public EngineTest {
protected:
    static constexpr Vec2i screenSize{72, 128};

    DrawingTest();

    /// A camera at the origin looking along +Z, orthographic with a half height of 1 unless told otherwise.
    Camera& AddCamera(bool orthographic = true, std::string_view name = "Camera");
    /// A triangle in the XY plane, clockwise as seen from −Z, that is from a camera looking along +Z.
    static AssetRef<Mesh> Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// A square of this half size in the XY plane, facing −Z, with texture coordinates from its bottom left.
    static AssetRef<Mesh> Square(float halfSize = 1.f);
    /// A smooth sphere whose vertex colours darken towards its bottom, as baked occlusion would.
    static AssetRef<Mesh> Sphere(float radius, Color color);
    static AssetRef<Material> Unlit(Color color, bool transparent = false);
    MeshRenderer& Show(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material, Vec3 position,
                       std::string_view name = "Shown");

    /// Steps one frame, which draws it, and reads the screen back.
    Image DrawFrame();
    /// Saves the picture where VELMORA_TEST_SHOTS points, for a person to look at; otherwise does nothing.
    static void Keep(const Image& image, std::string_view name);
};

/// Within one step of 8 bits per channel.
testing::AssertionResult NearColor(Color actual, Color expected, float tolerance = 2.f / 255.f);

} // namespace velmora
