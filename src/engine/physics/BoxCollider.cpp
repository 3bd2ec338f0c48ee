/*
 * Sizes a Bullet box from its own size or the drawn mesh; key, shape and offset all go through
 * `Measure`, so they agree on one box.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Shapes.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

BoxCollider::Measures BoxCollider::Measure() const {
    if (size)
        return {center, *size};
    const MeshRenderer* renderer = Object().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return {center, Vec3(1.f)};
    const Box3 bounds = renderer->mesh->Bounds();
    return {center + bounds.Center(), bounds.Size()};
}

Collider::ShapeKey BoxCollider::Key(Vec3 scale) const {
    const Measures measures = Measure();
    const Vec3 extent = measures.size * glm::abs(scale);
    // The centre belongs in the key: a new mesh of equal size but another middle must still move
    // the body.
    return {extent.x, extent.y, extent.z, measures.center.x, measures.center.y, measures.center.z};
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) {
    // Bullet takes half measures: size 2 at scale -3 gives 3, and a flat side gets `thinnest`.
    const Vec3 half = glm::max(glm::abs(Measure().size * scale) * 0.5f, Vec3(thinnest));
    return WithMargin(std::make_unique<btBoxShape>(ToBullet(half)), std::min({half.x, half.y, half.z}));
}

} // namespace velmora
