#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"

#include <random>

namespace velmora {

class Fields;

/// The particle system's own stream of chance, so that effects never change the game's draws.
class ParticleChance {
public:
    explicit ParticleChance(uint32_t seed = 1) : generator(seed) {}

    /// In [0, 1].
    float Value();
    float Range(float low, float high) { return Lerp(low, high, Value()); }
    /// A direction, evenly spread over the sphere.
    Vec3 Direction();

private:
    std::mt19937 generator;
};

/// A number drawn for each particle between two bounds, both included. Authored as `0.5` or `[0.5, 1]`.
struct FloatRange {
    float Draw(ParticleChance& chance) const { return chance.Range(min, max); }

    float min = 0.f;
    float max = 0.f;
};

void Visit(Fields& fields, FloatRange& range);

/// Where particles are born and which way they set off, in the system's own space. Each shape but the box is centred
/// on the origin; the cone and the hemisphere open towards +Z, and the circle lies across Z.
struct ParticleShape {
    enum class Kind { Sphere, Hemisphere, Cone, Circle, Box };

    struct Birth {
        Vec3 position;
        Vec3 direction;
    };

    Birth Draw(ParticleChance& chance) const;
    void Describe(Fields& fields);

    Kind kind = Kind::Cone;
    float radius = 1.f;
    /// 1 fills the shape, 0 keeps to its surface or rim.
    float radiusThickness = 1.f;
    float angle = 25.f; ///< Degrees from +Z at the cone's rim.
    float arc = 360.f;  ///< Degrees round Z that the cone and the circle cover, from +X.
    Vec3 box{1.f};      ///< The box's size; its particles set off along +Z.
};

/// A number of particles all at once, at a time of the system's cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    void Describe(Fields& fields);

    float time = 0.f;
    FloatRange count{30.f, 30.f}; ///< Rounded to whole particles.
    int cycles = 1;
    float interval = 0.01f;
};

struct ParticleEmission {
    void Describe(Fields& fields);

    float rateOverTime = 10.f; ///< Particles a second.
    std::vector<ParticleBurst> bursts;
};

/// A picture cut into equal frames, read left to right and then from the top row down.
struct ParticleTextureSheet {
    void Describe(Fields& fields);
    int FrameCount() const { return std::max(columns, 1) * std::max(rows, 1); }

    int columns = 1;
    int rows = 1;
    float cycles = 1.f;       ///< Times through the frames in a particle's life.
    bool randomFrame = false; ///< Each particle keeps one frame, drawn at its birth.
};

/// One particle in flight.
struct Particle {
    Vec3 position; ///< In the system's simulation space.
    Vec3 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float startSize = 1.f;
    float rotation = 0.f;        ///< Degrees about the line of sight.
    float angularVelocity = 0.f; ///< Degrees a second.
    Color startColor = Color::white;
    int frame = 0; ///< For a sheet of random frames.

    float Life() const { return Clamp01(age / lifetime); }
};

} // namespace velmora
