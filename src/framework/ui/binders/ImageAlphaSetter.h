#pragma once

#include "engine/ui/binding/Binder.h"
#include "engine/ui/binding/PictureTable.h"

namespace velmora {

class UiImage;

/// Cross-fades two images laid on top of each other whenever a view model names another picture at `path`: the
/// newest picture fades in on the image that was hidden, at `speed` per second. The first picture shows at once.
class ImageAlphaSetter : public Binder {
public:
    enum class EImage { First = 0, Second = 1 };

    void Describe(Fields& fields) override;

    std::string path;
    float speed = 4.f;
    Ref<UiImage> image1, image2;
    AssetRef<PictureTable> spriteTable;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowPicture(const std::string& name);

    EImage curImage = EImage::Second;
    std::string currentIconName;
    float alpha1 = 0.f, alpha2 = 0.f;
    bool IconNeedChange = false;
    bool firstChange = true;
};

} // namespace velmora
