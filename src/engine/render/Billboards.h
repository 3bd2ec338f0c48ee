#pragma once

#include "engine/core/Color.h"

#include <span>
#include <vector>

namespace velmora {

/// Squares that face a camera square on, each with its own size, turn, colour and piece of a picture: the geometry of
/// particles. Plain geometry, without a window; a `ParticleSystem` rebuilds it for each view it is drawn in.
struct Billboards {
    struct Quad {
        Vec3 center; ///< In the world.
        float size = 1.f;
        float rotation = 0.f; ///< Degrees about the line of sight.
        Color color = Color::white;
        Box2 uv{{0.f, 0.f}, {1.f, 1.f}};
    };

    /// Farthest first, so that blended pictures cover those behind them. The camera looks along its own +Z.
    static Billboards Build(std::span<const Quad> quads, Vec3 eye, Quat cameraRotation);
    /// The part of a picture cut into columns and rows that a frame shows; frame 0 is at the top left.
    static Box2 FrameOf(int frame, int columns, int rows);

    std::vector<Vec3> positions;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles; ///< Their fronts face the camera.
};

} // namespace velmora
