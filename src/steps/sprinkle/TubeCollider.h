#pragma once

#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Sits on a solid collider inside a sprinkle tube and, while the tube pours, takes away now and then a candy that
/// touches it, so that the refill keeps the candies moving. Part of the tube's template, living as long as the tube.
class TubeCollider : public Component, public ContactReceiver {
public:
    void Describe(Fields& fields) override;

    bool checkCollider = false; ///< Candies are taken only during a pour.
    bool isBoth = false;        ///< Side tubes take twice as often.

private:
    /// Of a hundred draws per contact event, those at or above these take the candy.
    static constexpr int drawCount = 100;
    static constexpr int topTakeFrom = 95;
    static constexpr int sideTakeFrom = 90;

    void OnCollisionEnter(const Collision& collision) override { Consider(collision.collider); }
    void OnCollisionStay(const Collision& collision) override { Consider(collision.collider); }
    void Consider(Collider& other);
};

} // namespace velmora
