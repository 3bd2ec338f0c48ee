#pragma once

#include "engine/ui/binding/Binder.h"
#include "engine/ui/binding/BindingTrigger.h"

namespace velmora {

class ParticleSystem;

/// Plays an effect when a view model's trigger at `sourcePath` is set and stops it when it is reset, smoothly or at
/// once. It lives on any element.
class ParticlePlayBinder : public Binder {
public:
    void Describe(Fields& fields) override;

    std::string sourcePath;
    Ref<ParticleSystem> fx;
    bool useSmooth = false;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    void Play();
    void Stop();

    Ref<BindingTrigger> triggerEvent;
};

/// Loads an effect by the resource path that a view model publishes at `path`, puts it under its element and plays
/// it; the same path again replays it. A replaced effect lives on for two seconds, so that its particles fade.
class ParticleLoadPlayBinder : public Binder {
public:
    void Describe(Fields& fields) override;

    std::string path;
    /// The effect that it made, or null.
    Ref<ParticleSystem> particle;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    void SetResourcePath(const std::string& resource);

    std::string resourcePath;
    Ref<SceneObject> effect; ///< The copy that holds `particle`.
};

} // namespace velmora
