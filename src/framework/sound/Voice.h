#pragma once

#include <string>

namespace velmora {

/// The player's switches for sound effects, music, vibration and touch feedback, kept in the game settings, and the
/// background music that they start and pause. Static, for the run.
class Voice {
public:
    static constexpr const char* voice = "GameSetting_voice";
    static constexpr const char* music = "GameSetting_music";
    static constexpr const char* vibrator = "GameSetting_vibrator";
    static constexpr const char* touchFeedback = "GameSetting_touchFeedback";

    static bool GetVoice();
    static void SetVoice(bool able);
    static bool GetMusic();
    /// With `DoMusic`, also starts or pauses the music.
    static void SetMusic(bool able, bool DoMusic);
    static bool GetVibrator();
    static void SetVibrator(bool able);
    static bool GetTouchFeedback();
    static void SetTouchFeedback(bool able);

    /// Starts the music that the scene asked for, or goes on with it where it was paused.
    static void PlayBgMusic();
    static void PauseBackMusic();
    static void PlayNewBgMusic(const std::string& musicName);

    /// The sound key of the music that the scene asked for last.
    static inline std::string BgMusicName = "BGM:001";
    static inline bool IsPlayingBackMusic = false;
    static inline bool IsPauseBackMusic = false;
};

} // namespace velmora
