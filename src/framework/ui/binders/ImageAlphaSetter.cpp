/*
 * Fades between two stacked images as the bound picture name changes. `ShowPicture` puts the new
 * picture on the image that was on its way out and swaps the roles; `OnUpdate` then eases both
 * alphas until they have settled, and rests until the next change.
 */
#include "framework/ui/binders/ImageAlphaSetter.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/UiImage.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float settled = 0.001f;

} // namespace

void ImageAlphaSetter::Describe(Fields& fields) {
    fields("path", path);
    fields("speed", speed);
    fields("image1", image1);
    fields("image2", image2);
    fields("spriteTable", spriteTable);
}

void ImageAlphaSetter::Publish(PropertyTable& properties) {
    properties.Write("StringValue", [this](std::string name) { ShowPicture(name); });
}

void ImageAlphaSetter::OnStart() {
    firstChange = true;
    Bind(path, "StringValue");
}

void ImageAlphaSetter::ShowPicture(const std::string& name) {
    // Naming the current picture again does not restart the fade.
    if (name == currentIconName || !image1 || !image2)
        return;
    const bool toFirst = curImage == EImage::Second;
    UiImage& incoming = toFirst ? *image1 : *image2;
    if (spriteTable)
        incoming.SetPicture(spriteTable->Find<Texture>(name));
    curImage = toFirst ? EImage::First : EImage::Second;
    // Taking the alphas as they are now lets a change in the middle of a fade go on without a
    // jump.
    alpha1 = image1->GetColor().a;
    alpha2 = image2->GetColor().a;
    currentIconName = name;
    IconNeedChange = true;
}

void ImageAlphaSetter::OnUpdate() {
    if (!IconNeedChange || !image1 || !image2)
        return;
    // At speed 4, a frame of 0.05 s covers 0.2 of the remaining way. The cap keeps a long frame
    // from overshooting.
    const float k = std::min(1.f, Time::Delta() * speed);
    const bool firstIsNew = curImage == EImage::First;
    float& fresh = firstIsNew ? alpha1 : alpha2;
    float& old = firstIsNew ? alpha2 : alpha1;
    fresh += (1.f - fresh) * k;
    old += (0.f - old) * k;
    UiImage& freshImage = firstIsNew ? *image1 : *image2;
    UiImage& oldImage = firstIsNew ? *image2 : *image1;
    // For the first picture the alphas still run underneath, and the flag falls once they settle.
    freshImage.SetAlpha(firstChange ? 1.f : fresh);
    oldImage.SetAlpha(firstChange ? 0.f : old);
    if (std::abs(fresh - 1.f) < settled && std::abs(old) < settled) {
        IconNeedChange = false;
        firstChange = false;
    }
}

VELMORA_COMPONENT(ImageAlphaSetter);

} // namespace velmora
