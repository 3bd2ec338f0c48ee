#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The scene's one key light, which shines along its object's +Z, and the ambient light around it. Shaders see them as
/// globals. Where no light runs, the defaults light the scene from above, in front and to the left.
class Light : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first running light, or null.
    static Light* Current();
    /// Gives the shaders the current light's values, or the defaults.
    static void PublishGlobals();
    /// Gives the shaders the defaults, as before there is any scene.
    static void PublishDefaults();

    Color color{1.f, 0.95f, 0.86f, 1.f}; ///< Warm.
    float intensity = 1.f;
    /// What the side turned away from the light takes on, instead of grey.
    Color shadeColor{0.62f, 0.55f, 0.78f, 1.f};
    Color ambientSky{0.16f, 0.15f, 0.2f, 1.f};
    Color ambientGround{0.14f, 0.1f, 0.08f, 1.f};

private:
    static void Publish(const Light* light);
};

} // namespace velmora
