/*
 * Reads and writes the two things that make up a tool's look, its effect's colour and its model's
 * picture. Either part may be missing, and the other is still applied.
 */
#include "steps/tools/ToolLook.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/helpers/GameUtil.h"

namespace velmora {
namespace {

constexpr const char* mainTexture = "_MainTex";

// Gives null for a missing model as well as for one without materials, so both callers need a
// single check.
Material* FirstMaterial(const MeshRenderer* model) {
    return model && !model->materials.empty() ? model->materials.front().Get() : nullptr;
}

} // namespace

void ToolLook::Apply(ParticleSystem* particle, MeshRenderer* model, Color particleColor,
                     const AssetRef<Texture>& modelTexture) {
    if (particle)
        GameUtil::SetParticleColor(*particle, particleColor);
    if (Material* material = FirstMaterial(model))
        material->SetTexture(mainTexture, modelTexture);
}

AssetRef<Texture> ToolLook::ModelTexture(const MeshRenderer* model) {
    const Material* material = FirstMaterial(model);
    return material ? material->GetTexture(mainTexture) : nullptr;
}

} // namespace velmora
