/*
 * Draws the random numbers behind particle births and names the module settings for Fields.
 * ParticleShape::Draw turns numbers from a ParticleChance into a position and a direction of
 * travel, and each draw advances that generator. Adding or reordering draws thus changes what a
 * given seed produces.
 */
#include "engine/render/ParticleModules.h"

#include "engine/core/Fields.h"

namespace velmora {

// Keeps 24 random bits, which a float holds exactly, so both 0 and 1 can come up. Code that scales
// the result to an index must clamp it.
float ParticleChance::Value() {
    constexpr uint32_t mantissa = (1u << 24) - 1;
    return static_cast<float>(generator() & mantissa) / mantissa;
}

Vec3 ParticleChance::Direction() {
    constexpr float tooShort = 1e-4f;
    // Points outside the unit ball are thrown away, since keeping the cube's corners would favour
    // the diagonals. About half pass. Points near the centre go too, as dividing by their length
    // would be unreliable.
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        const float length = glm::length(point);
        if (length <= 1.f && length > tooShort)
            return point / length;
    }
}

void Visit(Fields& fields, FloatRange& range) {
    float bounds[2] = {range.min, range.max};
    fields.Tuple(bounds);
    range = {bounds[0], bounds[1]};
}

ParticleShape::Birth ParticleShape::Draw(ParticleChance& chance) const {
    if (kind == Kind::Sphere || kind == Kind::Hemisphere) {
        Vec3 direction = chance.Direction();
        if (kind == Kind::Hemisphere)
            direction.z = std::abs(direction.z);
        // With radius 2 and thickness 0.25, births lie between 1.5 and 2 from the centre.
        return {direction * (radius * chance.Range(1.f - radiusThickness, 1.f)), direction};
    }
    if (kind == Kind::Box)
        return {(Vec3(chance.Value(), chance.Value(), chance.Value()) - 0.5f) * box, axisZ};

    // The square root spreads births evenly over the disc; the rim keeps to 1.
    const float hollow = 1.f - Clamp01(radiusThickness);
    // Thickness 0.25 gives a hollow of 0.75, so the draw runs from 0.5625 to 1 and its root from
    // 0.75 to 1.
    const float reach = std::sqrt(chance.Range(hollow * hollow, 1.f));
    const float around = Radians(chance.Range(0.f, arc));
    const Vec3 outward{std::cos(around), std::sin(around), 0.f};
    if (kind == Kind::Circle)
        return {outward * (radius * reach), outward};
    // The tilt grows with the distance from the axis: at 25 degrees, a birth halfway out leaves at
    // 12.5 and one at the centre goes straight along +Z.
    const float tilt = Radians(angle) * reach;
    return {outward * (radius * reach), outward * std::sin(tilt) + axisZ * std::cos(tilt)};
}

void ParticleShape::Describe(Fields& fields) {
    fields("kind", kind);
    fields("radius", radius);
    fields("radiusThickness", radiusThickness);
    fields("angle", angle);
    fields("arc", arc);
    fields("box", box);
}

void ParticleBurst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
    fields("cycles", cycles);
    fields("interval", interval);
}

void ParticleEmission::Describe(Fields& fields) {
    fields("rateOverTime", rateOverTime);
    fields("bursts", bursts);
}

void ParticleTextureSheet::Describe(Fields& fields) {
    fields("columns", columns);
    fields("rows", rows);
    fields("cycles", cycles);
    fields("randomFrame", randomFrame);
}

} // namespace velmora
