/*
 * Plays one background track and overlapping effects through audio sources on the component's own
 * object. The first component created becomes the shared instance on which the static calls act.
 * Each effect is an entry in a map keyed by its id: PlayEffect takes over an idle entry or adds a
 * source, Release stops it, and a routine begun in OnStart removes extra sources once they are
 * idle. The master mute acts on the listener volume, the effect mute is checked before a sound
 * starts, and the background mute is set on the music source.
 */
#include "framework/sound/QVSound2D.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Assets.h"

namespace velmora {
namespace {

constexpr std::string_view muteKey = "isSound2DMute";
constexpr std::string_view muteEffectKey = "isSound2DMuteSoundEffect";
constexpr std::string_view muteBackgroundKey = "isSound2DMuteBackground";
constexpr float cleanUpPeriod = 1.f;
// One more than the pool size of two. A smaller map holds only pooled entries, which CleanUp keeps
// anyway, so the scan can be skipped.
constexpr int cleanUpThreshold = 3;

Ref<QVSound2D> instance;
// Read once and then held, while the master mute is read each time.
std::optional<bool> muteEffect;
std::optional<bool> muteBackground;

bool Stored(std::string_view key) {
    // Only a stored 1 counts as muted; any other number reads as not muted.
    return Preferences::GetInt(key) == 1;
}

void Store(std::string_view key, bool mute) {
    Preferences::SetInt(key, mute ? 1 : 0);
    Preferences::Save();
}

} // namespace

QVSound2D* QVSound2D::Instance() {
    return instance.Get();
}

void QVSound2D::OnCreate() {
    // A second component returns here with isInstance still false, so its OnStart starts no
    // routine and its OnDestroy leaves the shared instance in place.
    if (instance)
        return;
    instance = this;
    isInstance = true;
    m_audioListener = &Object().GetOrAdd<AudioListener>();
    // Applies the mute stored by an earlier run; otherwise it would take effect only at the next
    // SetMute.
    AudioListener::SetVolume(Mute() ? 0.f : 1.f);
    AudioSource& background = Object().Add<AudioSource>();
    background.loop = true;
    background.music = true;
    background.mute = MuteBackground();
    m_bgAudioSource = &background;
}

void QVSound2D::OnStart() {
    if (isInstance)
        StartRoutine(CleanUpEverySecond());
}

void QVSound2D::OnDestroy() {
    if (isInstance)
        instance = nullptr;
}

Routine QVSound2D::CleanUpEverySecond() {
    for (;;) {
        co_await Seconds(cleanUpPeriod);
        CleanUp();
    }
}

void QVSound2D::CleanUp() {
    if (m_allEffectDict.size() < cleanUpThreshold)
        return;
    const float now = Time::UnscaledNow();
    for (auto effect = m_allEffectDict.begin(); effect != m_allEffectDict.end();) {
        const PlayingEffectInfo& info = effect->second;
        // The minimum time keeps an effect that has just started from being taken for a finished
        // one: started at 10.0 and not playing, it is kept at 10.05 but idle at 10.2. A paused
        // effect is spared by its flag.
        const bool idle =
            !info.Source || (!info.Source->IsPlaying() && !info.IsPause && now - info.StartTime > EFFECT_MIN_PLAY_TIME);
        if (idle && !info.IsInPool) {
            if (info.Source)
                info.Source->DestroyComponent();
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            effect = m_allEffectDict.erase(effect);
        } else {
            ++effect;
        }
    }
}

void QVSound2D::PlayBackgroundMusic(const std::string& name, float volume) {
    if (name == s_lastPlayingBgMusicName)
        return;
    const std::string path = audioClipPathPrefix + name;
    const AssetRef<AudioClip> clip = Assets::TryLoad<AudioClip>(path);
    Log::Info("PlayBackgroundMusic {}", path);
    if (!clip) {
        Log::Info("QVSound2D: not found audio clip {}", name);
        return;
    }
    if (!instance)
        return;
    // The name is noted only once the clip is loaded and a player exists, so a failed call can be
    // repeated with the same name and is not mistaken for music already playing.
    s_lastPlayingBgMusicName = name;
    PlayBackgroundMusic(clip, volume);
}

void QVSound2D::PlayBackgroundMusic(AssetRef<AudioClip> clip, float volume) {
    if (!instance || !instance->m_bgAudioSource)
        return;
    AudioSource& source = *instance->m_bgAudioSource;
    source.Stop();
    source.clip = std::move(clip);
    source.volume = volume;
    // Muted music is started all the same, so SetMuteBackground(false) can make it heard without
    // starting it anew.
    source.mute = MuteBackground();
    source.Play();
}

void QVSound2D::PauseBackgroundMusic() {
    if (instance && instance->m_bgAudioSource)
        instance->m_bgAudioSource->Pause();
}

void QVSound2D::ResumeBackgroundMusic() {
    if (instance && instance->m_bgAudioSource && !instance->m_bgAudioSource->IsPlaying())
        instance->m_bgAudioSource->Play();
}

int QVSound2D::PlayEffect(AssetRef<AudioClip> clip, bool loop, float volume, float delay) {
    if (!instance || MuteSoundEffect())
        return -1;
    QVSound2D& player = *instance;
    const float now = Time::UnscaledNow();
    PlayingEffectInfo info;
    for (auto effect = player.m_allEffectDict.begin(); effect != player.m_allEffectDict.end(); ++effect) {
        const PlayingEffectInfo& candidate = effect->second;
        if (candidate.Source && !candidate.Source->IsPlaying() && !candidate.IsPause &&
            now - candidate.StartTime > EFFECT_MIN_PLAY_TIME) {
            // The idle source moves to a new id, and its old entry goes, so whoever still holds
            // the old id can't stop or pause the new effect. The copy carries IsInPool along,
            // which keeps a pooled source pooled.
            info = candidate;
            player.m_allEffectDict.erase(effect);
            break;
        }
    }
    if (!info.Source) {
        // The size is read before the new entry goes in: with 0 or 1 entries the source joins the
        // pool, with 2 or more it is an extra that is destroyed after use.
        info.IsInPool = player.m_allEffectDict.size() < EFFECT_SOURCE_POOL_SIZE;
        info.Source = &player.Object().Add<AudioSource>();
    }
    info.StartTime = now;
    info.KeyEffectId = ++player.m_lastEffectId;
    info.IsPause = false;
    AudioSource& source = *info.Source;
    source.loop = loop;
    source.clip = std::move(clip);
    source.volume = volume;
    source.PlayDelayed(delay);
    player.m_allEffectDict[info.KeyEffectId] = info;
    return info.KeyEffectId;
}

// Plays through the background source, so the sound gets no map entry and no id by which it could
// be stopped or paused alone.
void QVSound2D::PlayEffectOneShot(AssetRef<AudioClip> clip, float volume) {
    if (instance && instance->m_bgAudioSource && !MuteSoundEffect())
        instance->m_bgAudioSource->PlayOneShot(std::move(clip), volume);
}

AssetRef<AudioClip> QVSound2D::LoadNamed(const std::string& name) {
    AssetRef<AudioClip> clip = Assets::TryLoad<AudioClip>(audioClipPathPrefix + name);
    if (!clip)
        Log::Info("QVSound2D: not found audio clip {}", name);
    return clip;
}

int QVSound2D::PlayEffect(const std::string& name, bool loop, float volume, float delay) {
    // Checked before loading, so a muted call neither loads a clip nor logs a missing one.
    if (!instance || MuteSoundEffect())
        return -1;
    AssetRef<AudioClip> clip = LoadNamed(name);
    return clip ? PlayEffect(std::move(clip), loop, volume, delay) : -1;
}

void QVSound2D::PlayEffectOneShot(const std::string& name, float volume) {
    if (!instance || MuteSoundEffect())
        return;
    if (AssetRef<AudioClip> clip = LoadNamed(name))
        PlayEffectOneShot(std::move(clip), volume);
}

void QVSound2D::PlayBackgroundMusicAnew(const std::string& name, float volume) {
    // With the name cleared, the check for music already playing can't return early. If the clip
    // isn't found, the current music plays on and the name stays cleared.
    s_lastPlayingBgMusicName.clear();
    PlayBackgroundMusic(name, volume);
}

// A pooled entry stays in the map under its id, without a clip and ready for PlayEffect to take
// over. An extra one is destroyed and erased, after which the iterator must not be used.
void QVSound2D::Release(std::map<int, PlayingEffectInfo>::iterator effect) {
    PlayingEffectInfo& info = effect->second;
    info.IsPause = false;
    if (info.Source) {
        info.Source->Stop();
        info.Source->clip = nullptr;
    }
    if (!info.IsInPool) {
        if (info.Source)
            info.Source->DestroyComponent();
        m_allEffectDict.erase(effect);
    }
}

void QVSound2D::StopAllEffect() {
    if (!instance)
        return;
    // The ids are copied first because StopEffect may erase entries, which would invalidate an
    // iterator running over the map.
    std::vector<int> ids;
    for (const auto& entry : instance->m_allEffectDict)
        ids.push_back(entry.first);
    for (const int id : ids)
        StopEffect(id);
}

void QVSound2D::StopAllEffectExcept(int id) {
    if (!instance)
        return;
    std::vector<int> ids;
    for (const auto& entry : instance->m_allEffectDict)
        if (entry.first != id)
            ids.push_back(entry.first);
    for (const int other : ids)
        StopEffect(other);
}

// The pointer leads into the map and is valid only until the entry is erased, which StopEffect,
// CleanUp or a PlayEffect that reuses the source may do.
const QVSound2D::PlayingEffectInfo* QVSound2D::FindEffect(int id) {
    if (!instance)
        return nullptr;
    const auto effect = instance->m_allEffectDict.find(id);
    return effect == instance->m_allEffectDict.end() ? nullptr : &effect->second;
}

void QVSound2D::AddAudioListener() {
    if (instance && !instance->m_audioListener)
        instance->m_audioListener = &instance->Object().GetOrAdd<AudioListener>();
}

void QVSound2D::RemoveAudioListener() {
    if (instance && instance->m_audioListener) {
        instance->m_audioListener->DestroyComponent();
        instance->m_audioListener = nullptr;
    }
}

void QVSound2D::StopEffect(int id) {
    // Lets callers pass on the -1 of a PlayEffect that started nothing.
    if (id < 0 || !instance)
        return;
    const auto effect = instance->m_allEffectDict.find(id);
    if (effect != instance->m_allEffectDict.end())
        instance->Release(effect);
}

bool QVSound2D::IsPlaying(int id) {
    if (!instance)
        return false;
    const auto effect = instance->m_allEffectDict.find(id);
    return effect != instance->m_allEffectDict.end() && effect->second.Source && effect->second.Source->IsPlaying();
}

void QVSound2D::PauseEffect(int id) {
    if (!instance)
        return;
    const auto effect = instance->m_allEffectDict.find(id);
    if (effect == instance->m_allEffectDict.end() || !effect->second.Source)
        return;
    effect->second.Source->Pause();
    // Without this flag the silent source would pass for idle, and CleanUp could remove it or
    // PlayEffect give it to another sound.
    effect->second.IsPause = true;
}

void QVSound2D::ResumeEffect(int id) {
    if (!instance)
        return;
    const auto effect = instance->m_allEffectDict.find(id);
    if (effect == instance->m_allEffectDict.end() || !effect->second.Source)
        return;
    effect->second.Source->Play();
    effect->second.IsPause = false;
}

bool QVSound2D::Mute() {
    return Stored(muteKey);
}

void QVSound2D::SetMute(bool mute) {
    Store(muteKey, mute);
    AudioListener::SetVolume(mute ? 0.f : 1.f);
    // Called last, so a callback that asks Mute() already gets the new value.
    if (OnMuteCallback)
        OnMuteCallback(mute);
}

bool QVSound2D::MuteSoundEffect() {
    if (!muteEffect)
        muteEffect = Stored(muteEffectKey);
    return *muteEffect;
}

void QVSound2D::SetMuteSoundEffect(bool mute) {
    // The held value has to change with the stored one, since MuteSoundEffect doesn't read the
    // preferences again once it has a value. Effects already started are not touched.
    muteEffect = mute;
    Store(muteEffectKey, mute);
}

bool QVSound2D::MuteBackground() {
    if (!muteBackground)
        muteBackground = Stored(muteBackgroundKey);
    return *muteBackground;
}

void QVSound2D::SetMuteBackground(bool mute) {
    muteBackground = mute;
    Store(muteBackgroundKey, mute);
    // The source has its own mute flag, so the change is passed on to the current music at once.
    if (instance && instance->m_bgAudioSource)
        instance->m_bgAudioSource->mute = mute;
}

VELMORA_COMPONENT(QVSound2D);

} // namespace velmora
