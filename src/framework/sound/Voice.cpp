#include "framework/sound/Voice.h"

#include "flow/settings/GameSetting.h"
#include "framework/helpers/GameUtil.h"
#include "framework/sound/QVSound2D.h"
#include "framework/text/Common.h"

namespace velmora {
namespace {

constexpr int touchFeedbackType = 3;
constexpr float touchFeedbackSeconds = 0.5f;

bool Get(const char* key) {
    return GameSetting::GetConfig(key, "1") == "1";
}

void Set(const char* key, bool able) {
    GameSetting::SetConfig(key, std::string_view(able ? "1" : "0"));
}

} // namespace

bool Voice::GetVoice() {
    return Get(voice);
}

void Voice::SetVoice(bool able) {
    Set(voice, able);
}

bool Voice::GetMusic() {
    return Get(music);
}

void Voice::SetMusic(bool able, bool DoMusic) {
    Set(music, able);
    if (!DoMusic)
        return;
    if (able)
        PlayBgMusic();
    else
        PauseBackMusic();
}

bool Voice::GetVibrator() {
    return Get(vibrator);
}

// A phone would buzz once to show the switch at work; a desktop has nothing to buzz, so only the switch is kept.
void Voice::SetVibrator(bool able) {
    Set(vibrator, able);
}

bool Voice::GetTouchFeedback() {
    return Get(touchFeedback);
}

void Voice::SetTouchFeedback(bool able) {
    Set(touchFeedback, able);
    if (able)
        GameUtil::ContinuousTouchFeedBack(touchFeedbackType, touchFeedbackSeconds);
}

// The tune is the one that the scene asked for last, even if that was while music was off: otherwise switching music
// on in the shop would bring the cake scene's tune.
void Voice::PlayBgMusic() {
    if (!GetMusic())
        return;
    if (IsPlayingBackMusic && !IsPauseBackMusic)
        return;
    Common::PlayBackground(BgMusicName);
    QVSound2D::ResumeBackgroundMusic();
    IsPlayingBackMusic = true;
    IsPauseBackMusic = false;
}

void Voice::PauseBackMusic() {
    IsPauseBackMusic = true;
    QVSound2D::PauseBackgroundMusic();
}

void Voice::PlayNewBgMusic(const std::string& musicName) {
    if (!GetMusic())
        return;
    BgMusicName = musicName;
    IsPlayingBackMusic = true;
    IsPauseBackMusic = false;
    Common::PlayBackground(musicName);
}

} // namespace velmora
