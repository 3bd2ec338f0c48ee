#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class RenderTexture;
class Texture;

/// Photographs a cake with a camera of its own for the order bubble. The capture target is made at the first
/// request's size, kept for later ones and released when the component goes. It lives on the capturing object.
class BubbleImageGet : public Component {
public:
    void Describe(Fields& fields) override;

    /// Draws the camera once into the capture target and gives that target, the same one each time.
    AssetRef<RenderTexture> SaveImageCustomSize(int width, int height);
    /// The same, read back into a new texture that the caller owns.
    AssetRef<Texture> SaveImageCustomSize2D(int width, int height);
    /// After a first capture: keep the camera drawing into the target every frame, or stop it.
    void SetDynamicEnable(bool enable);

    Ref<Camera> captureCamera;

protected:
    void OnDestroy() override;

private:
    AssetRef<RenderTexture> renderTexture;
};

} // namespace velmora
