#pragma once

#include <map>
#include <string>

namespace velmora {

struct SoundTemplate;

/// Texts and sounds by the keys of the generated tables. Static, for the run.
class Common {
public:
    /// The text in the build's language, or in English where that cell is empty; empty for a key without a row.
    static std::string GetString(const std::string& key);

    /// Plays a sound of the sound table; the effect's id, or -1 when nothing plays.
    static int PlaySoundEffect(const std::string& soundKey);
    static int PlaySoundEffect(const std::string& soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                               const SoundTemplate& st);
    static int PlaySoundEffectOneShot(const std::string& soundKey);
    /// Whether the newest effect started for the key still sounds.
    static bool IsPlaySoundEffect(const std::string& soundKey);
    static void StopSoundEffect(const std::string& soundKey);
    static void PauseEffect(const std::string& soundKey);
    static void ResumeEffect(const std::string& soundKey);
    static void PauseEffect(int id);
    static void ResumeEffect(int id);
    /// Plays a tune of the sound table as the background music. The tune is remembered also while music is off, so
    /// that switching music on brings the one that the scene asked for.
    static void PlayBackground(const std::string& key);

    /// Whether this is a build made for a store's review, which keeps out of test groups; never on this platform.
    static constexpr bool IsAuditPackage() { return false; }

    /// The clip folders: the common one, and the build language's.
    static inline const std::string s_default_audio_path = "Audio/";
    static std::string LocalizationAudioPath();

    /// Forgets the effect ids of the keys. For tests.
    static void Reset() { s_soundIds.clear(); }

private:
    static inline std::map<std::string, int> s_soundIds;
};

} // namespace velmora
