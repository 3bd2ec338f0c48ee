/*
 * Simulates a system of particles on the CPU and draws them as billboards. Each update, Advance
 * ages the living particles, removes the dead and lets EmitFor add those due in the frame, by rate
 * and by burst. New particles pass through Spawn, which enforces the limit and moves them on to
 * the frame's end. Play and Stop steer this through the emitting flag and the cycle clock, while
 * Collect builds a mesh from whatever is alive.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryMesh.h"

#include <limits>

namespace velmora {
namespace {

constexpr Vec3 worldGravity{0.f, -9.81f, 0.f};
constexpr float shortestCycle = 0.05f; ///< Seconds; a shorter looping cycle would spin within one frame.
// Keeps the lifetime above zero, because Particle::Life divides by it.
constexpr float shortestLife = 1e-3f;
constexpr float shortestInterval = 1e-3f; ///< Between the repeats of a burst.
constexpr std::string_view alphaShader = "UnlitTransparent";
constexpr std::string_view additiveShader = "UnlitAdditive";
constexpr std::string_view pictureProperty = "_MainTex";

} // namespace

VELMORA_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("duration", duration);
    fields("looping", looping);
    fields("playOnAwake", playOnAwake);
    fields("startDelay", startDelay);
    fields("startLifetime", startLifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startRotation", startRotation);
    fields("startColor", startColor);
    fields("palette", palette);
    fields("gravityModifier", gravityModifier);
    fields("simulationSpace", simulationSpace);
    fields("maxParticles", maxParticles);
    fields("emission", emission);
    fields("shape", shape);
    fields("colorOverLifetime", colorOverLifetime);
    fields("sizeOverLifetime", sizeOverLifetime);
    fields("rotationOverLifetime", rotationOverLifetime);
    fields("textureSheet", textureSheet);
    fields("texture", texture);
    fields("blend", blend);
    fields("material", material);
    fields.Command("Play", [this] { Play(); });
    fields.Command("Stop", [this] { Stop(); });
}

void ParticleSystem::Collect(RenderList& list, const Camera& camera) {
    if (particles.empty())
        return;
    // The list entry holds plain pointers to this mesh and material, so both must stay alive and
    // unchanged until the list has been drawn.
    const Mesh& drawn = FillMesh(mesh, Object().name,
                                 Billboards::Build(Quads(), camera.Object().Position(), camera.Object().Rotation()));
    list.Add({.mesh = &drawn, .material = &DrawingMaterial(), .sortingOrder = sortingOrder});
}

// Local particles are taken to world space only here, so they follow the object as it moves. A
// billboard has a single size, so the largest axis of the scale counts: a scale of (1, -3, 2)
// makes local particles three times as big. World particles ignore the scale.
std::vector<Billboards::Quad> ParticleSystem::Quads() const {
    const bool local = simulationSpace == SimulationSpace::Local;
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float sizeScale = local ? std::max({scale.x, scale.y, scale.z}) : 1.f;
    std::vector<Billboards::Quad> quads;
    quads.reserve(particles.size());
    for (const Particle& particle : particles)
        quads.push_back({.center = local ? Object().PointToWorld(particle.position) : particle.position,
                         .size = SizeOf(particle) * sizeScale,
                         .rotation = particle.rotation,
                         .color = ColorOf(particle),
                         .uv = Billboards::FrameOf(FrameOf(particle), textureSheet.columns, textureSheet.rows)});
    return quads;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // A system that is still emitting keeps its place in the cycle. One that has finished
        // emitting starts again, even while its old particles are in flight, and those stay.
        if (system->emitting)
            continue;
        system->playing = system->emitting = true;
        // The delay is a negative start of the clock: a draw of 0.5 starts it at -0.5, and nothing
        // is born until it passes zero. Later loops restart at zero, so the delay is not repeated.
        system->cycleTime = -system->startDelay.Draw(system->chance);
        system->rateEmitted = 0;
    }
}

// Without `clear`, living particles fly on and fade out, since Advance moves them whether or not
// the system is playing.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->playing = system->emitting = false;
        if (clear)
            system->particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        system->particles.clear();
}

// Works on a stopped system too and leaves the cycle clock and the rate's count alone.
void ParticleSystem::Emit(int count) {
    for (int particle = 0; particle < count; ++particle)
        Spawn(0.f);
}

// The palette has to go, because Born multiplies the start colour by an entry of it.
void ParticleSystem::SetStartColor(Color color) {
    startColor = color;
    palette.clear();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * (sizeOverLifetime.keys.empty() ? 1.f : sizeOverLifetime.Evaluate(particle.Life()));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * colorOverLifetime.Evaluate(particle.Life());
}

int ParticleSystem::FrameOf(const Particle& particle) const {
    const int frames = textureSheet.FrameCount();
    if (textureSheet.randomFrame)
        return particle.frame;
    // With 4 frames and 2 cycles, a particle at 0.625 of its life is at step 5 and shows frame 1.
    // The lower bound keeps negative cycles from giving a negative remainder.
    return std::max(FloorToInt(particle.Life() * textureSheet.cycles * static_cast<float>(frames)), 0) % frames;
}

void ParticleSystem::OnCreate() {
    chance = ParticleChance(static_cast<uint32_t>(Random::Range(0, std::numeric_limits<int>::max())));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play(false);
}

// Clears the particles as well, so enabling the system again begins with none.
void ParticleSystem::OnDisable() {
    Stop(false, true);
}

void ParticleSystem::OnUpdate() {
    Advance(Time::Delta());
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    return withChildren ? Object().GetAllInChildren<ParticleSystem>() : std::vector<ParticleSystem*>{this};
}

// Old particles move before new ones are born, because Spawn has already brought the new ones to
// the frame's end; the other order would move them twice.
void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles)
        Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting)
        EmitFor(seconds);
    // A system whose emission has run out still counts as playing until its last particle dies.
    if (!emitting && particles.empty())
        playing = false;
}

// A looping cycle that ends within the frame starts again within it.
void ParticleSystem::EmitFor(float seconds) {
    const float cycle = std::max(duration, shortestCycle);
    float from = cycleTime;
    float to = cycleTime + seconds;
    // Each pass handles the part of the frame that lies in one cycle. With a cycle of 1, a clock
    // at 0.9 and a frame of 0.3, the first pass covers 0.9 to 1 and the second 0 to 0.2. `to` is
    // passed uncut as the frame's end, so a birth at 0.95 gets its full age of 0.25.
    for (;;) {
        EmitOverCycle(from, std::min(to, cycle), to);
        if (to < cycle) {
            cycleTime = to;
            return;
        }
        if (!looping) {
            cycleTime = cycle;
            emitting = false;
            return;
        }
        from = 0.f;
        to -= cycle;
        // The count belongs to one cycle; carried over, it would put the next births a whole cycle
        // too late.
        rateEmitted = 0;
    }
}

void ParticleSystem::EmitOverCycle(float from, float until, float frameEnd) {
    if (until <= 0.f)
        return;
    // Birth times come from the count of births so far, not from a running sum, so frame length
    // doesn't shift them. At a rate of 10 they fall at 0, 0.1, 0.2 and so on. A birth that Spawn
    // turns down at the limit is counted too, and is not made up later.
    const float rate = emission.rateOverTime;
    if (rate > 0.f)
        for (float birth = static_cast<float>(rateEmitted) / rate; birth < until;
             birth = static_cast<float>(++rateEmitted) / rate)
            Spawn(frameEnd - birth);
    for (const ParticleBurst& burst : emission.bursts)
        EmitBurst(burst, from, until, frameEnd);
}

// Only the repeats that fall within the frame are visited, so that a burst of many repeats costs nothing between them.
void ParticleSystem::EmitBurst(const ParticleBurst& burst, float from, float until, float frameEnd) {
    const float interval = std::max(burst.interval, shortestInterval);
    // Starts one repeat early to allow for rounding, and the test against `from` drops it if it is
    // past. With time 0, interval 0.1 and `from` 0.25, the loop starts at repeat 2, skips it at
    // 0.2 and goes on to 0.3.
    const int first = std::max(CeilToInt((from - burst.time) / interval) - 1, 0);
    for (int cycle = first; cycle < burst.cycles; ++cycle) {
        const float time = burst.time + static_cast<float>(cycle) * interval;
        // The span includes `from` but not `until`, so a repeat exactly on the border between two
        // frames fires once, in the later one.
        if (time >= until)
            return;
        if (time >= from)
            for (int count = RoundToInt(burst.count.Draw(chance)); count > 0; --count)
                Spawn(frameEnd - time);
    }
}

// `age` is the time since the birth within this frame, covered in a single step. A particle that
// would already be dead by the frame's end is never stored.
void ParticleSystem::Spawn(float age) {
    if (ParticleCount() >= maxParticles)
        return;
    Particle particle = Born();
    Move(particle, age);
    if (particle.age < particle.lifetime)
        particles.push_back(particle);
}

Particle ParticleSystem::Born() {
    const ParticleShape::Birth birth = shape.Draw(chance);
    Particle particle;
    particle.position = birth.position;
    particle.velocity = birth.direction * startSpeed.Draw(chance);
    // World particles take the object's place and direction at birth and are independent of it
    // from then on.
    if (simulationSpace == SimulationSpace::World) {
        particle.position = Object().PointToWorld(particle.position);
        particle.velocity = Object().DirectionToWorld(particle.velocity);
    }
    particle.lifetime = std::max(startLifetime.Draw(chance), shortestLife);
    particle.startSize = startSize.Draw(chance);
    particle.rotation = startRotation.Draw(chance);
    particle.angularVelocity = rotationOverLifetime.Draw(chance);
    particle.startColor = startColor * PickFromPalette();
    const int frames = textureSheet.FrameCount();
    // The draw can be exactly 1, which with 4 frames would give frame 4, so it is held to 3.
    // PickFromPalette clamps for the same reason.
    particle.frame = std::min(FloorToInt(chance.Value() * static_cast<float>(frames)), frames - 1);
    return particle;
}

Color ParticleSystem::PickFromPalette() {
    if (palette.empty())
        return Color::white;
    return palette[std::min(static_cast<size_t>(chance.Value() * static_cast<float>(palette.size())),
                            palette.size() - 1)];
}

// An assigned material is used as it is, and `blend` and `texture` then have no effect. Otherwise
// the system's own material is remade only when the blend changes, while the texture is set on
// each call so that a new one shows at once.
const Material& ParticleSystem::DrawingMaterial() {
    if (material)
        return *material;
    const std::string_view shader = blend == ParticleBlend::Additive ? additiveShader : alphaShader;
    if (!ownMaterial || ownBlend != blend) {
        ownMaterial = Material::Create(shader);
        ownBlend = blend;
    }
    ownMaterial->SetTexture(pictureProperty, texture);
    return *ownMaterial;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Vec3 gravity = worldGravity * gravityModifier;
    // Local particles keep their velocity in the object's axes, so gravity is turned into those
    // axes to go on pulling down in the world when the object is tilted. Velocity changes before
    // position: from rest, a step of 0.1 seconds at full gravity gives a speed of 0.981 and a fall
    // of 0.0981.
    particle.velocity +=
        (simulationSpace == SimulationSpace::World ? gravity : Object().DirectionToLocal(gravity)) * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.angularVelocity * seconds;
    particle.age += seconds;
}

} // namespace velmora
