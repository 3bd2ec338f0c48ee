/*
 * Feeds an image or raw image from a view model. Three properties are published, but `OnStart`
 * binds only the one that fits the type, after finding the component it needs. If that component
 * is missing, it logs an error and binds nothing.
 */
#include "framework/ui/binders/ImageBinder.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/ui/graphics/UiImage.h"

namespace velmora {

void ImageBinder::Describe(Fields& fields) {
    fields("path", path);
    fields("type", type);
}

void ImageBinder::Publish(PropertyTable& properties) {
    properties.Write("Path", [this](std::string resource) { LoadPicture(resource); });
    properties.Write("TargetSprite", [this](AssetRef<Texture> picture) {
        if (target)
            target->SetPicture(std::move(picture));
    });
    properties.Write("TargetTexture", [this](AssetRef<Texture> texture) {
        // The texture already showing is left alone; another one is set only after the old one has
        // been cleared.
        if (rawImage && rawImage->GetTexture() != texture) {
            rawImage->SetTexture(nullptr);
            rawImage->SetTexture(std::move(texture));
        }
    });
}

void ImageBinder::OnStart() {
    if (type == Type::RawImage) {
        rawImage = Object().Get<velmora::RawImage>();
        if (!rawImage) {
            Log::Error("Require RawImage Component ({})", Object().name);
            return;
        }
        Bind(path, "TargetTexture");
        return;
    }
    target = Object().Get<UiImage>();
    if (!target) {
        Log::Error("Require Image Component ({})", Object().name);
        return;
    }
    // A sprite arrives as a finished picture, while the other remaining type arrives as a resource
    // path that `LoadPicture` resolves.
    Bind(path, type == Type::Sprite ? "TargetSprite" : "Path");
}

void ImageBinder::LoadPicture(const std::string& resource) {
    if (!target)
        return;
    // If loading fails, the image keeps its previous picture.
    if (AssetRef<Texture> picture = Assets::TryLoad<Texture>(resource))
        target->SetPicture(std::move(picture));
    else
        Log::Error("没有要加载的图片:{}", resource);
}

VELMORA_COMPONENT(ImageBinder);

} // namespace velmora
