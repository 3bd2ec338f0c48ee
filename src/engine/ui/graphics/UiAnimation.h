#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/ui/graphics/Graphic.h"

#include <map>
#include <optional>

namespace velmora {

/// One moment of a part: what it has then. What a key leaves out is blended from the keys around it that have it.
struct UiKey {
    void Describe(Fields& fields);

    float time = 0.f;
    std::optional<Vec2> position;  ///< The part's anchored position.
    std::optional<float> rotation; ///< Degrees, counter-clockwise.
    std::optional<Vec2> scale;
    std::optional<float> alpha;
    /// Changes at the key, without blending.
    AssetRef<Texture> picture;
};

/// The keys of one part, named by its path below the animated element.
struct UiTrack {
    void Describe(Fields& fields);

    std::string part;
    std::vector<UiKey> keys;
};

struct UiAnimation {
    void Describe(Fields& fields);

    float duration = 1.f;
    std::vector<UiTrack> tracks;
};

/// Named animations of an interface graphic made of parts, such as a tutorial hand that presses and lets go. Shared by
/// the graphics that play it; written in content as `{"animations": {"aniclick": {"duration": 1, "tracks": [...]}}}`.
class UiAnimationSet : public Asset {
public:
    void Describe(Fields& fields) override;

    std::map<std::string, UiAnimation> animations;
};

/// Plays named animations on the parts below its element, which are elements with images of their own: it moves,
/// turns, scales, fades and swaps their pictures by the keys. Its colour tints every part, so that fading the graphic
/// fades the whole figure. It lives on its element and plays in game time.
class UiAnimator : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// Starts the animation from its beginning; an unknown name stops playing and is logged.
    void Play(std::string_view name, bool loop);
    void Stop() { current.clear(); }
    const std::string& CurrentAnimation() const { return current; }
    float Time() const { return time; }
    /// Jumps to a moment of the current animation and shows it.
    void SetTime(float seconds);
    /// A one-shot animation that has reached its end.
    bool IsComplete() const;

    void Populate(UiMesh& /*mesh*/) override {}

    AssetRef<UiAnimationSet> animations;
    /// 0 holds the current pose; 1 is normal speed.
    float timeScale = 1.f;
    /// Raised once when a one-shot animation ends, and at each end of a loop.
    Event<std::string_view> onComplete;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Apply();
    const UiAnimation* Current() const;

    std::string current;
    std::string initial; ///< Played from the start, looping, when set in the scene.
    bool looping = false;
    float time = 0.f;
};

} // namespace velmora
