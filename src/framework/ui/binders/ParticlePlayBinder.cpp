/*
 * Two binders that drive particle effects from a view model. The first hands its trigger to
 * BindingTrigger::Follow, which routes it to Play and Stop on an effect already in the scene. The
 * second receives a resource path, swaps the instantiated copy when the path differs from the last
 * one, and then plays whatever copy it holds.
 */
#include "framework/ui/binders/ParticlePlayBinder.h"

#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Tweens.h"
#include "framework/helpers/GameUtil.h"

namespace velmora {
namespace {

/// How long a replaced effect lives on.
constexpr float replacedEffectSeconds = 2.f;

} // namespace

void ParticlePlayBinder::Describe(Fields& fields) {
    fields("sourcePath", sourcePath);
    fields("fx", fx);
    fields("useSmooth", useSmooth);
}

void ParticlePlayBinder::Publish(PropertyTable& properties) {
    properties.Write("TriggerEvent", [this](BindingTrigger* trigger) {
        BindingTrigger::Follow(triggerEvent, trigger, *this, [this] { Play(); }, [this] { Stop(); });
    });
}

void ParticlePlayBinder::OnStart() {
    Bind(sourcePath, "TriggerEvent");
}

void ParticlePlayBinder::Play() {
    if (!fx)
        return;
    if (useSmooth)
        GameUtil::SmoothPlayParticle(*fx);
    else
        fx->Play();
}

void ParticlePlayBinder::Stop() {
    if (!fx)
        return;
    if (useSmooth)
        GameUtil::SmoothStopParticle(*fx);
    else
        fx->Stop(true, true);
}

void ParticleLoadPlayBinder::Describe(Fields& fields) {
    fields("path", path);
}

void ParticleLoadPlayBinder::Publish(PropertyTable& properties) {
    properties.Write("ResourcePath", [this](std::string resource) { SetResourcePath(resource); });
}

void ParticleLoadPlayBinder::OnStart() {
    Bind(path, "ResourcePath");
}

void ParticleLoadPlayBinder::SetResourcePath(const std::string& resource) {
    if (resource != resourcePath) {
        if (effect) {
            // The callback holds the old object itself, since by the time it runs the effect field
            // is already null or refers to the replacement.
            SceneObject& old = *effect;
            Tweens::After(old, replacedEffectSeconds, [&old] { old.Destroy(); });
        }
        // Cleared before loading, so a failed load leaves nothing to play rather than the outgoing
        // effect.
        effect = nullptr;
        particle = nullptr;
        if (const AssetRef<ObjectTemplate> loaded = Assets::TryLoad<ObjectTemplate>(resource)) {
            effect = &loaded->Instantiate(&Object());
            effect->SetLocalPosition({});
            particle = effect->GetInChildren<ParticleSystem>();
        }
    }
    // Remembered even when loading failed, so the same path again does not try to load it a second
    // time.
    resourcePath = resource;
    if (particle)
        particle->Play();
}

VELMORA_COMPONENT(ParticlePlayBinder);
VELMORA_COMPONENT(ParticleLoadPlayBinder);

} // namespace velmora
