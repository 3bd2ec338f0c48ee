#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include <functional>
#include <map>

namespace velmora {

/// The 2D sound player on the application object: one source for the background music, and effect sources known
/// by ids that only grow. The first two effect sources stay for reuse; later ones go once they have fallen silent.
class QVSound2D : public Component {
public:
    struct PlayingEffectInfo {
        Ref<AudioSource> Source;
        float StartTime = 0.f; ///< Real seconds since the start.
        bool IsInPool = false;
        int KeyEffectId = 0;
        bool IsPause = false;
    };

    static constexpr int EFFECT_SOURCE_POOL_SIZE = 2;
    static constexpr float EFFECT_MIN_PLAY_TIME = 0.1f;
    static inline const std::string audioClipPathPrefix = "Audio/";

    static QVSound2D* Instance();

    /// Keeps playing when the name is the one that plays.
    static void PlayBackgroundMusic(const std::string& name, float volume);
    static void PlayBackgroundMusic(AssetRef<AudioClip> clip, float volume);
    static void PauseBackgroundMusic();
    /// Goes on where the music was paused; music that plays already is left alone.
    static void ResumeBackgroundMusic();
    /// The effect's id, or -1 when effects are muted or there is no player.
    static int PlayEffect(AssetRef<AudioClip> clip, bool loop, float volume, float delay);
    static void PlayEffectOneShot(AssetRef<AudioClip> clip, float volume);
    /// By clip name under `audioClipPathPrefix`; -1 also when there is no such clip.
    static int PlayEffect(const std::string& name, bool loop, float volume, float delay);
    static void PlayEffectOneShot(const std::string& name, float volume);
    /// Starts the named music from its beginning, also when it is the one that plays.
    static void PlayBackgroundMusicAnew(const std::string& name, float volume);
    static void StopAllEffect();
    static void StopAllEffectExcept(int id);
    /// The effect source of the id, or null.
    static const PlayingEffectInfo* FindEffect(int id);
    static void StopEffect(int id);
    static bool IsPlaying(int id);
    static void PauseEffect(int id);
    static void ResumeEffect(int id);

    static bool Mute();
    static void SetMute(bool mute);
    static bool MuteSoundEffect();
    static void SetMuteSoundEffect(bool mute);
    static bool MuteBackground();
    static void SetMuteBackground(bool mute);

    /// Gives the player's object a listener again, or takes it away; the global volume stays as it is.
    static void AddAudioListener();
    static void RemoveAudioListener();

    static inline std::string s_lastPlayingBgMusicName;
    static inline std::function<void(bool)> OnMuteCallback;

    /// How many effect sources exist; for tests.
    int EffectSourceCount() const { return static_cast<int>(m_allEffectDict.size()); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    static AssetRef<AudioClip> LoadNamed(const std::string& name);
    Routine CleanUpEverySecond();
    void CleanUp();
    void Release(std::map<int, PlayingEffectInfo>::iterator effect);

    Ref<AudioSource> m_bgAudioSource;
    Ref<AudioListener> m_audioListener;
    int m_lastEffectId = 1024;
    std::map<int, PlayingEffectInfo> m_allEffectDict;
    bool isInstance = false;
};

} // namespace velmora
