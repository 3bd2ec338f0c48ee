#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ObjectTemplate.h"
#include "steps/sprinkle/TubeCollider.h"

namespace velmora {

/// The tube that hangs above the cake in a sprinkle step and looks filled: loose candies, copies of the item's
/// sprinkle templates, rattle in a closed cage of colliders under `candysRoot`. While it pours it shakes, its
/// `TubeCollider` takes candies away and new ones drop in. Made by the step from its template when the step begins,
/// and destroyed when the step is left; every `Init` rebuilds its candies.
class SprinkleTube : public Component {
public:
    void Describe(Fields& fields) override;

    /// Empties the tube and fills it quickly with candies of these templates.
    void Init(std::vector<AssetRef<ObjectTemplate>> candys, Vec2 scaleRange);
    virtual void StartSprinkle();
    /// Ends the pour and puts the tube back where the pour found it.
    void StopSprinkle();
    /// The layer of the candies, which the tube collider takes and nothing else.
    static Layer CandyLayer();

    Ref<SceneObject> candysRoot;
    std::vector<AssetRef<ObjectTemplate>> candyPrefabs;
    Ref<TubeCollider> tubecollider;
    /// Four points at the mouth, from which some of a pour's sprinkles leave sideways.
    Ref<SceneObject> candyPosLeft;
    Ref<SceneObject> candyPosRight;
    Ref<SceneObject> candyPosForward;
    Ref<SceneObject> candyPosBack;
    int pulseNum = 100;          ///< Candies of a full fill.
    float pulseInterval = 0.05f; ///< Seconds between two candies of the refill during a pour.
    Vec2 m_scaleRange{1.f, 1.f}; ///< From and to of the candies' uniform scale.
    Vec3 tubePos{0.f};           ///< Where the tube rested when the pour began.

protected:
    /// The pour's shake strength, on the axis along which the tube hangs or stands.
    virtual Vec3 ShakeStrength() const { return topShake; }
    /// Runs when a quick fill begins, one frame after it was asked for.
    virtual void PrepareQuickFill() {}
    /// Destroys the candies, takes the new templates, and starts a quick fill of a full tube.
    void Refill(std::vector<AssetRef<ObjectTemplate>> candys, Vec2 scaleRange);
    void OnDestroy() override;

    /// The refill of a pour or a full fill, whichever ran last.
    RoutineHandle fillRoutine;

private:
    static constexpr int endlessCount = 99999;
    static constexpr float mouthSpread = 0.1f;
    /// A quick fill takes a short breath after every third candy, so that they do not all land at once.
    static constexpr int quickBatch = 3;
    static constexpr float quickWait = 0.01f;
    static constexpr Vec3 topShake{0.f, 0.1f, 0.f};
    static constexpr float shakeSeconds = 0.2f;
    static constexpr int shakeVibrato = 10;
    static constexpr float shakeRandomness = 90.f;

    Routine CreateCandys(int count, bool isQuick);
    void AddCandy();
    static void FitBox(SceneObject& candy);
    void Shake();
};

} // namespace velmora
