#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace velmora {

class MeshRenderer;
class ParticleSystem;

/// The look that a tool takes from the selected item: the start colour of its effect, and of every effect below it,
/// and the main picture of its model's first material. The piping bag and the spray can change theirs with the item
/// and keep the authored one to go back to.
struct ToolLook {
    static void Apply(ParticleSystem* particle, MeshRenderer* model, Color particleColor,
                      const AssetRef<Texture>& modelTexture);
    /// The model's picture as it stands; none without a model.
    static AssetRef<Texture> ModelTexture(const MeshRenderer* model);
};

} // namespace velmora
