/*
 * Renders a camera on request into one temporary render texture that the component holds, and can
 * copy the result into a texture of its own. The live mode reuses that same target, so it does
 * nothing before a first capture.
 */
#include "framework/ui/BubbleImageGet.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace velmora {

void BubbleImageGet::Describe(Fields& fields) {
    fields("captureCamera", captureCamera);
}

AssetRef<RenderTexture> BubbleImageGet::SaveImageCustomSize(int width, int height) {
    if (!captureCamera)
        return nullptr;
    // Only the first request's size counts: after 256 by 256, a request for 512 by 512 still gives
    // the smaller target.
    if (!renderTexture)
        renderTexture = RenderTexture::GetTemporary(width, height, true);
    captureCamera->targetTexture = renderTexture;
    captureCamera->Render();
    captureCamera->targetTexture = nullptr;
    return renderTexture;
}

AssetRef<Texture> BubbleImageGet::SaveImageCustomSize2D(int width, int height) {
    const AssetRef<RenderTexture> target = SaveImageCustomSize(width, height);
    if (!target)
        return nullptr;
    // Reads the target's real size, which may differ from the one asked for.
    const Image pixels = Graphics::ReadPixels(target, Box2i{0, 0, target->Width(), target->Height()});
    return Texture::FromImage(pixels);
}

void BubbleImageGet::SetDynamicEnable(bool enable) {
    if (!renderTexture || !captureCamera)
        return;
    captureCamera->targetTexture = enable ? renderTexture : nullptr;
    captureCamera->SetEnabled(enable);
}

void BubbleImageGet::OnDestroy() {
    if (renderTexture)
        RenderTexture::ReleaseTemporary(std::move(renderTexture));
}

VELMORA_COMPONENT(BubbleImageGet);

} // namespace velmora
