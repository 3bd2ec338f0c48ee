/*
 * Passes step starts, ends and restarts on to the tracking helper. The menu's back flag decides
 * both the type of a step's end and whether the haptic plays; a restart goes out as an end and a
 * new start under the same id.
 */
#include "steps/StepReport.h"

#include "flow/settings/GameConfig.h"
#include "framework/helpers/GameUtil.h"
#include "screens/menu/GameMenuViewModel.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/BrightcaskHelper.h"

namespace velmora {

std::string StepReport::StepId(int step, std::string_view kind) {
    return std::to_string(step + 1) + std::string(kind);
}

// Without a menu the step counts as ended by itself.
bool StepReport::IsBack() {
    const GameMenuViewModel* menu = GameMenuViewModel::Instance();
    return menu && menu->isBack;
}

// The size is cast before 1 is taken off, so an empty level compares with -1 instead of a huge
// unsigned number. A null level has no last step.
bool StepReport::IsLastStep(const LevelDefineAsset* level, int step) {
    return level && step == static_cast<int>(level->steps.size()) - 1;
}

void StepReport::Start(const std::string& id) {
    BrightcaskHelper::LevelStepStart(id);
}

void StepReport::End(const std::string& id) {
    BrightcaskHelper::LevelStepEnd(id, IsBack() ? BrightcaskHelper::LevelStepEndType::ExitGame
                                                : BrightcaskHelper::LevelStepEndType::FinishGame);
}

void StepReport::EndHaptic() {
    if (!IsBack())
        GameUtil::ContinuousTouchFeedBack(endHapticType, endHapticTime);
}

void StepReport::Restart(const std::string& id) {
    BrightcaskHelper::LevelStepEnd(id, BrightcaskHelper::LevelStepEndType::RestartGame);
    BrightcaskHelper::LevelStepStart(id);
}

void StepReport::AskForStepEndAdvert(const LevelDefineAsset* level, int step) {
    if (GameConfig::enableStepChartBoost && !IsLastStep(level, step))
        AdsManager::ShowChartBoost(AdsManager::EInterstitialType::StepEnd, nullptr, nullptr);
}

} // namespace velmora
