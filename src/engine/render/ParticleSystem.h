#pragma once

#include "engine/render/Billboards.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleModules.h"
#include "engine/render/Renderer.h"

#include <span>

namespace velmora {

/// Where particles live once born: in the system's own space, so that they follow it, or in the world's, so that a
/// moving system leaves a trail.
enum class SimulationSpace { Local, World };

/// How a particle's picture mixes with what lies behind it.
enum class ParticleBlend { Alpha, Additive };

/// An effect of many small pictures that fly, turn, fade and die: crumbs, sparkles, confetti, mist. It lives on its
/// object and owns its particles, drawn as squares that face the camera, each a white picture tinted by the particle's
/// colour. Authored as a component; `Play`, `Stop` and `Clear` reach the systems below it too.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Collect(RenderList& list, const Camera& camera) override;

    /// Starts emitting from the beginning of the cycle, unless it is emitting already.
    void Play(bool withChildren = true);
    /// Stops emitting. The particles in flight live out their lives, unless `clear` removes them too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// Adds particles at once, as a burst does.
    void Emit(int count);
    /// One colour for every particle born from now on, in place of the start colour and the palette.
    void SetStartColor(Color color);

    /// From `Play` until `Stop`, or until a system that does not loop has spent its duration and its last particle.
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    std::span<const Particle> Particles() const { return particles; }
    /// Seconds into the cycle; below zero during the start delay.
    float CycleTime() const { return cycleTime; }

    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// The frame of the texture sheet that the particle shows now.
    int FrameOf(const Particle& particle) const;

    float duration = 5.f; ///< Seconds of a cycle.
    bool looping = true;
    bool playOnAwake = true; ///< Plays whenever its object is switched on.
    FloatRange startDelay;
    FloatRange startLifetime{5.f, 5.f};
    FloatRange startSpeed{5.f, 5.f};
    FloatRange startSize{1.f, 1.f};
    FloatRange startRotation; ///< Degrees.
    Color startColor = Color::white;
    /// When it is not empty, each particle takes one of these at random, times the start colour: confetti.
    std::vector<Color> palette;
    float gravityModifier = 0.f; ///< Times the world's gravity.
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    ParticleEmission emission;
    ParticleShape shape;
    Gradient colorOverLifetime;      ///< Times the start colour; white without keys.
    Curve sizeOverLifetime;          ///< Times the start size; 1 without keys.
    FloatRange rotationOverLifetime; ///< Degrees a second.
    ParticleTextureSheet textureSheet;
    AssetRef<Texture> texture; ///< Such as "Particles/Sparkle".
    ParticleBlend blend = ParticleBlend::Alpha;
    /// Draws instead of the texture and the blend when it is set.
    AssetRef<Material> material;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Advance(float seconds);
    void EmitFor(float seconds);
    void EmitOverCycle(float from, float until, float frameEnd);
    void EmitBurst(const ParticleBurst& burst, float from, float until, float frameEnd);
    /// `age` is how long ago in this frame it was born, so that births spread over the frame.
    void Spawn(float age);
    Particle Born();
    Color PickFromPalette();
    void Move(Particle& particle, float seconds) const;
    /// In the world, as they stand now.
    std::vector<Billboards::Quad> Quads() const;
    /// The system's own material for its texture and blend, made when first drawn.
    const Material& DrawingMaterial();

    std::vector<Particle> particles;
    ParticleChance chance;
    AssetRef<Mesh> mesh;
    AssetRef<Material> ownMaterial;
    ParticleBlend ownBlend = ParticleBlend::Alpha;
    float cycleTime = 0.f;
    int rateEmitted = 0; ///< By the rate over time in this cycle.
    bool playing = false;
    bool emitting = false;
};

} // namespace velmora
