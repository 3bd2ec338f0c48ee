#pragma once

#include "engine/ui/binding/Binder.h"

namespace velmora {

class RawImage;
class Texture;
class UiImage;

/// Sets the picture of its element's image, by resource path or as a picture, or the texture of its raw image, from
/// a view model's property at `path`. Without the image it needs it stays inert.
class ImageBinder : public Binder {
public:
    enum class Type { ResourcesLoad = 0, Sprite = 1, RawImage = 2 };

    void Describe(Fields& fields) override;

    std::string path;
    Type type = Type::ResourcesLoad;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    void LoadPicture(const std::string& resource);

    Ref<UiImage> target;
    Ref<velmora::RawImage> rawImage;
};

} // namespace velmora
