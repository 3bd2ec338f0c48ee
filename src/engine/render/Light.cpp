/*
 * Picks the first running light on the stage and writes its direction and colours into the shader
 * globals. Both public ways to publish end in one function, where a null light selects the
 * defaults, so the same five globals are set either way.
 */
#include "engine/render/Light.h"

#include "engine/render/Shader.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

/// Towards the light, when no light runs.
const Vec3 defaultDirection = Normalized(Vec3(-0.45f, 0.8f, -0.4f));

Vec3 Rgb(Color color, float scale = 1.f) {
    return Vec3(color.r, color.g, color.b) * scale;
}

} // namespace

VELMORA_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("shadeColor", shadeColor);
    fields("ambientSky", ambientSky);
    fields("ambientGround", ambientGround);
}

Light* Light::Current() {
    for (Light* light : World::Stage().GetAllInChildren<Light>())
        if (light->IsRunning())
            return light;
    return nullptr;
}

void Light::PublishGlobals() {
    Publish(Current());
}

void Light::PublishDefaults() {
    Publish(nullptr);
}

void Light::Publish(const Light* light) {
    // A default-constructed light supplies the colours and intensity from the member initialisers,
    // which keeps the fallback in step with them.
    const Light fallback;
    const Light& source = light ? *light : fallback;
    // Shaders get the direction towards the light, hence the minus: a light facing (0, -1, 0)
    // publishes (0, 1, 0).
    const Vec3 toLight = light ? -light->Object().Forward() : defaultDirection;
    ShaderProperties& globals = Shader::Globals();
    globals.SetVector("engine_KeyLightDirection", Vec4(toLight, 0.f));
    // Intensity scales the key colour alone; shade and ambient colours go out unscaled.
    globals.SetVector("engine_KeyLightColor", Vec4(Rgb(source.color, source.intensity), 1.f));
    globals.SetVector("engine_ShadeColor", Vec4(Rgb(source.shadeColor), 1.f));
    globals.SetVector("engine_AmbientSky", Vec4(Rgb(source.ambientSky), 1.f));
    globals.SetVector("engine_AmbientGround", Vec4(Rgb(source.ambientGround), 1.f));
}

} // namespace velmora
