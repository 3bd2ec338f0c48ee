/*
 * Plays sounds and music by their key in the sound table. A key leads to a row, the row to one
 * clip name picked at random, and the clip to QVSound2D, which does the playing. The ids it
 * returns are kept in s_soundIds by key, so that later calls can query, stop, pause or resume a
 * sound by the same key.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Assets.h"
#include "framework/sound/QVSound2D.h"
#include "framework/sound/Voice.h"
#include "framework/text/Common.h"
#include "tables/SoundTemplate.h"

#include <fmt/core.h>

// The sound half of `Common`: sounds by the keys of the sound table.
namespace velmora {
namespace {

// The names are separated by colons: "a:b:c" gives three choices and an index from 0 to 2, so the
// upper bound of Range has to be exclusive.
std::string PickName(const std::string& names) {
    const std::vector<std::string> choices = SplitText(names, ":");
    return choices[static_cast<size_t>(Random::Range(0, static_cast<int>(choices.size())))];
}

// The clip for the current language wins and the common one is the fallback. The folder is joined
// to the name as plain text, so it must bring its own separator. The key serves only the warning.
AssetRef<AudioClip> LoadClip(const std::string& name, const std::string& soundKey) {
    const std::string localised = Common::LocalizationAudioPath() + name;
    const std::string common = Common::s_default_audio_path + name;
    AssetRef<AudioClip> clip = Assets::TryLoad<AudioClip>(localised);
    if (!clip)
        clip = Assets::TryLoad<AudioClip>(common);
    if (!clip)
        Log::Warning("未找到  Audio Clip :{} 和 {} ({})", localised, common, soundKey);
    return clip;
}

} // namespace

// The voice setting is tested before the lookup, so a muted game logs no warning for a missing
// key.
int Common::PlaySoundEffect(const std::string& soundKey) {
    if (!Voice::GetVoice())
        return -1;
    const SoundTemplate* row = SoundTemplate::Tem(soundKey);
    if (!row) {
        Log::Warning("not found SoundEffect key:{}", soundKey);
        return -1;
    }
    return PlaySoundEffect(soundKey, row->Delay, row->IsLoop, row->Volume, false, *row);
}

// Never loops, whatever the row says, and returns -1 even on success, because a one-shot has no id
// to control it by.
int Common::PlaySoundEffectOneShot(const std::string& soundKey) {
    const SoundTemplate* row = SoundTemplate::Tem(soundKey);
    if (!row) {
        Log::Warning("not found SoundEffect key:{}", soundKey);
        return -1;
    }
    return PlaySoundEffect(soundKey, row->Delay, false, row->Volume, true, *row);
}

int Common::PlaySoundEffect(const std::string& soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                            const SoundTemplate& st) {
    if (!Voice::GetVoice())
        return -1;
    const std::string name = PickName(st.Name);
    if (name.empty()) {
        Log::Warning("没有指定的音效资源-播放失败:{}", soundKey);
        return -1;
    }
    // One listed sound that is still playing is enough to refuse this one. The test comes before
    // the stopping below, so a refused sound silences nothing.
    if (!st.MutexSoundID.empty()) {
        for (const std::string& other : SplitText(st.MutexSoundID, ","))
            if (IsPlaySoundEffect(other)) {
                Log::Info("播放声音失败[被互斥掉了!]: {}", soundKey);
                return -1;
            }
    }
    if (!st.MutexAndStopSoundID.empty())
        for (const std::string& other : SplitText(st.MutexAndStopSoundID, ","))
            StopSoundEffect(other);
    AssetRef<AudioClip> clip = LoadClip(name, soundKey);
    if (!clip)
        return -1;
    if (bOneShot) {
        QVSound2D::PlayEffectOneShot(std::move(clip), volume);
        return -1;
    }
    // Only the latest id is kept for a key. If the same sound is started twice, the calls by key
    // reach the second, and the first only through its returned id.
    const int id = QVSound2D::PlayEffect(std::move(clip), isLoop, volume, delay);
    if (id != -1)
        s_soundIds[soundKey] = id;
    return id;
}

// Ids stay in the map after their sound has ended, so finding one is not enough and the player is
// asked as well.
bool Common::IsPlaySoundEffect(const std::string& soundKey) {
    const auto id = s_soundIds.find(soundKey);
    return id != s_soundIds.end() && QVSound2D::IsPlaying(id->second);
}

void Common::StopSoundEffect(const std::string& soundKey) {
    if (const auto id = s_soundIds.find(soundKey); id != s_soundIds.end())
        QVSound2D::StopEffect(id->second);
}

void Common::PauseEffect(const std::string& soundKey) {
    if (const auto id = s_soundIds.find(soundKey); id != s_soundIds.end())
        QVSound2D::PauseEffect(id->second);
}

void Common::ResumeEffect(const std::string& soundKey) {
    if (const auto id = s_soundIds.find(soundKey); id != s_soundIds.end())
        QVSound2D::ResumeEffect(id->second);
}

void Common::PauseEffect(int id) {
    QVSound2D::PauseEffect(id);
}

void Common::ResumeEffect(int id) {
    QVSound2D::ResumeEffect(id);
}

// The key is stored even while music is switched off, so the wanted track remains known.
void Common::PlayBackground(const std::string& key) {
    Voice::BgMusicName = key;
    if (!Voice::GetMusic())
        return;
    const SoundTemplate* row = SoundTemplate::Tem(key);
    if (!row) {
        Log::Warning("not found background music key:{}", key);
        return;
    }
    QVSound2D::PlayBackgroundMusic(PickName(row->Name), 1.f);
}

} // namespace velmora
