/*
 * Plays keyed animations by sampling each track at the current time and writing the values to the
 * parts below the animator. Play, SetTime and OnUpdate set the time and then call Apply, which
 * works from the keys and the time alone, so errors do not add up over frames. The animation is
 * looked up by name through Current at each use, and an empty name means that nothing plays. The
 * keys of a track must be in order of time.
 */
#include "engine/ui/graphics/UiAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/UiImage.h"

namespace velmora {
namespace {

/// The value at the time, blended between the keys around it that have one; the nearest key's value beyond them.
template <class T>
std::optional<T> Sample(const std::vector<UiKey>& keys, std::optional<T> UiKey::* member, float time) {
    const UiKey* before = nullptr;
    const UiKey* after = nullptr;
    // The last key at or before the time and the first one after it are taken, which relies on
    // rising times. Keys without the member are passed over: with alpha 1 at 0, none at 0.5 and 0
    // at 1, time 0.25 gives 0.75.
    for (const UiKey& key : keys) {
        if (!(key.*member))
            continue;
        if (key.time <= time)
            before = &key;
        else if (!after)
            after = &key;
    }
    if (!before && !after)
        return std::nullopt;
    if (!before || !after)
        return before ? *(before->*member) : *(after->*member);
    const float t = InverseLerp(before->time, after->time, time);
    return LerpUnclamped(*(before->*member), *(after->*member), t);
}

AssetRef<Texture> PictureAt(const std::vector<UiKey>& keys, float time) {
    AssetRef<Texture> picture;
    // Ahead of the first key that has a picture, that key's picture is used already.
    for (const UiKey& key : keys)
        if (key.picture && (key.time <= time || !picture))
            picture = key.picture;
    return picture;
}

} // namespace

VELMORA_COMPONENT(UiAnimator);

void UiKey::Describe(Fields& fields) {
    fields("time", time);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("alpha", alpha);
    fields("picture", picture);
}

void UiTrack::Describe(Fields& fields) {
    fields("part", part);
    fields("keys", keys);
}

void UiAnimation::Describe(Fields& fields) {
    fields("duration", duration);
    fields("tracks", tracks);
}

void UiAnimationSet::Describe(Fields& fields) {
    fields("animations", animations);
}

void UiAnimator::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("animations", animations);
    fields("animation", initial);
    fields("timeScale", timeScale);
}

void UiAnimator::Play(std::string_view name, bool loop) {
    current = name;
    looping = loop;
    time = 0.f;
    if (!Current()) {
        Log::Error("{} has no animation \"{}\"", Object().name, name);
        current.clear();
        return;
    }
    Apply();
}

void UiAnimator::SetTime(float seconds) {
    time = seconds;
    Apply();
}

bool UiAnimator::IsComplete() const {
    const UiAnimation* animation = Current();
    return animation && !looping && time >= animation->duration;
}

void UiAnimator::OnCreate() {
    raycastTarget = false;
    if (!initial.empty())
        Play(initial, true);
}

void UiAnimator::OnUpdate() {
    const UiAnimation* animation = Current();
    if (!animation)
        return;
    const float before = time;
    time += Time::Delta() * timeScale;
    // Holds just on the update that crosses the end, so a finished one-shot does not raise the
    // event again at each update. With duration 1, a step from 0.9 to 1.15 goes on at 0.15 in a
    // loop and is set back to 1 otherwise.
    if (animation->duration > 0.f && time >= animation->duration && before < animation->duration) {
        if (looping)
            time = Repeat(time, animation->duration);
        else
            time = animation->duration;
        // A handler may call Play or Stop, which changes `current` while the event still holds a
        // view of the name, so a copy is passed.
        const std::string ended = current;
        Apply();
        onComplete.Raise(ended);
        return;
    }
    Apply();
}

void UiAnimator::Apply() {
    const UiAnimation* animation = Current();
    if (!animation)
        return;
    for (const UiTrack& track : animation->tracks) {
        SceneObject* part = Object().Find(track.part);
        if (!part)
            continue;
        if (const auto position = Sample(track.keys, &UiKey::position, time))
            RectOf(*part).SetAnchoredPosition(*position);
        if (const auto rotation = Sample(track.keys, &UiKey::rotation, time))
            part->SetLocalEuler({0.f, 0.f, *rotation});
        if (const auto scale = Sample(track.keys, &UiKey::scale, time))
            part->SetLocalScale({*scale, 1.f});
        if (Graphic* graphic = part->Get<Graphic>()) {
            // Without alpha keys the part gets the animator's full colour. The tint is written
            // either way and replaces the one that the part had.
            const float alpha = Sample(track.keys, &UiKey::alpha, time).value_or(1.f);
            graphic->SetTint(GetColor().WithAlpha(GetColor().a * alpha));
            if (UiImage* image = part->Get<UiImage>())
                if (AssetRef<Texture> picture = PictureAt(track.keys, time))
                    image->SetPicture(std::move(picture));
        }
    }
}

const UiAnimation* UiAnimator::Current() const {
    if (current.empty() || !animations)
        return nullptr;
    const auto found = animations->animations.find(current);
    return found == animations->animations.end() ? nullptr : &found->second;
}

} // namespace velmora
