/*
 * Builds the meshes of pictures and raw textures from the element's rectangle: UiImage leaves its
 * shape to ImageGeometry, while RawImage adds one quad. The setters mark the graphic dirty because
 * the canvas keeps the last mesh until the version or the rectangle changes. Code that writes
 * preserveAspect, fillCenter or pixelsPerUnit directly has to call SetDirty itself.
 */
#include "engine/ui/graphics/UiImage.h"

namespace velmora {

VELMORA_COMPONENT(UiImage);
VELMORA_COMPONENT(RawImage);

void UiImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("picture", picture);
    fields("type", type);
    fields("fillMethod", fill.method);
    fields("fillOrigin", fill.origin);
    fields("fillAmount", fill.amount);
    fields("fillClockwise", fill.clockwise);
    fields("preserveAspect", preserveAspect);
    fields("fillCenter", fillCenter);
    fields("pixelsPerUnit", pixelsPerUnit);
}

void UiImage::SetPicture(AssetRef<Texture> newPicture) {
    if (picture == newPicture)
        return;
    picture = std::move(newPicture);
    SetDirty();
}

void UiImage::SetFillAmount(float amount) {
    // Clamped before the comparison, so that 1.5 on a full image changes nothing and causes no
    // refill.
    amount = Clamp01(amount);
    if (fill.amount == amount)
        return;
    fill.amount = amount;
    SetDirty();
}

void UiImage::SetType(Type newType) {
    type = newType;
    SetDirty();
}

void UiImage::SetNativeSize() {
    // A 128 by 64 picture at 2 pixels per unit gives an element of 64 by 32.
    if (picture)
        Rect().SetSize(Vec2{picture->Width(), picture->Height()} / pixelsPerUnit);
}

void UiImage::Populate(UiMesh& mesh) {
    const Box2 rect = Rect().Rect();
    const ImageGeometry::Frame frame = Frame();
    // Sliced pictures keep the full rectangle, since their borders already spare the corners from
    // stretching.
    const Box2 fitted = preserveAspect && type != Type::Sliced ? ImageGeometry::PreserveAspect(rect, frame.size) : rect;
    switch (type) {
    case Type::Simple: ImageGeometry::AddSimple(mesh, fitted, frame, GetColor()); break;
    case Type::Sliced: ImageGeometry::AddSliced(mesh, rect, frame, GetColor(), pixelsPerUnit, fillCenter); break;
    case Type::Filled: ImageGeometry::AddFilled(mesh, fitted, frame, GetColor(), fill); break;
    }
}

Vec2 UiImage::PreferredSize(float /*width*/) const {
    return picture ? Vec2{picture->Width(), picture->Height()} / pixelsPerUnit : Vec2();
}

ImageGeometry::Frame UiImage::Frame() const {
    // The default frame is 1 by 1, so without a picture an image that preserves its aspect becomes
    // a centred square.
    if (!picture)
        return {};
    return {.size = {picture->Width(), picture->Height()}, .border = picture->border};
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("uvMin", uvRect.min);
    fields("uvMax", uvRect.max);
}

void RawImage::SetTexture(AssetRef<Texture> newTexture) {
    if (texture == newTexture)
        return;
    texture = std::move(newTexture);
    SetDirty();
}

void RawImage::SetUvRect(const Box2& rect) {
    uvRect = rect;
    SetDirty();
}

void RawImage::Populate(UiMesh& mesh) {
    mesh.AddQuad(Rect().Rect(), uvRect, GetColor());
}

} // namespace velmora
